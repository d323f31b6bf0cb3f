// Pictures of every page of the settings sheet and of the letterhead dialog,
// and the miniature page drawn on an off-screen canvas.
#include <filesystem>

#include "app/settings_page_dialogs.h"
#include "output/briefpapier.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/app.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/modal_watch.h"
#include "platform/ui/snapshot.h"
#include "settings/briefpapier_dlg.h"
#include "settings/papier_ctrl.h"
#include "settings/settings_sheet_window.h"
#include "sheet_env.h"

namespace {

// Saves pictures of the settings pages and of the letterhead dialog as PNG files for a person to
// look at; the tests check that they were written, not how they look. The windows run modally, and
// a handler set beforehand takes the picture and closes them. The last test needs no window: it
// draws the miniature page on a canvas and checks single pixels. All tests fill their letterhead
// with Sample, which also writes the logo file it names. ScreenPath creates the output folder when
// it is lacking.
std::string ScreenPath(const std::string& name) {
  std::filesystem::create_directories(SETTINGS_SCREENS_DIR);
  return std::string(SETTINGS_SCREENS_DIR) + "/" + name;
}

// Writes the picture anew on each call, in one flat colour, so that the pixel test can recognise
// the logo by 0x2050C0 wherever it samples it.
std::string SampleLogo() {
  const std::string path = GetDataPath("logo.png");
  plat::ui::Image(240, 120, 0x2050C0).SavePng(path);
  return path;
}

// Switches on every part of the letterhead, with umlauts and a text of two lines, so that the
// pictures show each part filled. The logo position suits the dialog; the pixel test moves it.
void Sample(CBriefpapier& b) {
  b.Name = "Geschäftsbrief";
  b.LogoDrucken = 1;
  b.Logo = SampleLogo();
  b.LogoPos[0] = 140;
  b.LogoPos[1] = 10;
  b.LogoTextDrucken = 1;
  b.LogoText = "Müller & Söhne GmbH\nWerkzeuge für Profis";
  b.LogoTextPos[0] = 20;
  b.LogoTextPos[1] = 12;
  b.LogoTextFontsize = 14;
  b.LogoTextAlign = 0;
  b.AbsenderDrucken = 1;
  b.Absender = "Müller & Söhne GmbH · Hauptstraße 5 · 50667 Köln";
  b.FussDrucken = 1;
  b.Fusszeile = "Geschäftsführer: Jürgen Müller · Amtsgericht Köln HRB 1234 · USt-IdNr. DE123456789";
}

TEST_F(SheetTest, ScreenshotOfEveryPage) {
  const SettingsPageDialogs saved = GetSettingsPageDialogs();
  // Replaces dialogs shared by the whole test program, which is why the former ones are kept above
  // and put back at the end.
  InstallSettingsPageDialogs();  // the buttons as the program shows them
  CBriefpapier b;
  Sample(b);
  // Stored in slot 0 before the values are loaded, and selected as letterhead 0 below, so that the
  // printing page has one to show.
  b.Save(0);
  SettingsSheetValues v = LoadSettingsSheetValues();
  v.drucken.briefpapier = 0;
  v.optionen.passwort_gesetzt = true;
  v.bank = {"37040044", "1234567890", "MUELLER UND SOEHNE GMBH", "Commerzbank Köln", "", "", ""};
  // In the order of the pages, because the loop uses the page number as index: a new page needs
  // its name here at the same position.
  const char* names[] = {"gruppen", "optionen", "drucken", "agb", "rechnung", "pdf", "mahnungen", "bank"};
  int shots = 0;
  plat::ui::WhenModal([&](const plat::ui::ModalWindow& w) {
    auto* sheet = dynamic_cast<CSettingsSheet*>(w.window);
    if (!sheet) return false;
    for (int i = 0; i < sheet->PageCount(); ++i) {
      EXPECT_TRUE(sheet->SetActivePage(i)) << names[i];
      // Lets the page just switched to finish its layout and painting before the picture is taken.
      plat::ui::ProcessPendingEvents();
      EXPECT_TRUE(plat::ui::Snapshot(*sheet).SavePng(ScreenPath(std::string("seite-") + names[i] + ".png")));
      ++shots;
    }
    sheet->EndDialog(plat::kIdCancel);
    return true;
  });
  CSettingsPages pages(v);
  CSettingsSheet sheet(pages, nullptr);
  EXPECT_EQ(sheet.DoModal(), plat::kIdCancel);
  // Shows that the handler ran at all and went through all eight pages.
  EXPECT_EQ(shots, 8);
  SetSettingsPageDialogs(saved);
}

TEST_F(SheetTest, ScreenshotOfTheLetterheadDialog) {
  CBriefpapier b;
  Sample(b);
  bool shot = false;
  plat::ui::WhenModal([&](const plat::ui::ModalWindow& w) {
    auto* dlg = dynamic_cast<CBriefpapierDlg*>(w.window);
    if (!dlg) return false;
    // Stays false if the dialog never appears or the file cannot be written, and the check after
    // the call then fails.
    shot = plat::ui::Snapshot(*dlg).SavePng(ScreenPath("briefpapier.png"));
    dlg->EndDialog(plat::kIdOk);
    return true;
  });
  EXPECT_TRUE(ShowBriefpapierDlg(b, 20, 50, 20, 0, nullptr));
  EXPECT_TRUE(shot);
  EXPECT_EQ(b.LogoTextFontsize, 14);  // the stored size's item came back unchanged
}

TEST_F(SheetTest, MiniaturePageOnAnOffScreenCanvas) {
  CBriefpapier b;
  Sample(b);
  // Puts the logo into the page's corner, where its place is known from the page geometry alone.
  b.LogoPos[0] = b.LogoPos[1] = 0;
  const int w = 420, h = 210;  // twice as wide as high
  plat::ui::ImageCanvas canvas(w, h);
  DrawPapier(canvas, {0, 0, w, h}, 0xF0F0F0, &b, 20, 50);
  const plat::ui::Image img = canvas.TakeImage();
  // Computed from the same size as the canvas, so it gives the page rectangle that the drawing
  // used. The page takes the full height and is centred, which leaves background at its sides.
  const PapierGeometry g = ComputePapierGeometry(w, h);
  EXPECT_EQ(img.PixelAt(5, 100), 0xF0F0F0u);                       // background left of the page
  EXPECT_EQ(img.PixelAt(g.page.left, 100), 0x000000u);             // page border
  // Two pixels inwards, to get past the black border.
  EXPECT_EQ(img.PixelAt(g.page.left + 2, g.page.top + 2), 0x2050C0u);  // logo from the page corner

  b.Logo = GetDataPath("fehlt.png");  // a logo that does not load leaves the rest
  // A fresh canvas, so that the logo of the first drawing cannot show through. The same spot must
  // now be white paper.
  plat::ui::ImageCanvas second(w, h);
  DrawPapier(second, {0, 0, w, h}, 0xF0F0F0, &b, 20, 50);
  const plat::ui::Image img2 = second.TakeImage();
  EXPECT_EQ(img2.PixelAt(g.page.left + 2, g.page.top + 2), 0xFFFFFFu);
  int dark = 0;  // the footer text is still drawn near the lower edge
  for (int x = g.page.left; x < g.page.right; ++x)
    for (int y = g.page.bottom - 12; y < g.page.bottom - 6; ++y) dark += img2.PixelAt(x, y) != 0xFFFFFFu;
  EXPECT_GT(dark, 0);
}

}  // namespace
