// The progress pane of the status bar and its progress control.
#include "ui/progress_pane.h"

#include <memory>

CProgressPane::CProgressPane() : plat::ui::Button(plat::ui::ButtonType::kOwnerDraw) {}

void CProgressPane::CreateControl(bool smooth) {
  DestroyControl();
  const plat::ui::Rect client = ClientRect();
  auto bar = std::make_unique<plat::ui::ProgressBar>(smooth ? plat::ui::kProgressSmooth : 0u);
  bar->SetId(kControlId);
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
  control_ = nullptr;
}

void CProgressPane::OnDestroy() {
  // The bar's owner goes; a running progress ends with it.
  SetProgressTarget(nullptr);
  control_ = nullptr;
  plat::ui::Button::OnDestroy();
}

void CProgressStatusBar::SetPaneEdges(const std::vector<int>& right_edges) {
  edges_ = right_edges;
  SetPanes(edges_);
}

void CProgressStatusBar::CreateProgressPane(int pane) {
  if (pane < 0 || pane >= static_cast<int>(edges_.size())) return;
  const int left = pane == 0 ? 0 : edges_[pane - 1];
  const int delta = edges_[pane] < 0 ? 0 : left + 100 - edges_[pane];
  for (size_t i = pane; i < edges_.size(); ++i)
    if (edges_[i] >= 0) edges_[i] += delta;
  if (edges_[pane] < 0) edges_[pane] = left + 100;
  SetPanes(edges_);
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
  if (pane_) pane_->Move(PaneRect(pane_index_).Inflate(-1, -1));
}
