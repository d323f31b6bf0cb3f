// The invoice journal view with data in a host window: its picture under the
// build folder's views-screens, and the stepper and filter commands through it.
#include <gtest/gtest.h>

#include <filesystem>

#include "journal_env.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/app.h"
#include "platform/ui/modal_watch.h"
#include "screen_host.h"
#include "ui/markup_list_ctrl.h"
#include "views/journal/journal_dlg.h"
#include "views/journal/journal_ids.h"

namespace {

namespace pui = plat::ui;

TEST_F(JournalTest, ViewWithDataPicture) {
  const std::int32_t a = AddKunde("Müller GmbH");
  const std::int32_t b = AddKunde("Bäckerei Schröder");
  AddDokument(a, 1, CDatum(1, 12, 2026), 10000);
  AddDokument(b, 2, CDatum(2, 12, 2026), 25050, CRechnung::kRechnung, 29810);
  AddDokument(a, 3, CDatum(9, 12, 2026), -5000, CRechnung::kGutschrift);
  AddDokument(b, 4, CDatum(14, 12, 2026), 120000, CRechnung::kRechnung, 50000);
  testenv::ScreenHost host;
  auto* view = host.Open(new CJournalDlg(host, Ports()), IDD_JOURNAL, IDR_JOURNAL_MENU);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->List(), nullptr);
  EXPECT_EQ(view->List()->ItemCount(), 4);
  EXPECT_TRUE(view->RouteCommand(ID_J_OFFENE));
  EXPECT_EQ(view->List()->ItemCount(), 2);
  EXPECT_TRUE(view->RouteCommand(ID_J_ALLE));
  pui::CommandState state;
  EXPECT_TRUE(view->RouteUpdate(ID_J_ALLE, state));
  EXPECT_TRUE(state.checked);
  pui::ProcessPendingEvents();
  testenv::SavePicture(*view, VIEW_SCREENS_DIR, "journal_view.png");
  EXPECT_TRUE(std::filesystem::exists(VIEW_SCREENS_DIR "/journal_view.png"));
  host.Close(view);
}

// "Drucken" with the program's own print port prints the view's list: the
// print job starts (its dialog opens and is cancelled here).
TEST_F(JournalTest, PrintGoesToTheViewsListPrinter) {
  AddDokument(AddKunde("Müller GmbH"), 1, CDatum(1, 12, 2026), 10000);
  JournalViewPorts ports = Ports();
  ports.output.print = nullptr;
  testenv::ScreenHost host;
  auto* view = host.Open(new CJournalDlg(host, std::move(ports)), IDD_JOURNAL, IDR_JOURNAL_MENU);
  ASSERT_NE(view, nullptr);
  std::string caption;
  pui::WhenModal([&](const pui::ModalWindow& m) {
    if (!m.window) return false;
    caption = m.title;
    m.window->OnCommand(plat::kIdCancel);
    return true;
  });
  EXPECT_TRUE(view->RouteCommand(32805));
  EXPECT_EQ(caption, "Drucken");
  EXPECT_TRUE(printed.empty());
  host.Close(view);
}

}  // namespace
