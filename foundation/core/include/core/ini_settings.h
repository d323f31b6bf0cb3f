// The settings object over "data.ini" in the data folder, section "GLOBAL". Cheap to
// build: made on the stack wherever a setting is read or written; every call goes
// to the file, so running copies see each other's changes (an object that holds
// the file answers from one reading of it instead, see HoldFile). A "data.ini" that is no
// regular file (a FIFO, a device) or is larger than the engine's limit is passed
// over: reads give the defaults, writes store nothing, and the user is told once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace plat {
class ProfileSection;
}

class CIniSettings {
 public:
  // A value read back has at most this many characters.
  static constexpr std::size_t kMaxValueChars = 8095;

  CIniSettings() = default;
  virtual ~CIniSettings() = default;

  // The data folder's "data.ini".
  virtual std::string GetFilePath() const;
  // The value of the key, or the default when the key or the file is missing.
  virtual std::string GetString(const std::string& key, const std::string& def) const;
  // Writes the value, creating the file and the section when needed; 1 on success,
  // 0 when the file cannot be written. A line break in the value becomes a blank.
  virtual int WriteString(const std::string& key, const std::string& value);

  // Reads the file once now; from then on this object and its copies answer
  // every read from that reading, so that a reader of many keys at one moment (a
  // document's layout) reads the file once and sees one state of it. A write
  // goes to the file and ends the hold: reads go to the file again.
  void HoldFile();

  // An empty or missing value gives the default, any other its leading integer
  // (0 when it does not start with one).
  std::int32_t GetInt(const std::string& key, std::int32_t def) const;
  int WriteInt(const std::string& key, std::int32_t value);

  // A value equal to the default is returned as it is; any other is unscrambled
  // (and so comes back in lower case).
  std::string GetScrambled(const std::string& key, const std::string& def) const;
  int WriteScrambled(const std::string& key, const std::string& value);

  // Multi-line texts: stored on one line with "<br>" for each line break.
  std::string GetMultiLine(const std::string& key, const std::string& def) const;
  int WriteMultiLine(const std::string& key, const std::string& value);

 protected:
  std::string m_FileName = "data.ini";
  std::string m_Section = "GLOBAL";

 private:
  std::shared_ptr<const plat::ProfileSection> held_;
};

// Every "<br>" becomes a line break ("\n").
std::string BrToLineBreaks(std::string_view stored);
// Every CR is removed and every LF becomes "<br>".
std::string LineBreaksToBr(std::string_view text);
