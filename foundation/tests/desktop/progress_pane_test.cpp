// The status-bar progress: the pane made for it, the bar created and removed by
// the outermost progress only, its steps, and the target gone with the pane.
#include <gtest/gtest.h>

#include <memory>

#include "core/progress.h"
#include "platform/ui/window.h"
#include "ui/progress_pane.h"

namespace {

class ProgressPaneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_ = std::make_unique<plat::ui::CustomWindow>();
    host_->Move({0, 0, 600, 40});
    bar_ = host_->Add(std::make_unique<CProgressStatusBar>(), {0, 0, 600, 24});
    bar_->SetPaneEdges({200, 250, -1});
    bar_->SetPaneText(1, "Bereit");
    bar_->CreateProgressPane(1);
  }
  void TearDown() override {
    SetProgressTarget(nullptr);
    host_.reset();
  }
  plat::ui::ProgressBar* Control() const { return bar_->Pane()->Control(); }
  std::unique_ptr<plat::ui::CustomWindow> host_;
  CProgressStatusBar* bar_ = nullptr;
};

TEST_F(ProgressPaneTest, PaneIsHundredWideWithoutTextAndHostsTheBar) {
  ASSERT_NE(bar_->Pane(), nullptr);
  EXPECT_EQ(bar_->PaneIndex(), 1);
  EXPECT_EQ(bar_->Pane()->Id(), CProgressPane::kId);
  EXPECT_EQ(bar_->PaneRect(1).right - bar_->PaneRect(0).right, 100);
  EXPECT_EQ(bar_->PaneRect(2).left, bar_->PaneRect(1).right + 2);
  EXPECT_EQ(bar_->PaneText(1), "");
  EXPECT_EQ(bar_->Pane()->Geometry(), bar_->PaneRect(1).Inflate(-1, -1));
  EXPECT_EQ(Control(), nullptr);

  ASSERT_EQ(BeginProgress(40, 0), 1);
  ASSERT_NE(Control(), nullptr);
  const plat::ui::Rect pane = bar_->Pane()->ClientRect();
  EXPECT_EQ(Control()->Id(), CProgressPane::kControlId);
  EXPECT_EQ(Control()->Geometry(), (plat::ui::Rect{20, 1, pane.right - 2, pane.bottom - 1}));
  EndProgress();
  EXPECT_EQ(Control(), nullptr);
}

TEST_F(ProgressPaneTest, NestedProgressKeepsTheOuterBar) {
  ASSERT_EQ(BeginProgress(40, 0), 1);
  plat::ui::ProgressBar* outer = Control();
  EXPECT_EQ(BeginProgress(10, 0), 0);  // a scan during a backup
  EXPECT_EQ(Control(), outer);
  const struct { int done, pos; } steps[] = {{0, 0}, {1, 0}, {2, 1}, {20, 10}, {39, 19}, {40, 20}};
  for (const auto& s : steps) {
    StepProgress(s.done);
    EXPECT_EQ(Control()->Pos(), s.pos) << s.done;
  }
  EndProgress();
  EXPECT_EQ(Control(), nullptr);
}

TEST_F(ProgressPaneTest, TotalZeroShowsNothing) {
  ASSERT_EQ(BeginProgress(0, 0), 1);
  StepProgress(0);
  StepProgress(5);
  EXPECT_EQ(Control()->Pos(), 0);
  EndProgress();
}

TEST_F(ProgressPaneTest, ResizeKeepsThePaneAndDestroyingItClearsTheTarget) {
  bar_->SetPaneEdges({150, 250, -1});
  bar_->Move({0, 0, 500, 24});
  bar_->OnSize(500, 24);
  EXPECT_EQ(bar_->Pane()->Geometry(), bar_->PaneRect(1).Inflate(-1, -1));
  ASSERT_EQ(BeginProgress(10, 0), 1);
  host_.reset();
  EXPECT_EQ(BeginProgress(10, 0), 0);
}

// A status bar with its progress pane in a window of its own.
std::unique_ptr<plat::ui::CustomWindow> HostWithPane() {
  auto host = std::make_unique<plat::ui::CustomWindow>();
  host->Move({0, 0, 600, 40});
  auto* bar = host->Add(std::make_unique<CProgressStatusBar>(), {0, 0, 600, 24});
  bar->SetPaneEdges({200, 250, -1});
  bar->CreateProgressPane(1);
  return host;
}

// The pane goes by its window's destructor alone (as when the main frame is
// deleted) or by being destroyed in its window; either way a later progress
// reaches no deleted pane, and a pane that took over as the target keeps it.
TEST_F(ProgressPaneTest, APaneThatGoesByAnyPathLeavesNoTargetBehind) {
  using Host = std::unique_ptr<plat::ui::CustomWindow>;
  const struct {
    const char* path;
    void (*destroy)(Host& host);
  } paths[] = {
      {"destructor", [](Host& host) { host.reset(); }},
      {"destroyed", [](Host& host) { host->DestroyChild(host->Children().front()); }},
  };
  for (const auto& p : paths) {
    Host first = HostWithPane();
    p.destroy(first);
    EXPECT_EQ(BeginProgress(10, 0), 0) << p.path;

    first = HostWithPane();
    Host second = HostWithPane();
    p.destroy(first);
    auto* taken = static_cast<CProgressStatusBar*>(second->Children().front());
    ASSERT_EQ(BeginProgress(10, 0), 1) << p.path;
    EXPECT_NE(taken->Pane()->Control(), nullptr) << p.path;
    EndProgress();
    second.reset();
  }
}

}  // namespace
