// The article view and the article sheet on real windows: the rows shown, the
// sheet's labels in gross mode, the enabling of the special prices, what OK
// copies back, the view's toolbar in the main window with its disabled
// pictures greyed, and a screenshot of each under views-screens/.
#include "data/settings_cache.h"
#include "listen_env.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/color.h"
#include "platform/ui/controls.h"
#include "platform/ui/main_window.h"
#include "platform/ui/modal_watch.h"
#include "platform/ui/snapshot.h"
#include "ui/main_child_frame.h"
#include "ui/markup_list_ctrl.h"
#include "views/artikel/artikel_dlg.h"
#include "views/artikel/artikel_sheet.h"
#include "views/artikel/artikel_sheet_model.h"

namespace {

namespace pui = plat::ui;
using listentest::ListenTest;

class ArtikelScreensTest : public ListenTest {
 protected:
  // Runs the sheet; the check sees it open, and OK is pressed when it returns true.
  bool RunSheet(CArtikel& a, const std::function<bool(pui::PropertySheet&)>& check) {
    pui::WhenModal([&](const pui::ModalWindow& m) {
      if (!m.window) return false;
      auto& sheet = *static_cast<pui::PropertySheet*>(m.window);
      sheet.OnCommand(check(sheet) ? plat::kIdOk : plat::kIdCancel);
      return true;
    });
    return EditArtikelProperties(a, nullptr);
  }
};

TEST_F(ArtikelScreensTest, ViewShowsTheArticlesSortedByName) {
  AddArtikel("1001", "Kaffeemaschine Größe L", 24990, 1200);
  AddArtikel("1002", "Espressotassen (6 Stück)", 1990, -50, 1);
  AddArtikel("1003", "Milchaufschäumer", 3990, 0, 0);
  auto* view = host.Open(new CArtikelDlg(host), 144, 130);
  ASSERT_NE(view, nullptr);
  CMarkupListCtrl* list = view->List();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->ItemCount(), 3);
  EXPECT_EQ(list->GetCellText(0, 1), "Espressotassen (6 Stück)");
  EXPECT_EQ(list->GetCellText(0, 4), "-0.50 Stück");
  EXPECT_EQ(list->GetCellText(1, 3), "16.00 %");
  pui::CommandState state;
  EXPECT_TRUE(view->RouteUpdate(32776, state));
  EXPECT_FALSE(state.enabled);
  SaveScreenshot(*view, "artikel_144.png");
  host.Close(view);
}

// A new article with a long price and stock widens their columns at once,
// without reopening the view.
TEST_F(ArtikelScreensTest, NewArticleWidensItsColumnsAtOnce) {
  ArtikelPorts ports = DefaultArtikelPorts();
  ports.edit_artikel = [](CArtikel& a, pui::Window*) {
    a.SetName("Industriekaffeemaschine");
    a.Preis[0] = 123456789;
    a.Lager = 987654321;
    return true;
  };
  auto* view = host.Open(new CArtikelDlg(host, ports), 144, 130);
  ASSERT_NE(view, nullptr);
  CMarkupListCtrl* list = view->List();
  ASSERT_NE(list, nullptr);
  const int preis = list->ColumnWidth(2), lager = list->ColumnWidth(4);
  EXPECT_TRUE(view->RouteCommand(32793));
  ASSERT_EQ(list->ItemCount(), 1);
  EXPECT_GT(list->ColumnWidth(2), preis);
  EXPECT_GT(list->ColumnWidth(4), lager);
  SaveScreenshot(*view, "artikel_144_neu.png");
  host.Close(view);
}

// How far a pixel is from grey: the largest difference of two of its colours.
int Colourfulness(pui::Color c) {
  const int r = pui::RedOf(c), g = pui::GreenOf(c), b = pui::BlueOf(c);
  return std::max({r, g, b}) - std::min({r, g, b});
}

// The most colourful pixel of a button's picture (22 x 20, centred at the top).
int PictureColour(const pui::Image& shot, const pui::Rect& button) {
  const int left = (button.left + button.right - 22) / 2;
  int most = 0;
  for (int y = button.top + 4; y < button.top + 24; ++y)
    for (int x = left; x < left + 22; ++x) most = std::max(most, Colourfulness(shot.PixelAt(x, y)));
  return most;
}

