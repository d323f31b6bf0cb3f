// The direct-debit view with data in a host window and the order dialog shown
// modally: their pictures under the build folder's views-screens, the command
// states of the view, and the dialog's colour, a refused OK and capitals on OK.
#include <gtest/gtest.h>

#include "einzug_env.h"
#include "platform/ui/app.h"
#include "platform/ui/modal_watch.h"
#include "screen_host.h"
#include "ui/markup_list_ctrl.h"
#include "ui/theme.h"
#include "views/einzug/einzug_dlg.h"
#include "views/einzug/einzug_edit_dlg.h"
#include "views/einzug/einzug_ids.h"

namespace {

namespace pui = plat::ui;


// Four invoices and two orders, shown in a real host window.
TEST_F(EinzugTest, ViewWithDataPicture) {
  const std::int32_t a = AddKunde("Müller GmbH");
  const std::int32_t b = AddKunde("Bäckerei Schröder", "K-200");
  AddDokument(a, 1, CDatum(1, 12, 2026), 10000);
  AddDokument(b, 2, CDatum(2, 12, 2026), 25050, CRechnung::kRechnung, 10000);
  AddDokument(a, 3, CDatum(9, 12, 2026), 120000, CRechnung::kRechnung, 0, 500);
  const std::int32_t d = AddDokument(b, 4, CDatum(14, 12, 2026), 4990);
  CRechnung r = Dokument(d);
  // The mark takes the fourth invoice out of the upper list, so three of the four remain.
  r.Lastschrift = 1;
  ASSERT_TRUE(r.Save());
  // 49.90 net with 19 % VAT is 59.38, the gross amount of the marked invoice.
  AddOrder(b, d, 5938, "BAECKEREI SCHROEDER", "RN 4/26 KN K-200", "DEZEMBER");
  // Document number 0 belongs to none of the invoices added here; the order must be listed all the
  // same.
  AddOrder(a, 0, 12000, "MUELLER GMBH", "RN 0/26 KN K-100");
  testenv::ScreenHost host({0, 0, 1000, 620});
  auto* view = host.Open(new CEinzugDlg(host, Ports()), IDD_EINZUG, IDR_EINZUG);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->Rechnungen(), nullptr);
  ASSERT_NE(view->Lastschriften(), nullptr);
  EXPECT_EQ(view->Rechnungen()->ItemCount(), 3);
  EXPECT_EQ(view->Lastschriften()->ItemCount(), 2);
  pui::CommandState state;
  EXPECT_TRUE(view->RouteUpdate(ID_EZ_EINZIEHEN, state));
  // RouteUpdate returns true because the view knows the command, even when it is disabled.
  // Collecting needs a selected invoice, while the DTAUS command is already enabled with none
  // selected.
  EXPECT_FALSE(state.enabled);
  EXPECT_TRUE(view->RouteUpdate(ID_EZ_DTAUS, state));
  EXPECT_TRUE(state.enabled);
  view->Rechnungen()->SetItemState(0, pui::kItemSelected, pui::kItemSelected);
  EXPECT_TRUE(view->RouteUpdate(ID_EZ_EINZIEHEN, state));
  EXPECT_TRUE(state.enabled);
  // Brings the controls up to date and lets pending events run, so that the picture shows the
  // state after the selection.
  view->UpdateControls();
  pui::ProcessPendingEvents();
  EXPECT_TRUE(testenv::SavePicture(*view, VIEW_SCREENS_DIR, "einzug_view.png"));
  host.Close(view);
}

TEST_F(EinzugTest, OrderDialogPictureColourAndCapitalsOnOk) {
  // The holder is left empty, so the order could not pass the checks without the text typed in
  // below.
  CLsEinzug o;
  o.Konto.SetBlz("10020030");
  o.Konto.SetKto("4711");
  o.Verwendung1 = "RN 1/26 KN K-100";
  o.Betrag = 12400;
  plat::ui::Color open_colour = 0;
  bool shot = false, refused_focus = false;
  // Has to be registered before EditLsEinzug, which returns only once the dialog is closed. The
  // callback then plays the user.
  pui::WhenModal([&](const pui::ModalWindow& w) {
    auto* dlg = dynamic_cast<CEinzugEditDlg*>(w.window);
    // Any other modal window is left alone, and false says that the dialog was not handled.
    if (!dlg) return false;
    // The global colour is read while the dialog is open, because it has another value after
    // closing.
    open_colour = g_clrDlgBk;
    dlg->FindChild(IDC_EE_INHABER)->SetText("erika mustermann");
    dlg->FindChild(IDC_EE_ZWECK2)->SetText("dezember");
    pui::ProcessPendingEvents();
    shot = testenv::SavePicture(*dlg, VIEW_SCREENS_DIR, "einzug_edit_188.png");
    dlg->FindChild(IDC_EE_BLZ)->SetText("1002003");
    dlg->OnCommand(plat::kIdOk);  // refused: the dialog stays with the focus on the bank code
    pui::ProcessPendingEvents();
    // Noted here and checked after the dialog has closed.
    refused_focus = dlg->FindChild(IDC_EE_BLZ)->HasFocus();
    dlg->FindChild(IDC_EE_BLZ)->SetText("10020030");
    // With the bank code whole again this OK passes the checks and ends the dialog.
    dlg->OnCommand(plat::kIdOk);
    return true;
  });
  ASSERT_TRUE(EditLsEinzug(o, nullptr));
  EXPECT_TRUE(shot);
  EXPECT_TRUE(refused_focus);
  EXPECT_EQ(open_colour, CEinzugEditDlg::kBackground);
  // Closing must put the common dialog colour back, or later dialogs would take over this one's
  // background.
  EXPECT_EQ(g_clrDlgBk, CEinzugEditDlg::kDialogBackground);
  EXPECT_EQ(o.Konto.Inhaber, "ERIKA MUSTERMANN");
  EXPECT_EQ(o.Verwendung2, "DEZEMBER");
  // The amount was never typed, so it must come through the dialog's text field and back
  // unchanged.
  EXPECT_EQ(o.Betrag, 12400);
}

}  // namespace
