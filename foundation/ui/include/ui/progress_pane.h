// The status bar of the main window with its progress pane: the pane control
// hosts the one 20-step progress bar that record scans and backups drive
// through core/progress.h while a progress runs.
#pragma once

#include <vector>

#include "core/progress.h"
#include "platform/ui/controls.h"
#include "platform/ui/main_window.h"

class CProgressPane : public plat::ui::Button, public IProgressTarget {
 public:
  static constexpr int kId = 1002;
  static constexpr int kControlId = 126;

  CProgressPane();
  plat::ui::ProgressBar* Control() const { return control_; }

  // The progress control from 20 pixels in to 2 pixels before the right edge,
  // 1 pixel inside top and bottom, range 0..20 at position 0.
  void CreateControl(bool smooth) override;
  void SetPosition(int position) override;
  void DestroyControl() override;
  void OnDestroy() override;

 private:
  plat::ui::ProgressBar* control_ = nullptr;
};

class CProgressStatusBar : public plat::ui::StatusBar {
 public:
  static constexpr int kMessagePane = 0;
  static constexpr int kProgressPaneId = 59142;
  static constexpr int kCapsLockId = 59137, kNumLockId = 59138, kScrollLockId = 59139;

  // Right edges of the panes (-1: to the end).
  void SetPaneEdges(const std::vector<int>& right_edges);
  // The panes by their ids, in order: kMessagePane takes the room the others
  // leave and shows the idle text; every other pane is as wide as its text,
  // the string with its id in the resource module ("X", "UF", "NUM", "RF"
  // when the module has none); the lock-key panes show it while the key is on.
  void SetIndicators(const std::vector<int>& ids);
  // The index of the pane with the id, -1 when there is none.
  int PaneIndexOf(int id) const;
  // Gives the pane a width of 100 without text, creates the pane control in it
  // and makes it the process-wide progress target.
  void CreateProgressPane(int pane);
  CProgressPane* Pane() const { return pane_; }
  int PaneIndex() const { return pane_index_; }

  // Keeps the pane control in the pane, one pixel inside on each side.
  void OnSize(int cx, int cy) override;

 private:
  void MakePaneControl(int pane);

  std::vector<int> edges_;
  std::vector<int> ids_;
  std::vector<int> widths_;  // set by SetIndicators
  CProgressPane* pane_ = nullptr;
  int pane_index_ = -1;
};
