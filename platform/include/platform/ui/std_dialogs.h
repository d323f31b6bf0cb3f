// Standard dialogs and desktop bits: the message box (German buttons, results
// 1, 2, 6, 7), file open and save dialogs with "desc|pattern||" filters, and
// the clipboard.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::ui {

class Window;

// Flags and results of platform/msgbox_flags.h.
int MessageBox(Window* owner, std::string_view text, std::string_view caption, unsigned flags);

struct FileFilter {
  std::string description;
  std::vector<std::string> patterns;  // "*.txt"
};
// Parses "Text|*.txt;*.csv|All|*.*||" into its filters.
std::vector<FileFilter> ParseFileFilters(std::string_view filters);
// Whether the file name matches the pattern ("*" and "?"), without regard to case.
bool MatchesPattern(std::string_view name, std::string_view pattern);

struct FileDialogOptions {
  std::string title;
  std::string filters;          // "desc|pattern||"
  std::string start_folder;
  std::string default_extension;  // without the dot
  std::string file_name;        // preset name
  bool must_exist = true;       // open
  bool ask_overwrite = true;    // save
  bool multi_select = false;    // open
};
// The chosen paths; empty when cancelled.
std::vector<std::string> OpenFileDialog(Window* owner, const FileDialogOptions& options);
std::optional<std::string> SaveFileDialog(Window* owner, const FileDialogOptions& options);
// Adds the default extension when the name has none.
std::string WithDefaultExtension(const std::string& path, std::string_view extension);

// Plain text on the clipboard; false when the clipboard could not be opened
// or did not take the text.
bool SetClipboardText(std::string_view text);
std::string ClipboardText();  // empty when there is no clipboard

}  // namespace plat::ui
