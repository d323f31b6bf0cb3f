// Buttons, static controls and edits on Qt widgets.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "image_data.h"
#include "platform/ui/controls.h"
#include "qt_glue.h"
#include "window_impl.h"

namespace plat::ui {
namespace {

// Check boxes and radio buttons that only change state by themselves when
// "auto", and that take clicks on their whole area.
class CheckWidget : public QCheckBox {
 public:
  explicit CheckWidget(bool automatic) : automatic_(automatic) {}
  void nextCheckState() override {
    if (automatic_) QCheckBox::nextCheckState();
  }
  bool hitButton(const QPoint& p) const override { return rect().contains(p); }

 private:
  bool automatic_;
};

class RadioWidget : public QRadioButton {
 public:
  explicit RadioWidget(bool automatic) : automatic_(automatic) { setAutoExclusive(false); }
  // The button group also calls this to clear the previously checked button.
  void nextCheckState() override {
    if (automatic_) QRadioButton::nextCheckState();
  }
  bool hitButton(const QPoint& p) const override { return rect().contains(p); }

 private:
  bool automatic_;
};

QWidget* MakeButtonWidget(ButtonType t) {
  switch (t) {
    case ButtonType::kCheckBox: return new CheckWidget(false);
    case ButtonType::kAutoCheckBox: return new CheckWidget(true);
    case ButtonType::kThreeState: {
      auto* c = new CheckWidget(false);
      c->setTristate(true);
      return c;
    }
    case ButtonType::kAutoThreeState: {
      auto* c = new CheckWidget(true);
      c->setTristate(true);
      return c;
    }
    case ButtonType::kRadio: return new RadioWidget(false);
    case ButtonType::kAutoRadio: return new RadioWidget(true);
    case ButtonType::kGroupBox: return new QGroupBox;
    default: {
      auto* b = new QPushButton;
      b->setAutoDefault(false);
      return b;
    }
  }
}

}  // namespace

Button::Button(ButtonType type) : Window(WindowKind::kButton, MakeButtonWidget(type)), type_(type) {
  QWidget* w = impl().widget;
  impl().owner_draw = type == ButtonType::kOwnerDraw;
  if (auto* box = qobject_cast<QGroupBox*>(w)) {
    impl().set_text = [box](const std::string& s) { box->setTitle(ToQ(s)); };
    return;
  }
  auto* b = static_cast<QAbstractButton*>(w);
  impl().set_text = [b](const std::string& s) { b->setText(ToQ(s)); };
  QObject::connect(b, &QAbstractButton::clicked, impl().bridge.get(), [this] { NotifyParent(*this, {Notify::kClicked}); });
}

int Button::Check() const {
  QWidget* w = impl().widget;
  if (auto* c = qobject_cast<QCheckBox*>(w)) {
    switch (c->checkState()) {
      case Qt::Checked: return kChecked;
      case Qt::PartiallyChecked: return kIndeterminate;
      default: return kUnchecked;
    }
  }
  if (auto* r = qobject_cast<QRadioButton*>(w)) return r->isChecked() ? kChecked : kUnchecked;
  return kUnchecked;
}

void Button::SetCheck(int state) {
  QWidget* w = impl().widget;
  if (auto* c = qobject_cast<QCheckBox*>(w))
    c->setCheckState(state == kChecked ? Qt::Checked : state == kIndeterminate ? Qt::PartiallyChecked : Qt::Unchecked);
  else if (auto* r = qobject_cast<QRadioButton*>(w))
    r->setChecked(state == kChecked);
}

bool Button::IsPressed() const {
  auto* b = qobject_cast<QAbstractButton*>(impl().widget);
  return b && b->isDown();
}

void Button::SetDefault(bool is_default) {
  if (auto* b = qobject_cast<QPushButton*>(impl().widget)) b->setDefault(is_default);
}

namespace {

// Text and picture statics read their styles when used: kStyleBorder draws a
// thin black line around them, kStaticNotify tells the parent clicks.
class StaticLabel : public QLabel {
 public:
  Window* owner = nullptr;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QLabel::paintEvent(e);
    if (!owner || !(owner->Style() & kStyleBorder)) return;
    QPainter p(this);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    QLabel::mouseReleaseEvent(e);
    if (Notifies(e)) NotifyParent(*owner, {Notify::kClicked});
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    QLabel::mouseDoubleClickEvent(e);
    if (Notifies(e)) NotifyParent(*owner, {Notify::kDoubleClicked});
  }

