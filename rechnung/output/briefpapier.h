// One letterhead: logo picture, logo text, sender line and footer with their
// positions, loaded from and stored to the settings of letterhead n (0 .. 4).
// Letterhead -1 means plain paper.
#pragma once

#include <string>

#include "platform/ui/geometry.h"

class CRechnungSettings;

class CBriefpapier {
 public:
  CBriefpapier() { Reset(); }

  // Every member to its initial value (font size 24, positions 10,10 and 100,10).
  void Reset();
  // Reset, then every member from the settings of letterhead n. Returns 1.
  int Load(int n);
  // The same from settings already read (see CIniSettings::HoldFile).
  int Load(int n, const CRechnungSettings& s);
  // Writes every member to the settings of letterhead n, the name last. Returns 1.
  int Save(int n) const;
  // Scales width and height by LogoProzent, keeping left and top. Returns 1.
  int ScaleRect(plat::ui::Rect& rect) const;

  std::string Name;
  int LogoDrucken;
  std::string Logo;          // path of the logo picture
  int LogoProzent;
  int LogoPos[2];            // x, y in millimetres from the paper's top-left corner
  int LogoTextDrucken;
  std::string LogoText;      // lines separated by line breaks
  int LogoTextFontsize;      // points
  int LogoTextAlign;         // 0 left, 1 centred, 2 right
  int LogoTextPos[2];
  int AbsenderDrucken;
  std::string Absender;      // one line
  int FussDrucken;
  std::string Fusszeile;
};
