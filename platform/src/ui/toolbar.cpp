// The toolbar band: images from an image list, labels under them, split
// drop-down buttons, check state and tooltips, drawn by the layer itself.
// A disabled button's picture is greyed by the desktop style, as every other
// toolbar on the desktop shows it.
#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>

#include "canvas_state.h"
#include "image_data.h"
#include "platform/ui/main_window.h"
#include "qt_glue.h"
#include "window_impl.h"

namespace plat::ui {

// Lays out and paints a row of toolbar buttons and turns clicks on them into commands for the
// parent window. Toolbar owns the State, and its ToolbarWidget works on the same State through a
// plain pointer. Changes to buttons, images or widths go through Relayout, which rebuilds the
// rectangles that painting and hit testing use; changes to flags only repaint. A command of 0
// marks a separator, which is drawn but never hit.
constexpr int kArrowWidth = 12;
constexpr int kSeparatorWidth = 8;

// enabled, checked and rects run parallel to buttons: the same index means the same button in all
// four, so they must grow together. pressed and hovered are such indexes too, with -1 for none.
struct Toolbar::State {
  ImageList images;
  std::vector<ToolbarButton> buttons;
  std::vector<bool> enabled, checked;
  std::vector<Rect> rects;
  int min_width = 0, max_width = 1000;
  int pressed = -1;
  int hovered = -1;

  // Finds the first match only, so of two buttons with the same command the second cannot be
  // reached by command.
  int IndexOf(int command) const {
    for (std::size_t i = 0; i < buttons.size(); ++i)
      if (buttons[i].command == command) return static_cast<int>(i);
    return -1;
  }
};

namespace {

// The picture of a disabled button: the list's image greyed by the style.
QPixmap DisabledPicture(const ImageList& images, int index) {
  // The index must lie within the list; paintEvent checks that before calling.
  QStyleOption option;
  option.palette = QApplication::palette();
  const QPixmap normal = QPixmap::fromImage(ImageOf(images.At(index)));
  return QApplication::style()->generatedIconPixmap(QIcon::Disabled, normal, &option);
}

class ToolbarWidget : public QWidget {
 public:
  Toolbar* owner = nullptr;
  Toolbar::State* state = nullptr;

