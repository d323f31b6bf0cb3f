// Writing desktop entries by the freedesktop quoting and escaping rules.
#include "install/desktop_entry.h"

#include <filesystem>

#include "platform/file.h"

// Builds the text of a desktop entry and writes it in one go. Values pass through up to two
// layers: program arguments are quoted for the command line first, and the finished line is then
// escaped like other strings of the file. WriteFileReplacing puts a text in place through a part
// file, and DesktopFileStem turns a product name into a plain file name.
std::string QuoteExecArgument(std::string_view arg) {
  static constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`=";
  std::string out;
  const bool quote = arg.empty() || arg.find_first_of(kReserved) != std::string_view::npos;
  if (quote) out += '"';
  for (char c : arg) {
    if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) out += '\\';
    out += c;
    // A single percent sign would start a field code such as %f, so it is doubled, with or without
    // quotes.
    if (c == '%') out += '%';
  }
  if (quote) out += '"';
  return out;
}

std::string EscapeDesktopString(std::string_view value) {
  std::string out;
  for (char c : value) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

std::string DesktopEntryText(const DesktopEntry& entry) {
  std::string exec = QuoteExecArgument(entry.program);
  // "%f" is added after the quoting, or its percent sign would be doubled and no file passed.
  if (!entry.file_prefix.empty()) exec += " " + QuoteExecArgument(entry.file_prefix) + "%f";
  std::string text = "[Desktop Entry]\nType=Application\nVersion=1.0\n";
  text += "Name=" + EscapeDesktopString(entry.name) + "\n";
  // The second layer doubles the backslashes of the first: "/a$b" is quoted as "/a\$b" and written
  // as "/a\\$b".
  text += "Exec=" + EscapeDesktopString(exec) + "\n";
  text += "Path=" + EscapeDesktopString(entry.path) + "\n";
  if (!entry.icon.empty()) text += "Icon=" + EscapeDesktopString(entry.icon) + "\n";
  if (!entry.mime_type.empty()) text += "MimeType=" + entry.mime_type + ";\n";
  text += "Terminal=false\nCategories=Office;Finance;\n";
  if (entry.no_display) text += "NoDisplay=true\n";
  return text;
}

bool WriteFileReplacing(const std::string& path, const std::string& text, bool executable) {
  namespace fs = std::filesystem;
  const std::string part = path + ".vlneu";
  plat::File out;
  bool written = out.TryOpen(part, plat::File::Access::ReadWrite, plat::File::Create::Truncate);
  try {
    if (written) {
      out.Write(text.data(), text.size());
      out.Flush();  // on the disk before the rename makes it the entry
    }
  } catch (const plat::FileException&) {
    written = false;
  }
  // Closed before the part file is removed or renamed.
  out.Close();
  if (!written) {
    plat::RemoveFile(part);
    return false;
  }
  std::error_code ec;
  if (executable) fs::permissions(part, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                                  fs::perm_options::add, ec);
  return plat::RenameFile(part, path);
}

// Works byte by byte, so a letter of two UTF-8 bytes gives two dashes: "Büro 2" becomes "B--ro-2".
// Different names can give the same stem, as "A B" and "A-B" do.
std::string DesktopFileStem(std::string_view name) {
  std::string out;
  for (char c : name) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    out += keep ? c : '-';
  }
  return out.empty() ? "programm" : out;
}
