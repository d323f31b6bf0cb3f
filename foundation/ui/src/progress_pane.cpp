// The progress pane of the status bar and its progress control.
#include "ui/progress_pane.h"

#include <algorithm>
#include <memory>
#include <string>

#include "ui/theme.h"

namespace {

// Lays out a status bar's panes and places a progress bar inside one of them. The bar works either
// with right edges from SetPaneEdges or with widths from SetIndicators; an empty widths_ means
// edges, and CreateProgressPane makes room accordingly. MakePaneControl then puts a CProgressPane
// over the pane and registers it as the progress target, a role it gives up when destroyed. The
// control inside that pane comes from a separate call to CreateControl.
std::string DefaultPaneText(int id) {
  switch (id) {
    case CProgressStatusBar::kProgressPaneId: return "X";
    case CProgressStatusBar::kCapsLockId: return "UF";
    case CProgressStatusBar::kNumLockId: return "NUM";
    case CProgressStatusBar::kScrollLockId: return "RF";
    default: return {};
  }
}

unsigned LockKeyOf(int id) {
  switch (id) {
    case CProgressStatusBar::kCapsLockId: return plat::ui::kLockCaps;
    case CProgressStatusBar::kNumLockId: return plat::ui::kLockNum;
    case CProgressStatusBar::kScrollLockId: return plat::ui::kLockScroll;
    default: return 0;
  }
}

}  // namespace

CProgressPane::CProgressPane() : plat::ui::Button(plat::ui::ButtonType::kOwnerDraw) {}

void CProgressPane::CreateControl(bool smooth) {
  // An earlier bar is removed first, so repeated calls leave one control.
  DestroyControl();
  const plat::ui::Rect client = ClientRect();
  auto bar = std::make_unique<plat::ui::ProgressBar>(smooth ? plat::ui::kProgressSmooth : 0u);
  bar->SetId(kControlId);
  // The window takes ownership of the bar, and control_ is a plain pointer to it. A client area of
  // 0, 0, 100, 20 gives the bar 20, 1, 98, 19.
  control_ = Add(std::move(bar), {client.left + 20, client.top + 1, client.right - 2, client.bottom - 1});
  control_->SetRange(0, 20);
  control_->SetPos(0);
  control_->Show(true);
}

void CProgressPane::SetPosition(int position) {
  if (control_) control_->SetPos(position);
}

void CProgressPane::DestroyControl() {
  if (!control_) return;
  DestroyChild(control_);
  // With the pointer cleared, a later SetPosition does nothing instead of reaching a destroyed
  // bar.
  control_ = nullptr;
}

void CProgressPane::OnDestroy() {
  // The bar's owner goes; a running progress ends with it. A pane of another
  // status bar that took over as the target keeps it.
  ReleaseProgressTarget(this);
  control_ = nullptr;
  plat::ui::Button::OnDestroy();
}

void CProgressStatusBar::SetPaneEdges(const std::vector<int>& right_edges) {
  edges_ = right_edges;
  widths_.clear();
  SetPanes(edges_);
}

void CProgressStatusBar::SetIndicators(const std::vector<int>& ids) {
  ids_ = ids;
  widths_.clear();
  std::vector<std::string> texts;
  for (int id : ids_) {
    std::string text = id == kMessagePane ? IdleText() : ui::ResourceModule().LoadString(id);
    // The resource string comes first, then the built-in text. An unknown id without either keeps
    // an empty text and a width of 10.
    if (text.empty()) text = DefaultPaneText(id);
    // The message pane is entered as -1 instead of a measured width; a text 22 wide gives its pane
    // 32.
    widths_.push_back(id == kMessagePane ? -1 : TextWidth(text) + 10);
    texts.push_back(std::move(text));
  }
  SetPaneWidths(widths_);
  for (std::size_t i = 0; i < ids_.size(); ++i) {
    SetPaneText(static_cast<int>(i), texts[i]);
    if (const unsigned key = LockKeyOf(ids_[i])) SetPaneIndicator(static_cast<int>(i), key);
  }
}

int CProgressStatusBar::PaneIndexOf(int id) const {
  const auto it = std::find(ids_.begin(), ids_.end(), id);
  return it == ids_.end() ? -1 : static_cast<int>(it - ids_.begin());
}

void CProgressStatusBar::CreateProgressPane(int pane) {
  if (!widths_.empty()) {
    if (pane < 0 || pane >= static_cast<int>(widths_.size())) return;
    widths_[static_cast<std::size_t>(pane)] = 100;
    SetPaneWidths(widths_);
    MakePaneControl(pane);
    return;
  }
  if (pane < 0 || pane >= static_cast<int>(edges_.size())) return;
  const int left = pane == 0 ? 0 : edges_[pane - 1];
  // The pane becomes 100 wide and those after it move along. Edges 50, 120, 200 with pane 1 give
  // left 50 and delta 30, hence 50, 150, 230.
  const int delta = edges_[pane] < 0 ? 0 : left + 100 - edges_[pane];
  for (size_t i = pane; i < edges_.size(); ++i)
    if (edges_[i] >= 0) edges_[i] += delta;
  // A negative edge has no width to correct, so delta was 0 and the edge is set here: edges 200,
  // -1 with pane 1 become 200, 300. Done after the loop, it is not shifted as well.
  if (edges_[pane] < 0) edges_[pane] = left + 100;
  SetPanes(edges_);
  MakePaneControl(pane);
}

void CProgressStatusBar::MakePaneControl(int pane) {
  SetPaneText(pane, "");
  pane_index_ = pane;
  auto control = std::make_unique<CProgressPane>();
  control->SetId(CProgressPane::kId);
  pane_ = Add(std::move(control), PaneRect(pane).Inflate(-1, -1));
  pane_->Show(true);
  SetProgressTarget(pane_);
}

void CProgressStatusBar::OnSize(int cx, int cy) {
  plat::ui::StatusBar::OnSize(cx, cy);
  // The control does not follow its pane by itself, so its place is taken again from the
  // remembered index after the base class has handled the new size.
  if (pane_) pane_->Move(PaneRect(pane_index_).Inflate(-1, -1));
}
