// The manual, files and addresses handed to xdg-open.
#include "ui/desktop_open.h"

#include <cctype>
#include <filesystem>

#include "core/data_path.h"
#include "platform/process.h"
#include "ui/url_opener.h"

namespace ui {
namespace {

DesktopStarter& Starter() {
  static DesktopStarter starter;
  return starter;
}

bool Start(const std::string& program, const std::vector<std::string>& args) {
  if (Starter()) return Starter()(program, args);
  return plat::StartProcess(program, args, {});
}

// "scheme:" at the start (two letters at least, so no drive-like path counts).
bool HasScheme(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '+' || s[i] == '.')) ++i;
  return i >= 2 && i < s.size() && s[i] == ':' && std::isalpha(static_cast<unsigned char>(s[0]));
}

bool HasControl(const std::string& s) {
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7F) return true;
  return false;
}

// A file as one absolute path; empty when it may not be handed on.
std::string FileArgument(const std::string& file) {
  if (file.empty() || file.front() == '-' || HasControl(file)) return {};
  std::error_code ec;
  const std::filesystem::path abs = std::filesystem::absolute(file, ec);
  return ec ? std::string() : abs.string();
}

}  // namespace

void SetDesktopStarter(DesktopStarter starter) { Starter() = std::move(starter); }

}  // namespace ui

int OpenManual() { return ShowInBrowser(GetProgramDir() + "handbuch/index.htm"); }

int ShowInBrowser(const std::string& target) {
  if (target.empty() || target.front() == '-') return 0;
  if (ui::HasScheme(target)) return ui::IsOpenableUrl(target) && ui::Start("xdg-open", {target}) ? 1 : 0;
  const std::string file = ui::FileArgument(target);
  return !file.empty() && ui::Start("xdg-open", {file}) ? 1 : 0;
}

int ShowInNotepad(const std::string& file) {
  const std::string path = ui::FileArgument(file);
  return !path.empty() && ui::Start("xdg-open", {path}) ? 1 : 0;
}