 private:
  bool Notifies(const QMouseEvent* e) const {
    return owner && (owner->Style() & kStaticNotify) && e->button() == Qt::LeftButton;
  }
};

QWidget* MakeStaticWidget(StaticType t) {
  if (t == StaticType::kFrame) {
    auto* f = new QFrame;
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    return f;
  }
  auto* l = new StaticLabel;
  if (t == StaticType::kText) {
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  return l;
}

}  // namespace

Static::Static(StaticType type) : Window(WindowKind::kStatic, MakeStaticWidget(type)), type_(type) {
  if (auto* label = dynamic_cast<StaticLabel*>(impl().widget.data())) label->owner = this;
  if (auto* l = qobject_cast<QLabel*>(impl().widget); l && type == StaticType::kText) {
    impl().set_text = [this, l](const std::string& s) {
      l->setText(StripMnemonic(ToQ(s)));
      if (Style() & kStaticCenter) l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      if (Style() & kStaticRight) l->setAlignment(Qt::AlignRight | Qt::AlignTop);
      if (Style() & kStaticSunken) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    };
  }
}

void Static::SetImage(const Image& image) {
  if (auto* l = qobject_cast<QLabel*>(impl().widget)) l->setPixmap(QPixmap::fromImage(ImageOf(image)));
}

namespace {

// A multi-line edit without "want return" hands Enter to its dialog, as the
// system's edits do; Ctrl+Enter still breaks the line. A held Enter's repeats
// do neither: they come from a press the dialog may never have seen.
class ReturnToDialog : public QObject {
 public:
  ReturnToDialog(Window* edit, QObject* parent) : QObject(parent), edit_(edit) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || (edit_->Style() & kEditWantReturn)) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || k->modifiers() != Qt::NoModifier) return false;
    if (k->isAutoRepeat()) return true;
    for (Window* w = edit_->Parent(); w; w = w->Parent())
      if (w->OnKeyDown(kKeyReturn, 0)) return true;
    return false;
  }

 private:
  Window* edit_;
};

// Tab in a multi-line edit moves to the next control (the edit is set to let it);
// Ctrl+Tab types the tab character instead.
class CtrlTabTypesTab : public QObject {
 public:
  explicit CtrlTabTypesTab(QPlainTextEdit* edit) : QObject(edit), edit_(edit) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() != Qt::Key_Tab || k->modifiers() != Qt::ControlModifier) return false;
    if (!edit_->isReadOnly()) edit_->insertPlainText("\t");
    return true;
  }

 private:
  QPlainTextEdit* edit_;
};

