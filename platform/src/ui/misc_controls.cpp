// Up-down, progress bar, scroll bar and tab control.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QScrollBar>
#include <QStyleOption>
#include <QStyleOptionProgressBar>

#include <functional>

#include "canvas_state.h"
#include "platform/ui/controls.h"
#include "qt_glue.h"
#include "tab_widget.h"
#include "window_impl.h"

namespace plat::ui {
namespace {

// Two arrow halves; a step toward the end (right or up) is -1, toward the start +1,
// as with the default range that runs from 100 down to 0.
class UpDownWidget : public QWidget {
 public:
  // Strong focus lets both a click and the Tab key bring the focus here, which the arrow keys
  // need.
  UpDownWidget(bool horizontal) : horizontal_(horizontal) { setFocusPolicy(Qt::StrongFocus); }
  std::function<void(int)> step;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QStyleOption opt;
    opt.initFrom(this);
    const QRect a = horizontal_ ? QRect(0, 0, width() / 2, height()) : QRect(0, 0, width(), height() / 2);
    // The second half takes the odd pixel: a width of 17 splits into 8 and 9.
    const QRect b = horizontal_ ? QRect(width() / 2, 0, width() - width() / 2, height())
                                : QRect(0, height() / 2, width(), height() - height() / 2);
    for (const QRect& r : {a, b}) {
      opt.rect = r;
      style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &opt, &p, this);
    }
    opt.rect = a;
    style()->drawPrimitive(horizontal_ ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowUp, &opt, &p, this);
    opt.rect = b;
    style()->drawPrimitive(horizontal_ ? QStyle::PE_IndicatorArrowRight : QStyle::PE_IndicatorArrowDown, &opt, &p, this);
  }
  void mousePressEvent(QMouseEvent* e) override {
    const QPoint p = e->position().toPoint();
    // Splits at the same pixel as the painting: at a width of 17, x = 7 is in the first half and x
    // = 8 in the second.
    const bool first = horizontal_ ? p.x() < width() / 2 : p.y() < height() / 2;
    // The up arrow (vertical) and the right arrow (horizontal) step toward the end.
    if (step) step(horizontal_ ? (first ? 1 : -1) : (first ? -1 : 1));
  }
  void keyPressEvent(QKeyEvent* e) override {
    // All four arrow keys work in either orientation. Other keys go to QWidget, which leaves them
    // to the parent.
    if (!step) return;
    switch (e->key()) {
      case Qt::Key_Left: case Qt::Key_Down: step(1); break;
      case Qt::Key_Right: case Qt::Key_Up: step(-1); break;
      default: QWidget::keyPressEvent(e);
    }
  }

 private:
  bool horizontal_;
};

// Without kProgressSmooth the bar fills in blocks with gaps, as the system's does.
class ProgressWidget : public QProgressBar {
 public:
  // Set by the ProgressBar constructor; while it is null the bar is painted in Qt's own way.
  Window* owner = nullptr;

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (!owner || (owner->Style() & kProgressSmooth)) {
      QProgressBar::paintEvent(e);
      return;
    }
    QPainter p(this);
    QStyleOptionProgressBar opt;
    initStyleOption(&opt);
    style()->drawControl(QStyle::CE_ProgressBarGroove, &opt, &p, this);
    const QRect inside = rect().adjusted(2, 2, -2, -2);
    const int span = maximum() - minimum();
    // An empty range would divide by zero below.
    if (span <= 0 || inside.width() <= 0) return;
    // An inside width of 196 at value 25 of 0 to 100 fills 49 pixels. The product is taken in long
    // long so that a large range can't overflow it. A value below the minimum gives nothing to
    // fill.
    const int filled = static_cast<int>(static_cast<long long>(inside.width()) * (value() - minimum()) / span);
    // An inside height of 16 gives blocks of 10, one every 12 pixels. With 49 pixels filled they
    // start at 0, 12, 24, 36 and 48, the last cut to 1 pixel.
    const int block = std::max(inside.height() * 2 / 3, 2), gap = 2;
    for (int x = 0; x < filled; x += block + gap)
      p.fillRect(QRect(inside.left() + x, inside.top(), std::min(block, filled - x), inside.height()), palette().highlight());
  }
};

