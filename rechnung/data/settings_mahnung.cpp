// The settings of the five dunning levels and the step from one level to the next.
#include <algorithm>

#include "data/settings_rechnung.h"
#include "res/strings_einstellungen.h"

namespace {

// Reads and writes the settings of each dunning level under a key made of a name and the level
// number, and finds the level that follows another. The number getters and setters put n into the
// key unchecked, while the text pair first makes sure it is 0 .. 4. NextMahnStufe goes through the
// same getters, so it follows what they return at the moment of the call.
std::string MahnKey(const char* key, int n) { return key + std::to_string(n); }

bool IsStufe(int n) { return n >= 0 && n < CRechnungSettings::kMahnStufen; }

}  // namespace

int CRechnungSettings::GetMahnUsed(int n) const { return GetInt(MahnKey("MAHNUSED", n), 1); }
int CRechnungSettings::GetMahnTage(int n) const { return GetInt(MahnKey("MAHNTAGE", n), 14); }
std::int32_t CRechnungSettings::GetMahnGeb(int n) const { return GetInt(MahnKey("MAHNGEB", n), 0); }
int CRechnungSettings::GetMahnExemplare(int n) const { return GetInt(MahnKey("MAHNEXEMPLARE", n), 1); }

std::string CRechnungSettings::GetMahnText(int n) const {
  if (!IsStufe(n)) return "";
  // The default is found by adding n to the first string id, so the five ids must stay
  // consecutive.
  return GetMultiLine(MahnKey("MAHNTEXT", n), EinstellungString(IDS_MAHNTEXT_FIRST + n));
}

int CRechnungSettings::SetMahnUsed(int n, int used) { return WriteInt(MahnKey("MAHNUSED", n), used); }
int CRechnungSettings::SetMahnTage(int n, int days) { return WriteInt(MahnKey("MAHNTAGE", n), days); }
int CRechnungSettings::SetMahnGeb(int n, std::int32_t cents) { return WriteInt(MahnKey("MAHNGEB", n), cents); }
int CRechnungSettings::SetMahnExemplare(int n, int copies) { return WriteInt(MahnKey("MAHNEXEMPLARE", n), copies); }

int CRechnungSettings::SetMahnText(int n, const std::string& text) {
  return IsStufe(n) ? WriteMultiLineRuleB(MahnKey("MAHNTEXT", n), text) : 0;
}

bool CRechnungSettings::NextMahnStufe(int& level, CDatum& date) const {
  if (level >= kMahnStufen - 1) return false;
  // A level below -1 counts as -1, so the search starts at 0.
  int next = std::max(level, -1) + 1;
  while (next < kMahnStufen && GetMahnUsed(next) == 0) ++next;
  // With no higher level in use, level still becomes 4, and date stays untouched.
  if (next == kMahnStufen) {
    level = kMahnStufen - 1;
    return false;
  }
  level = next;
  date.AddDays(GetMahnTage(next));
  return true;
}