// As the system's multi-line edits: a scroll bar only with its style (and then
// always shown); lines wrap at the right edge unless the edit scrolls sideways.
void ApplyMultiLineScrolling(QPlainTextEdit* te, std::uint32_t style) {
  te->setVerticalScrollBarPolicy(style & kStyleVScroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  te->setHorizontalScrollBarPolicy(style & kStyleHScroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  const bool sideways = style & (kStyleHScroll | kEditAutoHScroll);
  te->setLineWrapMode(sideways ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

QWidget* MakeEditWidget(std::uint32_t style) {
  if (!(style & kEditMultiLine)) return new QLineEdit;
  auto* te = new QPlainTextEdit;
  te->setTabChangesFocus(true);
  te->installEventFilter(new CtrlTabTypesTab(te));
  return te;
}

}  // namespace

Edit::Edit(std::uint32_t style) : Window(WindowKind::kEdit, MakeEditWidget(style)) {
  impl().style |= style;
  QWidget* w = impl().widget;
  if (auto* le = qobject_cast<QLineEdit*>(w)) {
    impl().get_text = [le] { return FromQ(le->text()); };
    impl().set_text = [le](const std::string& s) { le->setText(ToQ(s)); };
    QObject::connect(le, &QLineEdit::textChanged, impl().bridge.get(), [this] { NotifyParent(*this, {Notify::kEditChange}); });
  } else if (auto* te = qobject_cast<QPlainTextEdit*>(w)) {
    impl().get_text = [te] { return FromQ(te->toPlainText()); };
    impl().set_text = [te](const std::string& s) { te->setPlainText(ToQ(s)); };
    impl().Watch(te->viewport());
    te->installEventFilter(new ReturnToDialog(this, te));
    QObject::connect(te, &QPlainTextEdit::textChanged, impl().bridge.get(), [this] { NotifyParent(*this, {Notify::kEditChange}); });
  }
  ApplyStyle(style);
  impl().adopt_style = [this] { ApplyStyle(Style()); };
}

void Edit::ApplyStyle(std::uint32_t style) {
  impl().style |= style;
  if (auto* le = qobject_cast<QLineEdit*>(impl().widget)) {
    if (style & kEditPassword) le->setEchoMode(QLineEdit::Password);
    if ((style & kEditDigits) && !le->validator()) le->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), le));
    if (style & kEditRightAlign) le->setAlignment(Qt::AlignRight);
  }
  if (auto* te = qobject_cast<QPlainTextEdit*>(impl().widget)) ApplyMultiLineScrolling(te, Style());
  if (style & kEditReadOnly) SetReadOnly(true);
  if (style & kEditNoBorder) SetBorder(false);
}

void Edit::SetBorder(bool border) {
  if (auto* le = qobject_cast<QLineEdit*>(impl().widget)) le->setFrame(border);
  else if (auto* te = qobject_cast<QPlainTextEdit*>(impl().widget)) te->setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
}

void Edit::SetLimit(int chars) {
  if (auto* le = qobject_cast<QLineEdit*>(impl().widget)) {
    le->setMaxLength(chars > 0 ? chars : 32767);
  } else if (auto* te = qobject_cast<QPlainTextEdit*>(impl().widget)) {
    QObject::disconnect(te, &QPlainTextEdit::textChanged, te, nullptr);
    if (chars <= 0) return;
    QObject::connect(te, &QPlainTextEdit::textChanged, te, [te, chars] {
      const QString t = te->toPlainText();
      if (t.size() <= chars) return;
      QTextCursor c = te->textCursor();
      const int pos = std::min(c.position(), chars);
      te->setPlainText(t.left(chars));
      c = te->textCursor();
      c.setPosition(pos);
      te->setTextCursor(c);
    });
  }
}

void Edit::SetReadOnly(bool read_only) {
  if (auto* le = qobject_cast<QLineEdit*>(impl().widget)) le->setReadOnly(read_only);
  else if (auto* te = qobject_cast<QPlainTextEdit*>(impl().widget)) te->setReadOnly(read_only);
}

int Edit::CaretPos() const {
  if (auto* le = qobject_cast<QLineEdit*>(impl().widget)) return le->cursorPosition();
  if (auto* te = qobject_cast<QPlainTextEdit*>(impl().widget)) return te->textCursor().position();
  return 0;
}

void Edit::SetSelection(int start, int end) {
  if (auto* le = qobject_cast<QLineEdit*>(impl().widget)) {
    le->setSelection(start, end - start);
  } else if (auto* te = qobject_cast<QPlainTextEdit*>(impl().widget)) {
    QTextCursor c = te->textCursor();
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    te->setTextCursor(c);
  }
}

void Edit::ReplaceSelection(std::string_view text) {
  if (auto* le = qobject_cast<QLineEdit*>(impl().widget)) le->insert(ToQ(text));
  else if (auto* te = qobject_cast<QPlainTextEdit*>(impl().widget)) te->insertPlainText(ToQ(text));
}

}  // namespace plat::ui