// The cast is unchecked: pass only a TabControl, whose constructor creates the TabWidget.
TabWidget* TabsOf(const Window& w) { return static_cast<TabWidget*>(w.impl().widget.data()); }

}  // namespace

// The control keeps no position: each step goes to the parent as a kDeltaPos notification with
// delta +1 or -1, and the parent decides what to change.
UpDown::UpDown(std::uint32_t style) : Window(WindowKind::kUpDown, new UpDownWidget(style & kUpDownHorizontal)) {
  impl().style |= style;
  static_cast<UpDownWidget*>(impl().widget.data())->step = [this](int delta) {
    Notification n{Notify::kDeltaPos};
    n.delta = delta;
    NotifyParent(*this, n);
  };
}

ProgressBar::ProgressBar(std::uint32_t style) : Window(WindowKind::kProgress, new ProgressWidget) {
  impl().style |= style;
  auto* bar = static_cast<ProgressWidget*>(impl().widget.data());
  // The widget reads the style through its owner at each paint, so it needs this pointer to choose
  // between blocks and a smooth bar.
  bar->owner = this;
  bar->setTextVisible(false);
  bar->setRange(0, 100);
  bar->setValue(0);
}

void ProgressBar::SetRange(int low, int high) { static_cast<QProgressBar*>(impl().widget.data())->setRange(low, high); }
// QProgressBar ignores a value outside its range, so the range has to be set before a position
// that needs it.
void ProgressBar::SetPos(int pos) { static_cast<QProgressBar*>(impl().widget.data())->setValue(pos); }
int ProgressBar::Pos() const { return static_cast<QProgressBar*>(impl().widget.data())->value(); }

ScrollBar::ScrollBar(bool vertical) : Window(WindowKind::kScrollBar, new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal)) {
  auto* bar = static_cast<QScrollBar*>(impl().widget.data());
  QObject::connect(bar, &QScrollBar::actionTriggered, impl().bridge.get(), [this, bar](int action) {
    // Qt emits actionTriggered before it updates the value, so the new position is in
    // sliderPosition(); value() would still give the old one.
    if (action != QAbstractSlider::SliderNoAction && Parent()) Parent()->OnScroll(ScrollRequestOf(action), bar->sliderPosition());
  });
  // The end of a drag is reported separately, as kThumbPosition, so a parent can act on the final
  // position alone.
  QObject::connect(bar, &QScrollBar::sliderReleased, impl().bridge.get(), [this, bar] {
    if (Parent()) Parent()->OnScroll(ScrollRequest::kThumbPosition, bar->value());
  });
}

// The range counts the positions shown, max included, while Qt's maximum is the last start of a
// page: 0 to 99 with page 10 gives a maximum of 90, where 90 to 99 show. A page below 1 counts as
// 1, and a page larger than the range leaves min as the only position.
void ScrollBar::SetRange(int min, int max, int page) {
  auto* bar = static_cast<QScrollBar*>(impl().widget.data());
  bar->setRange(min, std::max(min, max - std::max(page, 1) + 1));
  bar->setPageStep(std::max(page, 1));
}
// Setting the value from code triggers no slider action, so the parent gets no OnScroll for it.
void ScrollBar::SetPos(int pos) { static_cast<QScrollBar*>(impl().widget.data())->setValue(pos); }
int ScrollBar::Pos() const { return static_cast<QScrollBar*>(impl().widget.data())->value(); }

TabWidget::TabWidget() {
  setFocusPolicy(Qt::NoFocus);
  setDrawBase(false);
  // Tabs keep their own widths instead of stretching to fill the bar.
  setExpanding(false);
}

