// The notice dialog about the missing cash-on-delivery product, shown modally:
// its caption, the notice in the rich-text control and the button that closes it.
#include <gtest/gtest.h>

#include "dialogs/nachnahme_werbung_dlg.h"
#include "platform/ui/modal_watch.h"
#include "res/rechnung_module.h"
#include "ui/html_text_ctrl.h"

namespace {

namespace pui = plat::ui;

TEST(NachnahmeWerbungDlg, ShowsTheNoticeAndClosesWithItsButton) {
  CNachnahmeWerbungDlg dlg(nullptr);
  std::string title, text, button;
  pui::WhenModal([&](const pui::ModalWindow& m) {
    if (m.window != &dlg) return false;
    title = m.title;
    if (CHtmlTextCtrl* c = dlg.TextControl()) text = c->Text();
    if (pui::Window* b = dlg.FindChild(1)) button = b->Text();
    dlg.OnCommand(1);
    return true;
  });
  EXPECT_EQ(dlg.DoModal(), 1);
  EXPECT_EQ(title, "Porvello nicht gefunden");
  EXPECT_EQ(text, kPorvelloNotice);
  EXPECT_EQ(button, "&Schliessen");
  EXPECT_FALSE(RechnungModule().LoadBitmap(IDB_NACHNAHME_WERBUNG).IsNull());
}

}  // namespace
