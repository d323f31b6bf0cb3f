// The settings object on the platform's private-profile engine.
#include "core/ini_settings.h"

#include <map>
#include <mutex>

#include "core/data_path.h"
#include "core/int_text.h"
#include "core/message_sink.h"
#include "core/settings_scramble.h"
#include "platform/ini.h"

namespace {

// A settings file that is passed over is reported once, when its fault first
// shows, not at each of the many reads that follow; a good read forgets it.
void ReportFault(const std::string& path, plat::ProfileFault fault) {
  // Shared by all settings objects, so a path is reported once however many of them read it; the
  // mutex guards the map between threads.
  static std::mutex mutex;
  static std::map<std::string, plat::ProfileFault> reported;
  {
    const std::lock_guard<std::mutex> lock(mutex);
    if (fault == plat::ProfileFault::None) {
      reported.erase(path);
      return;
    }
    // The path alone is the key: a second, different fault of the same file stays silent until a
    // good read has erased the entry.
    if (!reported.emplace(path, fault).second) return;
  }
  const std::string what = fault == plat::ProfileFault::NotRegular
                               ? " ist keine gewöhnliche Datei"
                               : " ist größer als " + std::to_string(plat::kProfileFileLimit >> 20) + " MB";
  // Shown after the lock is released, so other threads are not held up while the message is open.
  ShowStandardMessage("Die Einstellungsdatei " + path + what +
                          " und wird nicht gelesen. Es gelten die Voreinstellungen, Änderungen werden nicht "
                          "gespeichert.",
                      plat::kMbOk | plat::kMbIconError);
}

}  // namespace

std::string CIniSettings::GetFilePath() const { return GetDataPath(m_FileName); }

void CIniSettings::HoldFile() {
  const std::string path = GetFilePath();
  plat::ProfileFault fault = plat::ProfileFault::None;
  // From here on GetString answers from this section object instead of going to the file path for
  // each key, until a write drops it or HoldFile is called again.
  held_ = std::make_shared<const plat::ProfileSection>(path, m_Section, &fault);
  ReportFault(path, fault);
}

std::string CIniSettings::GetString(const std::string& key, const std::string& def) const {
  if (held_) return held_->Get(key, def, kMaxValueChars);
  const std::string path = GetFilePath();
  plat::ProfileFault fault = plat::ProfileFault::None;
  std::string value = plat::GetProfileString(path, m_Section, key, def, kMaxValueChars, &fault);
  ReportFault(path, fault);
  return value;
}

int CIniSettings::WriteString(const std::string& key, const std::string& value) {
  // Dropped before writing, so that the next read goes to the file and does not return the value
  // from before the change. This happens even if the write fails.
  held_.reset();
  const std::string path = GetFilePath();
  plat::ProfileFault fault = plat::ProfileFault::None;
  const bool ok = plat::WriteProfileString(path, m_Section, key, value, &fault);
  // Passing None would erase the entry and let the same message appear again, so only reads clear
  // it.
  if (fault != plat::ProfileFault::None) ReportFault(path, fault);
  return ok ? 1 : 0;
}

std::int32_t CIniSettings::GetInt(const std::string& key, std::int32_t def) const {
  std::string value = GetString(key, "");
  // A missing key and an empty value both give the default, but text without leading digits, such
  // as "abc", gives 0.
  return value.empty() ? def : LeadingInt(value);
}

int CIniSettings::WriteInt(const std::string& key, std::int32_t value) {
  return WriteString(key, std::to_string(value));
}

std::string CIniSettings::GetScrambled(const std::string& key, const std::string& def) const {
  std::string value = GetString(key, def);
  // The default is passed in as plain text, so a value equal to it is returned without
  // unscrambling.
  return value == def ? value : UnscrambleText(value);
}

int CIniSettings::WriteScrambled(const std::string& key, const std::string& value) {
  return WriteString(key, ScrambleText(value));
}

std::string CIniSettings::GetMultiLine(const std::string& key, const std::string& def) const {
  // The default is converted as well, so a "<br>" in it also becomes a line break.
  return BrToLineBreaks(GetString(key, def));
}

int CIniSettings::WriteMultiLine(const std::string& key, const std::string& value) {
  return WriteString(key, LineBreaksToBr(value));
}

std::string BrToLineBreaks(std::string_view stored) {
  std::string out;
  for (std::size_t pos = 0;;) {
    std::size_t br = stored.find("<br>", pos);
    // After the last mark br is npos, and substr clamps the huge count to the rest of the text.
    out.append(stored.substr(pos, br - pos));
    if (br == std::string_view::npos) return out;
    out += '\n';
    pos = br + 4;
  }
}

std::string LineBreaksToBr(std::string_view text) {
  std::string out;
  for (char c : text) {
    // Makes a CR LF pair a single mark: "a\r\nb" is stored as "a<br>b" and reads back as "a\nb".
    if (c == '\r') continue;
    if (c == '\n') {
      out += "<br>";
    } else {
      out += c;
    }
  }
  return out;
}
