// Dialogs from templates: building the controls in dialog units, modal and
// modeless showing, Enter and Esc, and data exchange with fail-and-focus.
#include <QApplication>
#include <QDialog>

#include <algorithm>
#include <charconv>

#include "platform/msgbox_flags.h"
#include "platform/ui/app.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/std_dialogs.h"
#include "qt_glue.h"
#include "template_controls.h"
#include "window_impl.h"

namespace plat::ui {
namespace {

// Carries the id of the rejected control from DataExchange::Fail up to UpdateData. As an exception
// it leaves DoDataExchange at once, so no later field is exchanged.
struct DataExchangeFailure {
  int id;
};

QDialog* DialogWidget(const Window& w) { return static_cast<QDialog*>(w.impl().widget.data()); }

bool IsTabStop(const Window& w) {
  if (!w.IsVisible() || !w.IsEnabled()) return false;
  switch (w.Kind()) {
    case WindowKind::kStatic: case WindowKind::kProgress: return false;
    default: return w.impl().widget->focusPolicy() != Qt::NoFocus;
  }
}

}  // namespace

// Only looks the template up; the controls are made later by DoModal or Create. When template_ is
// null, those two refuse to run.
Dialog::Dialog(const Module& module, int template_id, Window* parent)
    : Window(WindowKind::kDialog, NewDialogWidget()), module_(module), template_(module.FindDialog(template_id)), owner_(parent) {}

Dialog::~Dialog() = default;

DialogBaseUnits Dialog::BaseUnits() const {
  return template_ ? BaseUnitsOf(template_->font_face, template_->font_points) : BaseUnitsOf("MS Sans Serif", 8);
}

Rect Dialog::MapDialogRect(int x, int y, int cx, int cy) const { return DialogUnitsToPixels(BaseUnits(), x, y, cx, cy); }

// Needs a non-null template_, which both callers check first. It clears the destroyed mark because
// DoModal destroys its controls at the end and the same object may be shown again.
void Dialog::BuildFromTemplate() {
  QDialog* dlg = DialogWidget(*this);
  impl().destroyed = false;
  Font font;
  font.face = template_->font_face;
  font.points = template_->font_points;
  impl().font = font;
  dlg->setFont(ToQFont(font, 96));
  // A property page or child-style template becomes a plain widget inside the owner's client area.
  // Anything else is a window of its own, parented to the owner's top-level window even if the
  // owner is a nested control.
  const bool child = as_page_ || (template_->style & kDialogChild);
  if (child) {
    dlg->setWindowFlags(Qt::Widget);
    if (owner_) dlg->setParent(owner_->impl().Client(), Qt::Widget);
  } else {
    dlg->setWindowTitle(ToQ(template_->caption));
    if (owner_) dlg->setParent(owner_->impl().widget->window(), Qt::Dialog);
    if (template_->style & kDialogNoSysMenu) dlg->setWindowFlag(Qt::WindowCloseButtonHint, false);
  }
  const Rect size = MapDialogRect(0, 0, template_->cx, template_->cy);
  dlg->resize(size.Width(), size.Height());
  impl().text = template_->caption;
  BuildControls(*this, *template_, module_);
  built_ = true;
}

// Fills the controls from the variables through DoDataExchange. Returning true lets the caller
// focus the first tab stop; an override that has set the focus itself returns false to keep it.
bool Dialog::OnInitDialog() {
  UpdateData(false);
  return true;
}

namespace {

void FocusFirst(Window& dlg) {
  for (Window* c : dlg.Children()) {
    if (IsTabStop(*c)) {
      c->SetFocus();
      return;
    }
  }
}

// Destroys the controls of an ended dialog; the dialog object stays.
void DestroyControls(Window& dlg) {
  // Goes out first, while the child windows still exist.
  SendDestroy(dlg);
  for (Window* c : dlg.Children()) dlg.DestroyChild(c);
}

}  // namespace

// Called from another thread, the dialog runs on the UI thread while the caller waits.
int Dialog::DoModal() {
  if (!template_) return -1;
  int result = -1;
  // The lambda writes result by reference, which works because the call returns only after the
  // dialog has ended.
  RunOnUiThread([&] {
    BuildFromTemplate();
    QDialog* dlg = DialogWidget(*this);
    if (OnInitDialog()) FocusFirst(*this);
    // Blocks in a nested event loop until EndDialog calls done(), whose argument becomes the
    // return value. OnOK has by then copied the input into the variables, so the controls can go.
    result = dlg->exec();
    DestroyControls(*this);
    built_ = false;
  });
  return result;
}

// Returns at once with the controls left alive. Unlike DoModal it does not switch threads, so it
// must be called on the UI thread.
bool Dialog::Create() {
  if (!template_) return false;
  BuildFromTemplate();
  QDialog* dlg = DialogWidget(*this);
  dlg->show();
  if (OnInitDialog()) FocusFirst(*this);
  return true;
}

// For a modal dialog the result ends exec() and reaches DoModal's caller. A modeless one is merely
// hidden and the result is dropped.
void Dialog::EndDialog(int result) {
  QDialog* dlg = DialogWidget(*this);
  if (dlg->isModal() || IsModal()) dlg->done(result);
  else dlg->hide();
}

bool Dialog::IsModal() const { return DialogWidget(*this)->isModal(); }

// True means that every field was exchanged. On failure the focus goes to the rejected control,
// and fields handled before it keep their new values; nothing is rolled back.
bool Dialog::UpdateData(bool save) {
  DataExchange dx(*this, save);
  try {
    DoDataExchange(dx);
  } catch (const DataExchangeFailure& f) {
    if (Window* c = FindChild(f.id)) c->SetFocus();
    return false;
  }
  return true;
}

void Dialog::OnOK() {
  // A rejected field keeps the dialog open.
  if (UpdateData(true)) EndDialog(kIdOk);
}

void Dialog::OnCancel() { EndDialog(kIdCancel); }

bool Dialog::OnCommand(int id) {
  if (id == kIdOk) {
    OnOK();
    return true;
  }
  if (id == kIdCancel) {
    OnCancel();
    return true;
  }
  return false;
}

bool Dialog::HasCommand(int id) { return id == kIdOk || id == kIdCancel; }

bool Dialog::OnKeyDown(int key, unsigned modifiers) {
  if (modifiers != 0 || (key != kKeyReturn && key != kKeyEscape)) return false;
  // The key counts as handled even with the option off, so QDialog's own Enter and Escape handling
  // never sees it.
  if (!enter_escape_) return true;
  int id = kIdCancel;
  if (key == kKeyReturn) {
    // A focused push button takes Enter itself; otherwise the default button does.
    id = kIdOk;
    for (Window* c : Children())
      if (auto* b = dynamic_cast<Button*>(c); b && b->Type() == ButtonType::kDefPush) id = b->Id();
    auto* focused = dynamic_cast<Button*>(WindowOfWidget(QApplication::focusWidget()));
    // Only a push button directly in this dialog overrides the default; with a focused check box,
    // Enter still goes to the default button.
    if (focused && focused->Parent() == this && (focused->Type() == ButtonType::kPush || focused->Type() == ButtonType::kDefPush))
      id = focused->Id();
  }
  Window* w = FindChild(id);
  // A disabled button swallows its key, so Enter cannot get round a greyed OK. If no control has
  // the id, the command runs directly, and Escape works without a Cancel button.
  if (w && !w->IsEnabled()) return true;
  if (w) NotifyParent(*w, {Notify::kClicked});
  else OnCommand(id);
  return true;
}

void DataExchange::Fail(int id) { throw DataExchangeFailure{id}; }

void DataExchange::Text(int id, std::string& value) {
  Window* c = dialog_.FindChild(id);
  if (!c) return;
  if (saving_) value = c->Text();
  else c->SetText(value);
}

void DataExchange::Int(int id, std::int32_t& value) {
  Window* c = dialog_.FindChild(id);
  if (!c) return;
  if (!saving_) {
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    c->SetText(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
    return;
  }
  // Strips outer spaces only: " 42 " gives first 1 and last 2, hence "42".
  std::string t = c->Text();
  const auto first = t.find_first_not_of(' ');
  const auto last = t.find_last_not_of(' ');
  t = first == std::string::npos ? std::string() : t.substr(first, last - first + 1);
  std::int32_t v = 0;
  auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  // The end pointer must reach the end of the text, so "12a" fails, as do "+5", an empty field and
  // 3000000000, which overflows 32 bits. Fail throws, so value changes only on valid input.
  if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) {
    MessageBox(&dialog_, "Bitte geben Sie eine ganze Zahl ein.", dialog_.Text(), kMbOk | kMbIconWarning);
    Fail(id);
  }
  value = v;
}

void DataExchange::Check(int id, int& value) {
  auto* b = dialog_.Child<Button>(id);
  if (!b) return;
  if (saving_) value = b->Check();
  else b->SetCheck(value);
}

// Value is the position within the group, not an id: if the second button from first_id is
// checked, saving gives 1, and with none checked -1. The group ends at the first control that is
// no radio button or at a later one with kStyleGroup; the first may carry that style itself.
void DataExchange::Radio(int first_id, int& value) {
  const std::vector<Window*> kids = dialog_.Children();
  auto it = std::find_if(kids.begin(), kids.end(), [first_id](Window* w) { return w->Id() == first_id; });
  if (saving_) value = -1;
  for (int index = 0; it != kids.end(); ++it, ++index) {
    auto* b = dynamic_cast<Button*>(*it);
    if (!b || (b->Type() != ButtonType::kRadio && b->Type() != ButtonType::kAutoRadio)) break;
    if (index > 0 && (b->Style() & kStyleGroup)) break;
    if (saving_ && b->Check() == kChecked) value = index;
    if (!saving_) b->SetCheck(index == value ? kChecked : kUnchecked);
  }
}

void DataExchange::ComboIndex(int id, int& value) { ListIndex(id, value); }

void DataExchange::ListIndex(int id, int& value) {
  auto* l = dialog_.Child<ListControl>(id);
  if (!l) return;
  if (saving_) value = l->Selection();
  else l->SetSelection(value);
}

}  // namespace plat::ui
