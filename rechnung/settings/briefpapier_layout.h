// The letterhead dialog's decisions and the placement of its miniature page:
// the size buttons, the font-size item, which fields the check boxes enable,
// and where logo, sender line, text block and footer land on the miniature.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/geometry.h"

class CBriefpapier;

// "Kleiner" and "Grösser" on the logo size in percent (10 .. 500).
int LogoKleiner(int percent);
int LogoGroesser(int percent);

// The sizes of combo 1249 and the item of a stored size (0, "8", when none fits).
const std::vector<int>& LogoTextSizes();
int FontSizeItem(int size);

// Whether control id is enabled for the bundle's check boxes (fields without a
// check box are always enabled).
bool BriefpapierFieldEnabled(const CBriefpapier& b, int id);

// The miniature page in a control of w x h pixels: s pixels per millimetre and
// the page rectangle centred in the control.
struct PapierGeometry {
  double scale = 0;
  plat::ui::Rect page;
};
PapierGeometry ComputePapierGeometry(int w, int h);

// Where each part of the letterhead is drawn; a part that is off or empty has
// an empty rectangle. Text sizes are measured on the screen (4 pixels per mm).
struct PapierPlacement {
  plat::ui::Rect logo, absender, logo_text, fuss;
};
struct PapierMeasures {
  plat::ui::Size logo_pixels;      // picture size; 0 x 0 when it did not load
  plat::ui::Size absender, logo_text, fuss;  // measured screen pixels
};
PapierPlacement PlacePapier(const CBriefpapier& b, const PapierGeometry& g, const PapierMeasures& m,
                            int rand_links, int rand_oben);
