// The letterhead dialog's size buttons, font-size item, enabling and the
// placement on the miniature page.
#include "output/briefpapier.h"
#include "settings/briefpapier_layout.h"
#include "sheet_env.h"

namespace {

TEST(BriefpapierDlg, SizeButtons) {
  const int kleiner[][2] = {{25, 15}, {15, 10}, {5, 10}, {100, 90}};
  for (const auto& c : kleiner) EXPECT_EQ(LogoKleiner(c[0]), c[1]) << c[0];
  const int groesser[][2] = {{495, 500}, {500, 500}, {100, 110}};
  for (const auto& c : groesser) EXPECT_EQ(LogoGroesser(c[0]), c[1]) << c[0];
}

TEST(BriefpapierDlg, FontSizeItemAndEnabling) {
  EXPECT_EQ(FontSizeItem(13), 0);
  EXPECT_EQ(FontSizeItem(24), 8);
  CBriefpapier b;
  b.LogoTextDrucken = 0;
  b.LogoDrucken = 1;
  for (int id : {1244, 1245, 1246, 1247, 1249}) EXPECT_FALSE(BriefpapierFieldEnabled(b, id)) << id;
  for (int id : {1235, 1237, 1238, 1240, 1239}) EXPECT_TRUE(BriefpapierFieldEnabled(b, id)) << id;
}

TEST(BriefpapierDlg, MiniaturePagePlacement) {
  const PapierGeometry g = ComputePapierGeometry(600, 300);  // twice as wide as high
  EXPECT_EQ(g.page.top, 0);
  EXPECT_EQ(g.page.left, (600 - g.page.Width()) / 2);
  CBriefpapier b;
  b.LogoDrucken = 1;
  b.LogoPos[0] = b.LogoPos[1] = 0;
  b.LogoProzent = 100;
  b.LogoTextDrucken = 1;
  b.LogoText = "Muster GmbH";
  b.FussDrucken = 1;
  b.Fusszeile = "";
  b.AbsenderDrucken = 1;
  b.Absender = "Muster GmbH, Hauptstr. 1, 50667 Köln";
  PapierMeasures m{{1200, 600}, {400, 40}, {200, 80}, {300, 40}};
  PapierPlacement p = PlacePapier(b, g, m, 20, 50);
  EXPECT_EQ(p.logo.left, g.page.left);  // from the page's corner, not the control's
  EXPECT_EQ(p.logo.top, g.page.top);
  EXPECT_EQ(p.logo.Width(), static_cast<int>(100 * g.scale));  // 1200 px at 12 px/mm
  EXPECT_EQ(p.absender.left, g.page.left + static_cast<int>(20 * g.scale));
  EXPECT_EQ(p.fuss.Width(), 0);  // empty footer text: no footer
  b.Fusszeile = "Bankverbindung";
  b.LogoTextDrucken = 0;
  m.logo_pixels = {};  // the picture did not load
  p = PlacePapier(b, g, m, 20, 50);
  EXPECT_EQ(p.logo.Width(), 0);
  EXPECT_EQ(p.logo_text.Width(), 0);
  EXPECT_EQ(p.fuss.bottom, g.page.bottom - 6);
  EXPECT_NEAR((p.fuss.left + p.fuss.right) / 2, (g.page.left + g.page.right) / 2, 1);
  EXPECT_GT(p.absender.Width(), 0);
}

}  // namespace
