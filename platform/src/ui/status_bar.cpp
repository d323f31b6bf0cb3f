// The status bar: pane layout by edges or widths, the message pane with its
// idle text, and indicator panes that follow the lock keys.
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <numeric>

#include "canvas_state.h"
#include "platform/ui/status_bar.h"
#include "qt_glue.h"
#include "window_impl.h"

namespace plat::ui {
namespace {

// Lays out and paints a row of framed text panes. Panes are given by right edges or by widths;
// widths are turned into edges, again on each resize, and painting reads the result through
// PaneRect, PaneText and PaneTextShown. edges_, texts_ and indicators_ hold one entry per pane and
// must be resized together. A timer polls the lock keys once a pane has an indicator.
constexpr int kPaneGap = 2;
constexpr int kIndicatorPollMs = 500;

class StatusWidget : public QWidget {
 public:
  // Must be set before the first paint, which uses it without a test; the StatusBar constructor
  // does so.
  StatusBar* owner = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    Canvas c(PainterCanvasState(&p, rect(), 96));
    c.FillRect(owner->ClientRect(), SystemColor(SysColor::kButtonFace));
    c.SetTransparent(true);
    for (int i = 0; i < owner->PaneCount(); ++i) {
      const Rect r = owner->PaneRect(i);
      if (r.IsEmpty()) continue;
      c.FrameRect(r, SystemColor(SysColor::kButtonShadow));
      if (!owner->PaneTextShown(i)) continue;
      Rect t = r.Inflate(-3, 0);
      c.DrawText(owner->PaneText(i), t, kTextSingleLine | kTextVCenter | kTextNoPrefix);
    }
  }
};

}  // namespace

StatusBar::StatusBar() : Window(WindowKind::kStatusBar, new StatusWidget), edges_{-1}, texts_{idle_}, indicators_(1) {
  QWidget* w = impl().widget.data();
  static_cast<StatusWidget*>(w)->owner = this;
  w->setFixedHeight(w->fontMetrics().height() + 8);
  auto* timer = new QTimer(w);
  timer->setInterval(kIndicatorPollMs);
  // The bridge is the connection's context, so the lambda is not called once the bridge is gone.
  // The timer is not started here but by the first SetPaneIndicator.
  QObject::connect(timer, &QTimer::timeout, impl().bridge.get(), [this] { RefreshIndicators(); });
}

StatusBar::~StatusBar() = default;

void StatusBar::SetPanes(const std::vector<int>& right_edges) {
  // Without widths, EdgesFromWidths returns at once, so a later resize leaves the given edges
  // alone.
  widths_.clear();
  edges_ = right_edges.empty() ? std::vector<int>{-1} : right_edges;
  texts_.resize(edges_.size());
  indicators_.resize(edges_.size());
  Invalidate();
}

void StatusBar::SetPaneWidths(const std::vector<int>& widths) {
  widths_ = widths.empty() ? std::vector<int>{-1} : widths;
  edges_.resize(widths_.size());
  texts_.resize(widths_.size());
  indicators_.resize(widths_.size());
  EdgesFromWidths();
  Invalidate();
}

// A pane's width counts from the previous pane's right edge (the gap
// included); the stretching pane gets what the others leave.
void StatusBar::EdgesFromWidths() {
  if (widths_.empty()) return;
  const int fixed = std::accumulate(widths_.begin(), widths_.end(), 0, [](int sum, int w) { return sum + std::max(w, 0); });
  // In a client 400 wide, widths {-1, 60, 40} leave 400 - 2 - 100 = 298 for the first pane, and
  // the edges become 298, 358 and 398.
  const int rest = std::max(0, ClientRect().right - kPaneGap - fixed);
  int x = 0;
  for (std::size_t i = 0; i < widths_.size(); ++i) {
    x += widths_[i] < 0 ? rest : widths_[i];
    edges_[i] = x;
  }
}

void StatusBar::OnSize(int, int) {
  EdgesFromWidths();
  Invalidate();
}

void StatusBar::SetPaneText(int pane, std::string_view text) {
  if (pane < 0 || pane >= PaneCount()) return;
  texts_[static_cast<std::size_t>(pane)] = std::string(text);
  Invalidate();
}

std::string StatusBar::PaneText(int pane) const {
  return pane >= 0 && pane < PaneCount() ? texts_[static_cast<std::size_t>(pane)] : std::string();
}

Rect StatusBar::PaneRect(int pane) const {
  if (pane < 0 || pane >= PaneCount()) return {};
  const Rect client = ClientRect();
  const auto at = static_cast<std::size_t>(pane);
  // Starts one gap after the previous edge: edges 298 and 358 give a pane from 300 to 358. A
  // negative edge reaches to the client's right side.
  const int left = pane == 0 ? kPaneGap : std::min(edges_[at - 1], client.right) + kPaneGap;
  const int edge = edges_[at];
  const int right = edge < 0 ? client.right - kPaneGap : std::min(edge, client.right - kPaneGap);
  // A pane with no room left gets zero width instead of a negative one, and paintEvent skips it.
  return {left, 2, std::max(left, right), client.bottom - 1};
}

int StatusBar::TextWidth(std::string_view text) const {
  return impl().widget->fontMetrics().horizontalAdvance(ToQ(text));
}

void StatusBar::SetPaneIndicator(int pane, unsigned lock_key) {
  if (pane < 0 || pane >= PaneCount()) return;
  indicators_[static_cast<std::size_t>(pane)] = lock_key;
  // Reads the keys at once, so the pane is right before the first poll.
  locks_ = LockKeyState();
  if (auto* timer = impl().widget->findChild<QTimer*>(); timer && !timer->isActive()) timer->start();
  Invalidate();
}

bool StatusBar::PaneTextShown(int pane) const {
  if (pane < 0 || pane >= PaneCount()) return false;
  const unsigned key = indicators_[static_cast<std::size_t>(pane)];
  // Key 0 marks an ordinary pane, whose text shows whatever the lock keys are.
  return key == 0 || (locks_ & key) != 0;
}

void StatusBar::RefreshIndicators() {
  const unsigned now = LockKeyState();
  // Avoids a repaint on every tick while no lock key has changed.
  if (now == locks_) return;
  locks_ = now;
  Invalidate();
}

void StatusBar::SetIdleText(std::string_view text) {
  // Compared before idle_ changes: the new idle text replaces the old one on screen, but a message
  // being shown stays.
  const bool idle = PaneText(0) == idle_;
  idle_ = std::string(text);
  if (idle) SetPaneText(0, idle_);
}

void StatusBar::ShowMessage(std::string_view text) { SetPaneText(0, text.empty() ? std::string_view(idle_) : text); }

}  // namespace plat::ui
