// The settings of the five letterheads: each key is the plain key for letterhead
// 0 and the key followed by the letterhead's number for the others, and each
// letterhead falls back to the key's own default, never to letterhead 0.
#include <filesystem>

#include "core/data_path.h"
#include "core/split_string.h"
#include "core/int_text.h"
#include "data/settings_rechnung.h"
#include "res/strings_einstellungen.h"

// Reads and writes the letterhead settings, with LetterheadKey choosing the entry: "Logo" for
// letterhead 0, "Logo3" for letterhead 3. A getter and its setter must build the same key and use
// the same form of value, be it a number, a line of text, a multi-line text or a pair. The number
// n is not range-checked here, and the setters hand back the result of the underlying write.
std::string CRechnungSettings::LetterheadKey(const std::string& key, int n) {
  return n == 0 ? key : key + std::to_string(n);
}

// Splits a value at the comma, so the default "105,10" yields a = 105 and b = 10. Defaults passed
// in must have this form too.
void CRechnungSettings::GetPair(const std::string& key, const char* def, int& a, int& b) const {
  CSplitString parts(GetString(key, def), ',');
  a = LeadingInt(parts.GetAt(0));
  b = LeadingInt(parts.GetAt(1));
}

// Writes the form GetPair reads, without a space: -5 and 10 become "-5,10".
int CRechnungSettings::SetPair(const std::string& key, int a, int b) {
  return WriteString(key, std::to_string(a) + ',' + std::to_string(b));
}

std::string CRechnungSettings::GetAbsender(int n) const {
  return GetString(LetterheadKey("Absender", n), EinstellungString(IDS_ABSENDER));
}
int CRechnungSettings::SetAbsender(int n, const std::string& text) {
  return WriteString(LetterheadKey("Absender", n), text);
}

// Without an entry the sender line counts as switched on; the footer and logo switches below have
// the same default.
int CRechnungSettings::GetAbsenderDrucken(int n) const { return GetInt(LetterheadKey("AbsenderDrucken", n), 1); }
int CRechnungSettings::SetAbsenderDrucken(int n, int on) { return WriteInt(LetterheadKey("AbsenderDrucken", n), on); }

std::string CRechnungSettings::GetFusszeile(int n) const {
  // Footer and logo text can span lines, so they go through the multi-line pair of calls; reading
  // one with GetString would not match how it was written.
  return GetMultiLine(LetterheadKey("Fusszeile", n), EinstellungString(IDS_FUSSZEILE));
}
int CRechnungSettings::SetFusszeile(int n, const std::string& text) {
  return WriteMultiLine(LetterheadKey("Fusszeile", n), text);
}

int CRechnungSettings::GetFussDrucken(int n) const { return GetInt(LetterheadKey("FussDrucken", n), 1); }
int CRechnungSettings::SetFussDrucken(int n, int on) { return WriteInt(LetterheadKey("FussDrucken", n), on); }

std::string CRechnungSettings::GetLogo(int n) const {
  // The default path is put together from the program folder on each call, so it is never empty.
  return GetString(LetterheadKey("Logo", n), GetProgramDir() + "musterlogo.gif");
}
int CRechnungSettings::SetLogo(int n, const std::string& path) { return WriteString(LetterheadKey("Logo", n), path); }

int CRechnungSettings::GetLogoDrucken(int n) const { return GetInt(LetterheadKey("LogoDrucken", n), 1); }
int CRechnungSettings::SetLogoDrucken(int n, int on) { return WriteInt(LetterheadKey("LogoDrucken", n), on); }

void CRechnungSettings::GetLogoPos(int n, int& x, int& y) const { GetPair(LetterheadKey("LogoPos", n), "105,10", x, y); }
int CRechnungSettings::SetLogoPos(int n, int x, int y) { return SetPair(LetterheadKey("LogoPos", n), x, y); }

// The default of 100 applies only without an entry; neither this getter nor its setter limits the
// percentage.
int CRechnungSettings::GetLogoProzent(int n) const { return GetInt(LetterheadKey("LogoProzent", n), 100); }
int CRechnungSettings::SetLogoProzent(int n, int percent) {
  return WriteInt(LetterheadKey("LogoProzent", n), percent);
}

std::string CRechnungSettings::GetLogoText(int n) const {
  return GetMultiLine(LetterheadKey("LogoText", n), EinstellungString(IDS_LOGOTEXT));
}
int CRechnungSettings::SetLogoText(int n, const std::string& text) {
  return WriteMultiLine(LetterheadKey("LogoText", n), text);
}

// Letterhead 0 leaves the text block off by default while the sample picture
// "muster600.gif" lies in the program folder and a logo is set.
int CRechnungSettings::GetLogoTextDrucken(int n) const {
  // Only the default is worked out here: a stored LogoTextDrucken entry takes precedence over it.
  int def = 1;
  if (n == 0) {
    std::error_code ec;
    // With the error code a failed file check counts as "not there" instead of throwing, and the
    // default stays 1. The logo is read with an empty default rather than through GetLogo, whose
    // fallback path would make an unset logo look set.
    if (std::filesystem::exists(GetProgramDir() + "muster600.gif", ec) && !GetString("Logo", "").empty()) def = 0;
  }
  return GetInt(LetterheadKey("LogoTextDrucken", n), def);
}
int CRechnungSettings::SetLogoTextDrucken(int n, int on) {
  return WriteInt(LetterheadKey("LogoTextDrucken", n), on);
}

void CRechnungSettings::GetLogoTextPos(int n, int& x, int& y) const {
  // This default places the text block at 130,10, apart from the logo's 105,10; the two positions
  // are stored independently.
  GetPair(LetterheadKey("LogoTextPos", n), "130,10", x, y);
}
int CRechnungSettings::SetLogoTextPos(int n, int x, int y) { return SetPair(LetterheadKey("LogoTextPos", n), x, y); }

int CRechnungSettings::GetLogoTextFontsize(int n) const { return GetInt(LetterheadKey("LogoTextFontsize", n), 12); }
int CRechnungSettings::SetLogoTextFontsize(int n, int size) {
  return WriteInt(LetterheadKey("LogoTextFontsize", n), size);
}

int CRechnungSettings::GetLogoTextAlign(int n) const { return GetInt(LetterheadKey("LogoTextAlign", n), 0); }
int CRechnungSettings::SetLogoTextAlign(int n, int align) {
  return WriteInt(LetterheadKey("LogoTextAlign", n), align);
}
