// The payments view with data, the payment dialog and the document sheet on
// real windows: what they show, OK and Cancel on the dunning page, and a
// screenshot of each under views-screens/.
#include "dialogs/zahlungen/zahlung_dialogs.h"
#include "dialogs/zahlungen/zahlung_ports.h"
#include "listen_env.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/modal_watch.h"
#include "platform/ui/property_sheet.h"
#include "ui/list_footer_ctrl.h"
#include "ui/markup_list_ctrl.h"
#include "views/zahlungen/zahlungen_dlg.h"

namespace {

namespace pui = plat::ui;
using listentest::ListenTest;

class ZahlungenScreensTest : public ListenTest {
 protected:
  void SetUp() override {
    ListenTest::SetUp();
    const std::int32_t artikel = AddArtikel("1", "Kaffee", 1000);
    const std::int32_t mueller = AddKunde("Bäckerei Müller");
    const std::int32_t schaefer = AddKunde("Schäfer & Söhne GmbH");
    // Gross amounts are 116.00 for this document and 290.00 for the second one, whose payment
    // below settles it in full.
    rechnung = AddRechnung(1042, CDatum(1, 12, 2026), artikel, 10000, CRechnung::kRechnung, mueller);
    const CRechnung zweite = AddRechnung(1043, CDatum(3, 12, 2026), artikel, 25000, CRechnung::kRechnung, schaefer);
    // The payments are stored out of date order (12th, 2nd, 15th), so a list that starts with the
    // 2nd must have sorted them. Each has a different Zahlart, so a filter for one of these kinds
    // leaves a single row.
    AddZahlung(rechnung, 5000, CDatum(12, 12, 2026), 1, "Überweisung Sparkasse");
    AddZahlung(rechnung, 2000, CDatum(2, 12, 2026), 0, "Anzahlung");
    AddZahlung(zweite, 29000, CDatum(15, 12, 2026), 3, "EC-Karte im Laden");
  }
  CRechnung rechnung;
};

TEST_F(ZahlungenScreensTest, ViewListsThePaymentsOfTheMonthByDate) {
  auto* view = host.Open(new CZahlungenDlg(host), 168, 133);
  ASSERT_NE(view, nullptr);
  CMarkupListCtrl* list = view->List();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->ItemCount(), 3);
  EXPECT_EQ(list->GetCellText(0, 0), "02.12.2026");
  EXPECT_EQ(list->GetCellText(2, 1), "Schäfer & Söhne GmbH");
  EXPECT_EQ(list->GetCellText(1, 4), "Überweisung");
  ASSERT_NE(list->FooterBar(), nullptr);
  // 20.00 + 50.00 + 290.00 from the three rows, across both documents.
  EXPECT_EQ(list->FooterBar()->GetColumnText(5), "360.00 EUR");
  EXPECT_EQ(view->FindChild(1117)->Text(), "<b>Zahlungen 1.Dezember 2026 - 31.Dezember 2026");
  pui::CommandState state;
  ASSERT_TRUE(view->RouteUpdate(32858, state));
  EXPECT_TRUE(state.checked);
  SaveScreenshot(*view, "zahlungen_168.png");
  // The command narrows the list at once: one of the three payments is left without the view being
  // opened again.
  ASSERT_TRUE(view->RouteCommand(32861));
  EXPECT_EQ(list->ItemCount(), 1);
  host.Close(view);
}

TEST_F(ZahlungenScreensTest, PaymentDialogShowsTheOpenAmount) {
  // Both values are set only in memory, and the dialog works from the document it is handed:
  // 116.00 - 70.00 + 5.00 fees = 51.00 open.
  rechnung.Mahngeb = 500;
  rechnung.Bezahlt = 7000;
  // The handler has to be in place before PayRechnung is called, since that call returns only when
  // the dialog has closed. A modal without a window object is answered with false, so the cast
  // below never works on null.
  pui::WhenModal([&](const pui::ModalWindow& m) {
    if (!m.window) return false;
    auto& dlg = *static_cast<pui::Dialog*>(m.window);
    EXPECT_EQ(dlg.FindChild(1131)->Text(), "51.00 EUR (incl. 5.00 EUR Mahngeb.)");
    EXPECT_EQ(dlg.FindChild(1133)->Text(), "Manuelle Zahlung");
    SaveScreenshot(dlg, "zahlung_167.png");
    // The amount is typed with a decimal comma and read as 2000 cents, which takes Bezahlt from
    // 7000 to 9000.
    dlg.FindChild(1134)->SetText("20,00");
    dlg.OnCommand(plat::kIdOk);
    return true;
  });
  ASSERT_EQ(PayRechnung(rechnung, nullptr), 1);
  EXPECT_EQ(rechnung.Bezahlt, 9000);
}

TEST_F(ZahlungenScreensTest, SheetPagesAndCancelOnTheDunningPage) {
  // 7000 matches the two stored payments, 5000 + 2000. No payment is touched in the sheet, so
  // Bezahlt has to come out the same in both rounds.
  rechnung.Bezahlt = 7000;
  rechnung.Mahnstufe = 0;
  rechnung.mahnung[0] = CDatum(10, 12, 2026);
  // Cancel comes first: it must leave the document unchanged, so the OK round starts from the same
  // values. In the other order the fee of the OK round would still be there when Cancel is checked
  // for 0.
  for (bool ok : {false, true}) {
    pui::WhenModal([&](const pui::ModalWindow& m) {
      if (!m.window) return false;
      auto& sheet = *static_cast<pui::PropertySheet*>(m.window);
      pui::Window& liste = *sheet.Page(0);
      EXPECT_FALSE(liste.FindChild(1030)->IsEnabled());
      if (!ok) SaveScreenshot(sheet, "zahlungen_sheet_169.png");
      sheet.SetActivePage(1);
      pui::Window& mahnung = *sheet.Page(1);
      EXPECT_EQ(mahnung.FindChild(1157)->Text(), "10.12.2026");
      EXPECT_FALSE(mahnung.FindChild(1158)->IsEnabled());
      // Typed in both rounds, but only OK carries it into the document, as 750 cents; after Cancel
      // the fee is still 0 and the call returns 0.
      mahnung.FindChild(1156)->SetText("7,50");
      if (!ok) SaveScreenshot(sheet, "zahlungen_sheet_176.png");
      sheet.SetActivePage(0);  // the page hands its values over when left
      sheet.OnCommand(ok ? plat::kIdOk : plat::kIdCancel);
      return true;
    });
    EXPECT_EQ(EditPaymentsAndDunning(rechnung, nullptr, 0), ok ? 1 : 0);
    EXPECT_EQ(rechnung.Mahngeb, ok ? 750 : 0);
    EXPECT_EQ(rechnung.Bezahlt, 7000);
  }
}

}  // namespace
