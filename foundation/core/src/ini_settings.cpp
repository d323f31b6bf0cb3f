// The settings object on the platform's private-profile engine.
#include "core/ini_settings.h"

#include "core/data_path.h"
#include "core/int_text.h"
#include "core/settings_scramble.h"
#include "platform/ini.h"

std::string CIniSettings::GetFilePath() const { return GetDataPath(m_FileName); }

std::string CIniSettings::GetString(const std::string& key, const std::string& def) const {
  return plat::GetProfileString(GetFilePath(), m_Section, key, def, kMaxValueChars);
}

int CIniSettings::WriteString(const std::string& key, const std::string& value) {
  return plat::WriteProfileString(GetFilePath(), m_Section, key, value) ? 1 : 0;
}

std::int32_t CIniSettings::GetInt(const std::string& key, std::int32_t def) const {
  std::string value = GetString(key, "");
  return value.empty() ? def : LeadingInt(value);
}

int CIniSettings::WriteInt(const std::string& key, std::int32_t value) {
  return WriteString(key, std::to_string(value));
}

std::string CIniSettings::GetScrambled(const std::string& key, const std::string& def) const {
  std::string value = GetString(key, def);
  return value == def ? value : UnscrambleText(value);
}

int CIniSettings::WriteScrambled(const std::string& key, const std::string& value) {
  return WriteString(key, ScrambleText(value));
}

std::string CIniSettings::GetMultiLine(const std::string& key, const std::string& def) const {
  return BrToLineBreaks(GetString(key, def));
}

int CIniSettings::WriteMultiLine(const std::string& key, const std::string& value) {
  return WriteString(key, LineBreaksToBr(value));
}

std::string BrToLineBreaks(std::string_view stored) {
  std::string out;
  for (std::size_t pos = 0;;) {
    std::size_t br = stored.find("<br>", pos);
    out.append(stored.substr(pos, br - pos));
    if (br == std::string_view::npos) return out;
    out += '\n';
    pos = br + 4;
  }
}

std::string LineBreaksToBr(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') {
      out += "<br>";
    } else {
      out += c;
    }
  }
  return out;
}
