// Letterhead bundle: reset, settings round trip and logo scaling.
#include "output/briefpapier.h"

#include "data/settings_rechnung.h"

void CBriefpapier::Reset() {
  Name.clear();
  LogoDrucken = 0;
  Logo.clear();
  // 100 percent is the value at which ScaleRect leaves a rectangle as it is.
  LogoProzent = 100;
  LogoPos[0] = 10;
  LogoPos[1] = 10;
  LogoTextDrucken = 0;
  LogoText.clear();
  LogoTextFontsize = 24;
  LogoTextAlign = 0;
  LogoTextPos[0] = 100;
  LogoTextPos[1] = 10;
  AbsenderDrucken = 0;
  Absender.clear();
  FussDrucken = 0;
  Fusszeile.clear();
}

// The many keys are read from one reading of the file.
int CBriefpapier::Load(int n) {
  CRechnungSettings s;
  s.HoldFile();
  return Load(n, s);
}

// Reads through the caller's settings object, so a caller can load several letterheads from one
// held reading. The result is 1 whatever the getters return.
int CBriefpapier::Load(int n, const CRechnungSettings& s) {
  Reset();
  LogoDrucken = s.GetLogoDrucken(n);
  Logo = s.GetLogo(n);
  LogoProzent = s.GetLogoProzent(n);
  s.GetLogoPos(n, LogoPos[0], LogoPos[1]);
  LogoTextDrucken = s.GetLogoTextDrucken(n);
  LogoTextFontsize = s.GetLogoTextFontsize(n);
  LogoText = s.GetLogoText(n);
  s.GetLogoTextPos(n, LogoTextPos[0], LogoTextPos[1]);
  LogoTextAlign = s.GetLogoTextAlign(n);
  AbsenderDrucken = s.GetAbsenderDrucken(n);
  Absender = s.GetAbsender(n);
  FussDrucken = s.GetFussDrucken(n);
  Fusszeile = s.GetFusszeile(n);
  Name = s.GetBriefpapierName(n);
  return 1;
}

// Writes the same members that Load reads, under the same number n. A new member has to be added
// to Reset, Load and Save alike, or it is lost between saving and loading.
int CBriefpapier::Save(int n) const {
  CRechnungSettings s;
  s.SetLogoDrucken(n, LogoDrucken);
  s.SetLogo(n, Logo);
  s.SetLogoProzent(n, LogoProzent);
  s.SetLogoPos(n, LogoPos[0], LogoPos[1]);
  s.SetLogoTextDrucken(n, LogoTextDrucken);
  s.SetLogoTextFontsize(n, LogoTextFontsize);
  s.SetLogoText(n, LogoText);
  s.SetLogoTextPos(n, LogoTextPos[0], LogoTextPos[1]);
  s.SetLogoTextAlign(n, LogoTextAlign);
  s.SetAbsenderDrucken(n, AbsenderDrucken);
  s.SetAbsender(n, Absender);
  s.SetFussDrucken(n, FussDrucken);
  s.SetFusszeile(n, Fusszeile);
  s.SetBriefpapierName(n, Name);
  return 1;
}

// The top left corner stays fixed and only the right and bottom edges move. At 50 percent, left 10
// and right 210 give a width of 100 and a new right edge of 110.
int CBriefpapier::ScaleRect(plat::ui::Rect& rect) const {
  if (LogoProzent == 100) return 1;
  const double percent = LogoProzent;
  // The cast cuts the fraction off: a width of 25 at 50 percent becomes 12, not 13.
  rect.right = rect.left + static_cast<int>((rect.right - rect.left) * percent / 100.0);
  rect.bottom = rect.top + static_cast<int>((rect.bottom - rect.top) * percent / 100.0);
  return 1;
}
