// The file open and save dialogs of the program. Both keep the current folder:
// it is saved before the dialog and restored after it, so browsing never moves it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/std_dialogs.h"

namespace ui {

// Shows the dialogs; the default is the platform's.
class IFileChooser {
 public:
  virtual ~IFileChooser() = default;
  virtual std::vector<std::string> Open(const plat::ui::FileDialogOptions& options) = 0;
  virtual std::optional<std::string> Save(const plat::ui::FileDialogOptions& options) = 0;
};
// For tests; nullptr restores the default.
void SetFileChooser(IFileChooser* chooser);

}  // namespace ui

// An open dialog (the file must exist) in the start folder (empty: the current
// one) with the file name preset. 1 with the chosen name and full path, 0 when cancelled.
int SelectFileDialog(const std::string& filter, const std::string& start_folder, std::string& file_name,
                     std::string& path);
// A save dialog that asks before overwriting; the default extension is added
// to a name without one. 1 with the chosen name and full path, 0 when cancelled.
int SaveFileDialog(const std::string& filter, const std::string& start_folder, const std::string& extension,
                   std::string& file_name, std::string& path);
