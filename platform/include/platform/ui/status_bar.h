// The status bar of the main window: panes by right edge or by width (one pane
// may take the room the others leave), the message pane with its idle text and
// command prompts, and indicator panes that show their text only while a lock
// key (Caps, Num, Scroll Lock) is on.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/window.h"

namespace plat::ui {

enum : unsigned { kLockCaps = 1, kLockNum = 2, kLockScroll = 4 };

// The lock keys that are on now (kLock* bits): from the keyboard's LEDs, else
// from the X server's indicators; 0 when neither can be read.
unsigned LockKeyState();
// Replaces where LockKeyState reads from (tests); an empty function restores it.
void SetLockKeySource(std::function<unsigned()> source);

class StatusBar : public Window {
 public:
  StatusBar();
  ~StatusBar() override;

  // Right edges of the panes (-1: to the end), as the status bar lays them out.
  void SetPanes(const std::vector<int>& right_edges);
  // Widths of the panes in pixels; a width of -1 takes the room the others
  // leave. The edges follow every change of the bar's size.
  void SetPaneWidths(const std::vector<int>& widths);
  int PaneCount() const { return static_cast<int>(edges_.size()); }
  void SetPaneText(int pane, std::string_view text);
  std::string PaneText(int pane) const;
  Rect PaneRect(int pane) const;
  // The width of the text in the bar's font.
  int TextWidth(std::string_view text) const;

  // The pane shows its text only while the lock key (one kLock* bit) is on;
  // the state is read again twice a second and by RefreshIndicators.
  void SetPaneIndicator(int pane, unsigned lock_key);
  bool PaneTextShown(int pane) const;
  void RefreshIndicators();

  // The message pane (pane 0) shows the idle text unless a message is shown.
  void SetIdleText(std::string_view text);
  const std::string& IdleText() const { return idle_; }
  // An empty message brings the idle text back.
  void ShowMessage(std::string_view text);

  void OnSize(int cx, int cy) override;

 private:
  void EdgesFromWidths();

  std::string idle_ = "Bereit";
  std::vector<int> edges_;
  std::vector<int> widths_;  // empty: the edges were given
  std::vector<std::string> texts_;
  std::vector<unsigned> indicators_;  // per pane, 0: a plain pane
  unsigned locks_ = 0;
};

}  // namespace plat::ui