void TabWidget::paintEvent(QPaintEvent* e) {
  // Either a painter or owner drawing replaces Qt's painting; with both set, the painter is the
  // one called, here and in DrawTab.
  if (!owner_draw && !painter) {
    QTabBar::paintEvent(e);
    return;
  }
  QStylePainter p(this);
  Canvas canvas(PainterCanvasState(&p, rect(), 96));
  if (painter) painter->EraseTabs(canvas, *owner);
  else owner->OnEraseBackground(canvas);
  // The selected tab last, so that its frame lies over its neighbours'.
  for (int i = 0; i < count(); ++i)
    if (i != currentIndex()) DrawTab(p, canvas, i);
  if (currentIndex() >= 0) DrawTab(p, canvas, currentIndex());
}

// The frame from the style, then the inside from the owner: the tab's rectangle
// within its frame (the selected tab stands higher than the others).
void TabWidget::DrawTab(QStylePainter& p, Canvas& canvas, int index) {
  QStyleOptionTab opt;
  initStyleOption(&opt, index);
  // Without its text the style draws the bare tab shape, leaving the label to the painter or
  // owner.
  opt.text.clear();
  p.drawControl(QStyle::CE_TabBarTabShape, opt);
  const bool selected = index == currentIndex();
  DrawItemInfo info;
  info.item = index;
  // For a tab of 60 by 24 at 0, 0 this gives 56 by 22 at 2, 2 when selected, else 56 by 19 at 2,
  // 4.
  info.rect = FromQRect(opt.rect.adjusted(2, selected ? 2 : 4, -2, selected ? 0 : -1));
  info.selected = selected;
  info.disabled = !isEnabled();
  // Canvas state changed while drawing one tab must not carry over to the next.
  canvas.Save();
  if (painter) painter->DrawTab(canvas, *owner, info);
  else owner->OnDrawItem(canvas, info);
  canvas.Restore();
}

void TabWidget::mousePressEvent(QMouseEvent* e) {
  const int idx = tabAt(e->position().toPoint());
  // The parent is asked while the old tab is still current; n.item is the tab pressed. On a veto
  // the press never reaches QTabBar, so the selection stays. A press on the current tab or beside
  // the tabs asks nothing.
  if (idx >= 0 && idx != currentIndex()) {
    Notification n{Notify::kTabChanging};
    n.item = idx;
    if (NotifyParent(*owner, n).veto) return;
  }
  QTabBar::mousePressEvent(e);
}

TabControl::TabControl(std::uint32_t style) : Window(WindowKind::kTabControl, new TabWidget) {
  impl().style |= style;
  TabWidget* tabs = TabsOf(*this);
  tabs->owner = this;
  tabs->owner_draw = style & kTabOwnerDraw;
  // Text set on the control itself has no place among the tabs and is dropped.
  impl().set_text = [](const std::string&) {};
  // Reports the change after it has happened, with the new index.
  QObject::connect(tabs, &QTabBar::currentChanged, impl().bridge.get(), [this](int index) {
    Notification n{Notify::kTabChanged};
    n.item = index;
    NotifyParent(*this, n);
  });
}

int TabControl::InsertTab(int index, std::string_view text) {
  // The first tab inserted becomes current, which would otherwise reach the parent as kTabChanged.
  // A negative index appends.
  QSignalBlocker block(impl().widget);
  return TabsOf(*this)->insertTab(index < 0 ? Count() : index, ToQ(text));
}

int TabControl::Count() const { return TabsOf(*this)->count(); }
std::string TabControl::TabText(int index) const { return FromQ(TabsOf(*this)->tabText(index)); }
// -1 while there are no tabs.
int TabControl::Selection() const { return TabsOf(*this)->currentIndex(); }

void TabControl::SetSelection(int index) {
  // A selection made from code is silent: no kTabChanged because of the blocker, and no
  // kTabChanging because only a mouse press sends it.
  QSignalBlocker block(impl().widget);
  TabsOf(*this)->setCurrentIndex(index);
}

Rect TabControl::TabRect(int index) const { return FromQRect(TabsOf(*this)->tabRect(index)); }

void TabControl::SetOwnerDraw(bool owner_draw) {
  TabsOf(*this)->owner_draw = owner_draw;
  if (owner_draw) impl().style |= kTabOwnerDraw;
  Invalidate();
}

}  // namespace plat::ui
