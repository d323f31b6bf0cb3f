// Desktop entries (".desktop" files) for the menu, the desktop and the session
// start, written by the freedesktop rules: every Exec argument quoted where it
// must be, string values escaped, the file replaced in one step.
#pragma once

#include <string>
#include <string_view>

struct DesktopEntry {
  std::string name;
  std::string program;      // absolute path of the program
  std::string file_prefix;  // non-empty: the opened file follows as prefix + "%f"
  std::string path;         // working folder
  std::string icon;         // absolute path; empty: none
  std::string mime_type;    // empty: none
  bool no_display = false;  // not shown in the menu (the file-type entry)
};

// One Exec argument: in double quotes (with '"', '`', '$' and '\' escaped) when
// it holds a reserved character; '%' is doubled.
std::string QuoteExecArgument(std::string_view arg);
// A string value: '\', line breaks and tabs escaped.
std::string EscapeDesktopString(std::string_view value);

std::string DesktopEntryText(const DesktopEntry& entry);

// Writes text beside the path and renames it there; the mode makes a launcher
// executable. False when the file cannot be written.
bool WriteFileReplacing(const std::string& path, const std::string& text, bool executable);

// The product name as a file-name stem: letters, digits, '-' and '_' stay,
// anything else becomes '-'.
std::string DesktopFileStem(std::string_view name);
