// The invoice journal view with data in a host window: its picture under the
// build folder's views-screens, and the stepper and filter commands through it.
#include <gtest/gtest.h>

#include <filesystem>

#include "journal_env.h"
#include "platform/ui/app.h"
#include "platform/ui/snapshot.h"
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
  pui::CustomWindow host;
  host.Move({0, 0, 1000, 620});
  host.Show(true);
  auto* view = new CJournalDlg(host, Ports());
  ASSERT_EQ(view->CreateView(IDD_JOURNAL, IDR_JOURNAL_MENU, host), 1);
  view->Move({0, 0, 1000, 620});
  pui::ProcessPendingEvents();
  ASSERT_NE(view->List(), nullptr);
  EXPECT_EQ(view->List()->ItemCount(), 4);
  EXPECT_TRUE(view->RouteCommand(ID_J_OFFENE));
  EXPECT_EQ(view->List()->ItemCount(), 2);
  EXPECT_TRUE(view->RouteCommand(ID_J_ALLE));
  pui::CommandState state;
  EXPECT_TRUE(view->RouteUpdate(ID_J_ALLE, state));
  EXPECT_TRUE(state.checked);
  pui::ProcessPendingEvents();
  std::filesystem::create_directories(VIEW_SCREENS_DIR);
  const std::string path = std::string(VIEW_SCREENS_DIR) + "/journal_view.png";
  pui::Snapshot(*view).SavePng(path);
  EXPECT_TRUE(std::filesystem::exists(path));
  view->CloseView();
  pui::ProcessPendingEvents();
}

}  // namespace