// With no article selected, "Bearbeiten" and "Löschen" are disabled on the
// view's toolbar: their pictures are grey, while "Neu" keeps its colour.
TEST_F(ArtikelScreensTest, ToolbarGreysThePicturesOfDisabledButtons) {
  AddArtikel("1001", "Kaffeemaschine Größe L", 24990, 1200);
  pui::MainWindow main;
  main.Move({0, 0, 900, 420});
  main.Show(true);
  CMainChildFrame* frame = CMainChildFrame::CreateFrame(main);
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(frame->SetView(std::make_unique<CArtikelDlg>(*frame), "Artikel"), 1);
  main.UpdateToolbar();
  pui::ProcessPendingEvents();
  pui::Toolbar* bar = main.CurrentToolbar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->IsEnabled(32793));
  EXPECT_FALSE(bar->IsEnabled(32776));
  EXPECT_FALSE(bar->IsEnabled(32795));
  const pui::Image shot = pui::Snapshot(*bar);
  EXPECT_GT(PictureColour(shot, bar->ButtonRect(32793)), 100);
  EXPECT_LT(PictureColour(shot, bar->ButtonRect(32776)), 24);
  EXPECT_LT(PictureColour(shot, bar->ButtonRect(32795)), 24);
  SaveScreenshot(main, "artikel_toolbar.png");
  frame->SetView(nullptr, "");
}

// The first column keeps room for the article's picture before the number;
// beside it, the longest number has the room every fitted column gives its
// text, so a short number does not stand at the column's right edge.
TEST_F(ArtikelScreensTest, FirstColumnFitsTheNumberBesideThePictureRoom) {
  AddArtikel("A-100-2026-XYZ", "Beratungsstunde", 8000);
  auto* view = host.Open(new CArtikelDlg(host), 144, 130);
  ASSERT_NE(view, nullptr);
  CMarkupListCtrl* list = view->List();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetCellText(0, 3), "16.00 %");
  const pui::CellRects first = list->CellRectsOf(0, 0);
  EXPECT_GT(first.label.left, first.cell.left);
  EXPECT_EQ(first.label.Width() - list->StringWidth("A-100-2026-XYZ"),
            list->ColumnWidth(3) - list->StringWidth("16.00 %"));
  host.Close(view);
}

TEST_F(ArtikelScreensTest, SheetCopiesBackTheEditedFields) {
  CArtikel a;
  a.Artikelnummer = "4711";
  a.SetName("Kaffeemühle");
  a.Preis[0] = 5990;
  a.Preis[3] = 777;
  a.Mwst = 2;
  a.Lager = 1000;
  const bool ok = RunSheet(a, [&](pui::PropertySheet& sheet) {
    pui::Window& page = *sheet.Page(0);
    SaveScreenshot(sheet, "artikel_sheet_145.png");
    page.FindChild(1008)->SetText("Kaffeemühle Edelstahl");
    page.FindChild(1011)->SetText("12,50");
    sheet.SetActivePage(1);
    pui::Window& preise = *sheet.Page(1);
    EXPECT_FALSE(preise.FindChild(1269)->IsEnabled());
    static_cast<pui::Button*>(preise.FindChild(1278))->SetCheck(1);
    pui::Notification click{pui::Notify::kClicked, 1278};
    preise.OnNotify(click);
    EXPECT_TRUE(preise.FindChild(1269)->IsEnabled());
    EXPECT_FALSE(preise.FindChild(1272)->IsEnabled());
    preise.FindChild(1269)->SetText("49,90");
    SaveScreenshot(sheet, "artikel_sheet_210.png");
    return true;
  });
  ASSERT_TRUE(ok);
  EXPECT_EQ(a.GetName(), "Kaffeemühle Edelstahl");
  EXPECT_EQ(a.Lager, 1250);
  EXPECT_EQ(a.PreisVerwenden[1], 1);
  EXPECT_EQ(a.Preis[1], 4990);
  EXPECT_EQ(a.Preis[3], 777);  // not edited by the sheet
  EXPECT_EQ(a.Symbol, -1);

  CArtikel b = a;
  EXPECT_FALSE(RunSheet(b, [](pui::PropertySheet& sheet) {
    sheet.Page(0)->FindChild(1008)->SetText("verworfen");
    return false;
  }));
  EXPECT_EQ(b.GetName(), "Kaffeemühle Edelstahl");
}

TEST_F(ArtikelScreensTest, GrossModeLabelsAndButtons) {
  Set("Bruttopreise", 1);
  CArtikel a;
  CArtikelSheetModel model(a);
  EXPECT_EQ(model.PreisLabel(), "Preis (brutto):");
  EXPECT_EQ(model.MwstLabel(), "inkl. MwSt.:");
  EXPECT_EQ(model.BruttoButton(), "Netto-Eingabe");
  RunSheet(a, [](pui::PropertySheet& sheet) {
    EXPECT_EQ(sheet.Page(0)->FindChild(1170)->Text(), "Netto-Eingabe");
    sheet.SetActivePage(1);
    EXPECT_EQ(sheet.Page(1)->FindChild(1274)->Text(), "Netto-Eingabe");
    EXPECT_EQ(sheet.Page(1)->FindChild(1275)->Text(), "Netto-Eingabe");
    return false;
  });
}

}  // namespace
