// Settings files in the private-profile (INI) format: "[section]" lines followed by
// "key=value" lines, stored in Windows-1252 with CR LF line ends. Several running
// copies may read and write one file at the same time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// A settings file is read whole, so it is read only when it is a regular file of
// at most this many bytes (a settings file holds some kilobytes).
inline constexpr std::size_t kProfileFileLimit = 4 * 1024 * 1024;

// Why a settings file was passed over: it is no regular file (a device, a FIFO,
// a folder, a link to one of them), or it is larger than kProfileFileLimit.
enum class ProfileFault { None, NotRegular, TooLarge };

// The value of key in section of the file, or the default when the file, the section
// or the key is missing. Section and key are matched without regard to case and with
// surrounding blanks ignored; the first matching section and key win. The value has
// its surrounding blanks removed and is cut to at most max_chars characters (the
// default is cut too, otherwise returned as given). Never fails; a file passed
// over gives the default and its fault in *fault (None otherwise).
std::string GetProfileString(const std::string& path, std::string_view section,
                             std::string_view key, std::string_view def, std::size_t max_chars,
                             ProfileFault* fault = nullptr);

// One section of a settings file as it was when it was read, for a reader that
// asks many keys at one moment (a document's layout): the file is read once,
// and every key is answered from that reading as GetProfileString would have
// answered it then.
class ProfileSection {
 public:
  // No file: every key gives its default.
  ProfileSection() = default;
  // Reads the section; a missing file or section has no keys, and a file passed
  // over has none and gives its fault in *fault (None otherwise).
  ProfileSection(const std::string& path, std::string_view section, ProfileFault* fault = nullptr);

  // The value of key, or the default, matched and cut as by GetProfileString.
  std::string Get(std::string_view key, std::string_view def, std::size_t max_chars) const;

 private:
  struct Entry {
    std::uint32_t key, key_size, value, value_size;  // places in bytes_
  };
  std::string bytes_;
  std::vector<Entry> entries_;  // in the order of the file
};

// Sets key in section to value, creating the file and the section when missing. The
// file is rewritten through a temporary file and a rename while an exclusive lock is
// held, so concurrent writers never lose each other's changes and readers never see
// half a file. A line break in the value becomes a blank. False when the section or
// key cannot be stored on one line (empty, a line break, "=" in a key, "]" in a
// section, a key beginning with "[" or ";") or the file cannot be written; a file
// passed over is left as it is and gives its fault in *fault.
bool WriteProfileString(const std::string& path, std::string_view section,
                        std::string_view key, std::string_view value, ProfileFault* fault = nullptr);

}  // namespace plat
