// Settings files in the private-profile (INI) format: "[section]" lines followed by
// "key=value" lines, stored in Windows-1252 with CR LF line ends. Several running
// copies may read and write one file at the same time.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// The value of key in section of the file, or the default when the file, the section
// or the key is missing. Section and key are matched without regard to case and with
// surrounding blanks ignored; the first matching section and key win. The value has
// its surrounding blanks removed and is cut to at most max_chars characters (the
// default is cut too, otherwise returned as given). Never fails.
std::string GetProfileString(const std::string& path, std::string_view section,
                             std::string_view key, std::string_view def, std::size_t max_chars);

// Sets key in section to value, creating the file and the section when missing. The
// file is rewritten through a temporary file and a rename while an exclusive lock is
// held, so concurrent writers never lose each other's changes and readers never see
// half a file. A line break in the value becomes a blank. False when the section or
// key cannot be stored on one line (empty, a line break, "=" in a key, "]" in a
// section, a key beginning with "[" or ";") or the file cannot be written.
bool WriteProfileString(const std::string& path, std::string_view section,
                        std::string_view key, std::string_view value);

}  // namespace plat
