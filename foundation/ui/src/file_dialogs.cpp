// File dialogs that leave the current folder as it was.
#include "ui/file_dialogs.h"

#include <filesystem>

namespace ui {
namespace {

// Shows the open and save dialogs through a replaceable chooser and puts the process's current
// folder back afterwards, since a dialog may change it while the user browses. Both global
// functions follow the same path: a KeepCurrentFolder guard, options filled from the arguments,
// Chooser(), then Chosen() to split the answer into name and path. SetFileChooser swaps the
// chooser for all later calls.
class PlatformChooser : public IFileChooser {
 public:
  std::vector<std::string> Open(const plat::ui::FileDialogOptions& options) override {
    return plat::ui::OpenFileDialog(nullptr, options);
  }
  std::optional<std::string> Save(const plat::ui::FileDialogOptions& options) override {
    return plat::ui::SaveFileDialog(nullptr, options);
  }
};

IFileChooser* g_chooser = nullptr;

// The installed chooser wins; with none set, one platform chooser is built on first use and kept
// for the whole run. g_chooser is not owned, so it must outlive its use here.
IFileChooser& Chooser() {
  static PlatformChooser platform;
  return g_chooser ? *g_chooser : platform;
}

// Restores the current folder when it goes out of scope.
class KeepCurrentFolder {
 public:
  KeepCurrentFolder() : saved_(std::filesystem::current_path(ec_)) {}
  ~KeepCurrentFolder() {
    // If the folder could not be read at the start, saved_ holds nothing worth going back to.
    if (ec_) return;
    std::error_code ignored;
    std::filesystem::current_path(saved_, ignored);
  }
  KeepCurrentFolder(const KeepCurrentFolder&) = delete;
  KeepCurrentFolder& operator=(const KeepCurrentFolder&) = delete;

 private:
  // Must stay declared before saved_: members are built in this order, and the constructor passes
  // ec_ to the call that fills saved_.
  std::error_code ec_;
  std::filesystem::path saved_;
};

// Returns 1, the callers' success value. A choice of "docs/a.txt" gives that whole text as path
// and "a.txt" as file_name.
int Chosen(const std::string& chosen, std::string& file_name, std::string& path) {
  path = chosen;
  file_name = std::filesystem::path(chosen).filename().string();
  return 1;
}

}  // namespace

void SetFileChooser(IFileChooser* chooser) { g_chooser = chooser; }

}  // namespace ui

int SelectFileDialog(const std::string& filter, const std::string& start_folder, std::string& file_name,
                     std::string& path) {
  ui::KeepCurrentFolder keep;
  plat::ui::FileDialogOptions o;
  o.filters = filter;
  o.start_folder = start_folder;
  // file_name goes in as the suggested name and comes out as the chosen one.
  o.file_name = file_name;
  o.must_exist = true;
  const std::vector<std::string> chosen = ui::Chooser().Open(o);
  // On cancel file_name and path keep what the caller had in them. Of several chosen files only
  // the first is used.
  return chosen.empty() ? 0 : ui::Chosen(chosen.front(), file_name, path);
}

int SaveFileDialog(const std::string& filter, const std::string& start_folder, const std::string& extension,
                   std::string& file_name, std::string& path) {
  ui::KeepCurrentFolder keep;
  plat::ui::FileDialogOptions o;
  o.filters = filter;
  o.start_folder = start_folder;
  o.default_extension = extension;
  o.file_name = file_name;
  o.ask_overwrite = true;
  const std::optional<std::string> chosen = ui::Chooser().Save(o);
  if (!chosen) return 0;
  // The extension is completed before the split, so file_name and path agree on it.
  return ui::Chosen(plat::ui::WithDefaultExtension(*chosen, extension), file_name, path);
}