  void Relayout() {
    const QFontMetrics fm(font());
    const Size img = state->images.ImageSize();
    // A single label is enough to give every button the label row, which keeps the band at one
    // height.
    const bool labels = std::any_of(state->buttons.begin(), state->buttons.end(), [](auto& b) { return !b.label.empty(); });
    // With images 16 high and no labels, h is 16 + 8 = 24 and the widget becomes 28 high, with 2
    // pixels above and below the buttons.
    const int h = std::max(img.cy, 16) + 8 + (labels ? fm.height() + 2 : 0);
    state->rects.clear();
    int x = 2;
    for (const ToolbarButton& b : state->buttons) {
      int w = kSeparatorWidth;
      if (b.command != 0) {
        // The wider of image and label decides. An image of 16 and a label of 50 give max(24, 58)
        // = 58, which the default limits leave alone. The arrow strip is added after the limits,
        // so a drop-down button becomes 70 wide.
        w = std::max(img.cx + 8, fm.horizontalAdvance(ToQ(b.label)) + 8);
        w = std::clamp(w, std::max(state->min_width, 1), std::max(state->max_width, state->min_width));
        if (b.drop_down) w += kArrowWidth;
      }
      state->rects.push_back(Rect::FromSize(x, 2, w, h));
      x += w;
    }
    setMinimumHeight(h + 4);
    setFixedHeight(h + 4);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The canvas draws through the same painter p that is used directly for the greyed pictures,
    // so both land on one surface in order.
    Canvas c(PainterCanvasState(&p, rect(), 96));
    c.FillRect(owner->ClientRect(), SystemColor(SysColor::kButtonFace));
    const QFontMetrics fm(font());
    for (std::size_t i = 0; i < state->buttons.size(); ++i) {
      const ToolbarButton& b = state->buttons[i];
      const Rect r = state->rects[i];
      if (b.command == 0) {
        c.FillRect({r.left + 3, r.top + 2, r.left + 4, r.bottom - 2}, SystemColor(SysColor::kButtonShadow));
        continue;
      }
      // A checked button looks like one held down: framed, with its picture moved by one pixel.
      const bool down = state->pressed == static_cast<int>(i) || state->checked[i];
      if (down) c.FrameRect(r, SystemColor(SysColor::kButtonShadow));
      // Picture and label are centred in the part left of the arrow. For a drop-down button from 2
      // to 72, body is 60 and a 16 wide image starts at 2 + (58 - 16) / 2 = 23.
      const int body = b.drop_down ? r.right - kArrowWidth : r.right;
      const Size img = state->images.ImageSize();
      const int ix = r.left + (body - r.left - img.cx) / 2 + (down ? 1 : 0);
      const int iy = r.top + 4 + (down ? 1 : 0);
      if (state->enabled[i])
        c.DrawListImage(state->images, b.image, ix, iy);
      else if (b.image >= 0 && b.image < state->images.Count())
        p.drawPixmap(ix, iy, DisabledPicture(state->images, b.image));
      c.SetTextColor(state->enabled[i] ? SystemColor(SysColor::kWindowText) : SystemColor(SysColor::kGrayText));
      c.SetTransparent(true);
      Rect label{r.left, r.top + 4 + img.cy + 2, body, r.bottom};
      c.DrawText(b.label, label, kTextCenter | kTextSingleLine | kTextNoPrefix);
      if (b.drop_down) {
        const int ax = body + kArrowWidth / 2, ay = r.top + 4 + img.cy / 2;
        // Three rows, 5, 3 and 1 pixels wide, form the arrow pointing down.
        for (int k = 0; k < 3; ++k) c.FillRect({ax - 2 + k, ay + k, ax + 3 - k, ay + k + 1}, 0);
      }
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    const int i = Hit(e->position().toPoint());
    if (i < 0 || !state->enabled[static_cast<std::size_t>(i)]) return;
    const ToolbarButton& b = state->buttons[static_cast<std::size_t>(i)];
    const Rect r = state->rects[static_cast<std::size_t>(i)];
    // The arrow strip reports at once on the press, with the button's rectangle. It returns before
    // pressed is set, so the later release sends no command.
    if (b.drop_down && e->position().toPoint().x() >= r.right - kArrowWidth) {
      Notification n{Notify::kDropDown};
      n.item = b.command;
      n.rect = r;
      NotifyParent(*owner, n);
      return;
    }
    state->pressed = i;
    update();
  }
  // The button under the mouse shows its command's prompt in the main window's status bar.
  void mouseMoveEvent(QMouseEvent* e) override {
    // Hit ignores the enabled flag, so disabled buttons show their prompt too. Moves within the
    // same button stop here, and leaving the buttons asks for prompt 0.
    const int i = Hit(e->position().toPoint());
    if (i == state->hovered) return;
    state->hovered = i;
    ShowPrompt(i < 0 ? 0 : state->buttons[static_cast<std::size_t>(i)].command);
  }
  void leaveEvent(QEvent*) override {
    if (!state || state->hovered < 0) return;  // no state: the toolbar is gone, its widget goes later
    state->hovered = -1;
    ShowPrompt(0);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    // The index is taken and cleared before the command goes out, so the button is no longer held
    // while the command runs. Letting go anywhere but on the pressed button cancels the click.
    const int i = state->pressed;
    state->pressed = -1;
    update();
    if (i >= 0 && Hit(e->position().toPoint()) == i && owner->Parent())
      DeliverCommand(*owner->Parent(), state->buttons[static_cast<std::size_t>(i)].command);
  }
  bool event(QEvent* e) override {
    if (e->type() == QEvent::ToolTip) {
      auto* h = static_cast<QHelpEvent*>(e);
      const int i = Hit(h->pos());
      if (i >= 0 && !state->buttons[static_cast<std::size_t>(i)].tooltip.empty())
        QToolTip::showText(h->globalPos(), ToQ(state->buttons[static_cast<std::size_t>(i)].tooltip), this);
      else
        QToolTip::hideText();
      // The event counts as handled even without a tooltip, so the base class does not see it.
      return true;
    }
    return QWidget::event(e);
  }

 private:
  void ShowPrompt(int command) const {
    // With no parent, or one that is not a main window, the cast gives null and no prompt is
    // shown.
    if (auto* main = dynamic_cast<MainWindow*>(owner->Parent())) main->ShowCommandPrompt(command);
  }
  int Hit(const QPoint& p) const {
    for (std::size_t i = 0; i < state->rects.size(); ++i)
      if (state->buttons[i].command != 0 && state->rects[i].Contains({p.x(), p.y()})) return static_cast<int>(i);
    return -1;
  }
};

// The unchecked cast holds because the constructor always puts a ToolbarWidget behind a Toolbar.
ToolbarWidget* WidgetOf(const Toolbar& t) { return static_cast<ToolbarWidget*>(t.impl().widget.data()); }

}  // namespace

// The base class receives the widget before state_ exists, so the pointers are set in the body,
// and Relayout comes last because it reads the state. Without mouse tracking, moves would arrive
// only while a button is held and hovering would show no prompt.
Toolbar::Toolbar() : Window(WindowKind::kCustom, new ToolbarWidget), state_(std::make_unique<State>()) {
  WidgetOf(*this)->owner = this;
  WidgetOf(*this)->state = state_.get();
  WidgetOf(*this)->setMouseTracking(true);
  WidgetOf(*this)->Relayout();
}

Toolbar::~Toolbar() {
  // state_ is freed right after this body, so the widget's pointers are cleared first; leaveEvent
  // tests for that.
  WidgetOf(*this)->state = nullptr;
  WidgetOf(*this)->owner = nullptr;
}

void Toolbar::SetImages(const ImageList& images) {
  state_->images = images;
  WidgetOf(*this)->Relayout();
}

// The three lists grow together before Relayout adds the matching rectangle. A new button starts
// enabled and unchecked.
void Toolbar::AddButton(const ToolbarButton& button) {
  state_->buttons.push_back(button);
  state_->enabled.push_back(true);
  state_->checked.push_back(false);
  WidgetOf(*this)->Relayout();
}

void Toolbar::SetButtonWidth(int min, int max) {
  state_->min_width = min;
  state_->max_width = max;
  WidgetOf(*this)->Relayout();
}

// An unknown command or an unchanged value causes no repaint. The flag does not affect any size,
// so no new layout is needed.
void Toolbar::SetChecked(int command, bool checked) {
  const int i = state_->IndexOf(command);
  if (i < 0 || state_->checked[static_cast<std::size_t>(i)] == checked) return;
  state_->checked[static_cast<std::size_t>(i)] = checked;
  Invalidate();
}

void Toolbar::SetEnabled(int command, bool enabled) {
  const int i = state_->IndexOf(command);
  if (i < 0 || state_->enabled[static_cast<std::size_t>(i)] == enabled) return;
  state_->enabled[static_cast<std::size_t>(i)] = enabled;
  Invalidate();
}

bool Toolbar::IsChecked(int command) const {
  const int i = state_->IndexOf(command);
  return i >= 0 && state_->checked[static_cast<std::size_t>(i)];
}

// An unknown command counts as not enabled.
bool Toolbar::IsEnabled(int command) const {
  const int i = state_->IndexOf(command);
  return i >= 0 && state_->enabled[static_cast<std::size_t>(i)];
}

// The rectangle is in the widget's coordinates and includes the arrow strip; an unknown command
// gives a default Rect.
Rect Toolbar::ButtonRect(int command) const {
  const int i = state_->IndexOf(command);
  return i < 0 ? Rect{} : state_->rects[static_cast<std::size_t>(i)];
}

int Toolbar::ButtonCount() const { return static_cast<int>(state_->buttons.size()); }

// 0 stands both for a separator and for an index out of range.
int Toolbar::ButtonCommand(int index) const {
  return index >= 0 && index < ButtonCount() ? state_->buttons[static_cast<std::size_t>(index)].command : 0;
}

}  // namespace plat::ui
