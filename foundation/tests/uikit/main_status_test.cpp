// The program's status bar in the main window: message pane, the progress
// pane driven by BeginProgress/StepProgress/EndProgress, and the Caps, Num and
// Scroll Lock panes showing their text while the key is on.
#include <gtest/gtest.h>

#include <memory>

#include "core/progress.h"
#include "platform/ui/main_window.h"
#include "platform/ui/snapshot.h"
#include "ui/progress_pane.h"
#include "uikit_test_env.h"

namespace {

TEST(MainStatusBar, ProgressAndLockPanesInTheMainWindow) {
  plat::ui::SetLockKeySource([] { return plat::ui::kLockCaps | plat::ui::kLockNum | plat::ui::kLockScroll; });
  plat::ui::MainWindow main;
  main.Move({0, 0, 640, 200});
  auto own = std::make_unique<CProgressStatusBar>();
  own->SetIndicators({CProgressStatusBar::kMessagePane, CProgressStatusBar::kProgressPaneId, CProgressStatusBar::kCapsLockId,
                      CProgressStatusBar::kNumLockId, CProgressStatusBar::kScrollLockId});
  auto* bar = static_cast<CProgressStatusBar*>(main.SetStatusBar(std::move(own)));
  bar->CreateProgressPane(bar->PaneIndexOf(CProgressStatusBar::kProgressPaneId));
  main.Show(true);
  ASSERT_EQ(bar->PaneIndex(), 1);
  EXPECT_EQ(bar->PaneText(0), "Bereit");
  EXPECT_EQ(bar->PaneText(3), "NUM");
  EXPECT_EQ(bar->PaneRect(4).right, bar->ClientRect().right - 2);  // the lock panes sit at the right end
  EXPECT_EQ(bar->PaneRect(1).right - bar->PaneRect(0).right, 100);
  for (int pane = 2; pane <= 4; ++pane) {
    EXPECT_TRUE(bar->PaneTextShown(pane)) << pane;
    EXPECT_GE(bar->PaneRect(pane).Width(), bar->TextWidth(bar->PaneText(pane)) + 6) << pane;
  }

  ASSERT_EQ(BeginProgress(40, 0), 1);
  StepProgress(20);
  ASSERT_NE(bar->Pane()->Control(), nullptr);
  EXPECT_EQ(bar->Pane()->Control()->Pos(), 10);
  EXPECT_EQ(bar->Pane()->Geometry(), bar->PaneRect(1).Inflate(-1, -1));
  uikit_test::SaveScreen(plat::ui::Snapshot(main), "main_window_status.png");
  EndProgress();
  EXPECT_EQ(bar->Pane()->Control(), nullptr);

  plat::ui::SetLockKeySource([] { return 0u; });
  bar->RefreshIndicators();
  EXPECT_FALSE(bar->PaneTextShown(3));
  plat::ui::SetLockKeySource(nullptr);
}

}  // namespace
