// Property sheets: a tab bar over pages made from templates when first shown,
// OK/Cancel/Apply or Back/Next/Finish, a veto on leaving a page, and the
// Cancel flag set when the Cancel button is pressed down, before the focus
// leaves the field being edited.
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

#include "image_data.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/app.h"
#include "platform/ui/property_sheet.h"
#include "qt_glue.h"
#include "window_impl.h"

namespace plat::ui {
namespace {

// Builds a dialog of tabbed or wizard pages, runs it modally and takes it apart again. DoModal
// creates the tab control and buttons first; a page's widgets are created when ShowPage first
// reaches it, and the layout is then computed again. Tab changes, button commands and keys come to
// the sheet, which asks the active page through its hooks before it moves on or applies. active_
// is the index of the page shown and negative when there is none. The pages belong to the caller,
// and the sheet and its pages point at each other.
constexpr int kMargin = 7;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kGap = 6;

QDialog* SheetWidget(const Window& w) { return static_cast<QDialog*>(w.impl().widget.data()); }

// Sees mouse presses on the sheet's window before Qt moves the focus.
class CancelWatcher : public QObject {
 public:
  CancelWatcher(QWidget* cancel, std::function<void()> pressed) : cancel_(cancel), pressed_(std::move(pressed)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    // The filter only observes: it returns false on every path, so the press still reaches Qt and
    // the button works as usual.
    if (e->type() != QEvent::MouseButtonPress || !cancel_) return false;
    auto* m = static_cast<QMouseEvent*>(e);
    QWidget* top = cancel_->window();
    // Looks up the widget by global position within the top-level window, because the filtered
    // object is the window and not the button. A press on a disabled Cancel button does not count.
    QWidget* hit = top->childAt(top->mapFromGlobal(m->globalPosition().toPoint()));
    if (hit == cancel_ && cancel_->isEnabled()) pressed_();
    return false;
  }

 private:
  // Becomes null if the button is destroyed first, and the filter then ignores every event.
  QPointer<QWidget> cancel_;
  std::function<void()> pressed_;
};

}  // namespace

PropertyPage::PropertyPage(const Module& module, int template_id) : Dialog(module, template_id, nullptr) {}

bool PropertyPage::CancelPressed() const { return sheet_ && sheet_->CancelPressed(); }

void PropertyPage::SetModified(bool modified) {
  if (!sheet_) return;
  // Only a sheet that is not a wizard has an Apply button, and only once Build() has run;
  // otherwise this changes nothing.
  if (Window* apply = sheet_->FindChild(kSheetApplyId)) apply->Enable(modified);
}

bool PropertyPage::OnCommand(int id) {
  // Only OK and Cancel are passed on to the sheet; other ids are reported as not handled.
  if (sheet_ && (id == kIdOk || id == kIdCancel)) return sheet_->OnCommand(id);
  return false;
}

bool PropertyPage::OnKeyDown(int key, unsigned modifiers) {
  return sheet_ ? sheet_->OnKeyDown(key, modifiers) : Dialog::OnKeyDown(key, modifiers);
}

PropertySheet::PropertySheet(std::string caption, Window* parent, int start_page)
    : Window(WindowKind::kPropertySheet, NewDialogWidget()), caption_(std::move(caption)), owner_(parent), start_(start_page) {}

PropertySheet::~PropertySheet() {
  // Pages can outlive the sheet, and their methods test sheet_ before using it.
  for (PropertyPage* p : pages_) p->sheet_ = nullptr;
}

// Stores the pointer without taking ownership. The page must live at least as long as the sheet,
// whose destructor still writes to it.
void PropertySheet::AddPage(PropertyPage* page) {
  page->sheet_ = this;
  page->as_page_ = true;
  page->owner_ = this;
  pages_.push_back(page);
}

void PropertySheet::AddButton(int id, const char* text, bool is_default) {
  auto b = std::make_unique<Button>(is_default ? ButtonType::kDefPush : ButtonType::kPush);
  b->SetId(id);
  b->SetDefault(is_default);
  Add(std::move(b), {})->SetText(text);
}

void PropertySheet::Build() {
  QDialog* dlg = SheetWidget(*this);
  impl().destroyed = false;
  // The Qt::Dialog flag keeps the sheet a window of its own; setParent without it would embed the
  // sheet in the owner's window.
  if (owner_) dlg->setParent(owner_->impl().widget->window(), Qt::Dialog);
  dlg->setWindowTitle(ToQ(caption_));
  Font font;
  impl().font = font;
  dlg->setFont(ToQFont(font, 96));
  TabControl* tabs = Add(std::make_unique<TabControl>(), {});
  tabs->SetId(kSheetTabId);
  // A page without a template still gets a tab, with an empty caption, so that tab and page
  // indexes stay equal.
  for (PropertyPage* p : pages_) tabs->InsertTab(-1, p->Template() ? p->Template()->caption : std::string());
  if (wizard_) {
    // The tab control is hidden but kept, because Layout() and ShowPage() use it in wizards too.
    tabs->Show(false);
    // The literal is split because a hex escape takes in every hex digit after it, and the "c" of
    // "ck" would be read as part of it.
    AddButton(kSheetBackId, "< &Zur\xC3\xBC" "ck", false);
    AddButton(kSheetNextId, "&Weiter >", true);
    AddButton(kSheetFinishId, finish_text_.empty() ? "Fertig stellen" : finish_text_.c_str(), false);
    AddButton(kIdCancel, "Abbrechen", false);
  } else {
    AddButton(kIdOk, "OK", true);
    AddButton(kIdCancel, "Abbrechen", false);
    AddButton(kSheetApplyId, "\xC3\x9C" "bernehmen", false);
    // Apply stays disabled until a page calls SetModified(true).
    FindChild(kSheetApplyId)->Enable(false);
  }
  Layout();
  // Flags given before the buttons existed could only be stored; this applies them.
  SetWizardButtons(wizard_buttons_);
}

// Stacks header, tabs, page area and button row from top to bottom and fixes the dialog's size to
// the result. It can run repeatedly, and has to after a page is created or the page would not be
// placed.
void PropertySheet::Layout() {
  int page_w = 0, page_h = 0;
  for (PropertyPage* p : pages_) {
    if (!p->Template()) continue;
    const Rect r = p->MapDialogRect(0, 0, p->Template()->cx, p->Template()->cy);
    // Width and height are maximised separately: pages of 300x200 and 250x220 pixels give an area
    // of 300x220.
    page_w = std::max(page_w, r.Width());
    page_h = std::max(page_h, r.Height());
  }
  int top = kMargin;
  if (Window* header = FindChild(-2)) {
    // The picture spans the whole width of the sheet, its height in proportion.
    const int width = page_w + 2 * kMargin;
    int height = header->Geometry().Height();
    // With a page width of 300 the sheet is 314 wide, so a 400x80 picture becomes 80 * 314 / 400 =
    // 62 high. The width test above keeps a missing picture from dividing by zero.
    if (auto* label = qobject_cast<QLabel*>(header->impl().widget); label && label->pixmap().width() > 0)
      height = label->pixmap().height() * width / label->pixmap().width();
    header->Move(Rect::FromSize(0, 0, width, height));
    top = height + kMargin;
  }
  const int tab_h = wizard_ ? 0 : Tabs()->impl().widget->sizeHint().height();
  Tabs()->Move(Rect::FromSize(kMargin, top, page_w, tab_h));
  const Rect page_area = Rect::FromSize(kMargin, top + tab_h, page_w, page_h);
  for (PropertyPage* p : pages_)
    if (p->built_) p->Move(page_area);
  const int buttons_y = page_area.bottom + kMargin;
  const std::vector<int> order = wizard_ ? std::vector<int>{kSheetBackId, kSheetNextId, kSheetFinishId, kIdCancel}
                                         : std::vector<int>{kIdOk, kIdCancel, kSheetApplyId};
  // Aligns the row with the right edge of the pages. Three buttons take 3 * 81 - 6 = 237 pixels,
  // so with a right edge of 307 they start at 70 and the last ends at 307.
  int x = page_area.right - static_cast<int>(order.size()) * (kButtonWidth + kGap) + kGap;
  for (int id : order) {
    if (Window* b = FindChild(id)) b->Move(Rect::FromSize(x, buttons_y, kButtonWidth, kButtonHeight));
    x += kButtonWidth + kGap;
  }
  SheetWidget(*this)->setFixedSize(page_area.right + kMargin, buttons_y + kButtonHeight + kMargin);
}

void PropertySheet::ShowPage(int index) {
  if (index < 0 || index >= PageCount()) return;
  PropertyPage* page = pages_[static_cast<std::size_t>(index)];
  if (!page->built_) {
    page->Create();
    Layout();
  }
  // A page that refuses returns before active_ changes, which is how SetActivePage notices the
  // refusal.
  if (!page->OnSetActive()) return;
  for (PropertyPage* p : pages_)
    if (p->built_ && p != page) p->impl().widget->hide();
  page->impl().widget->show();
  active_ = index;
  Tabs()->SetSelection(index);
}

bool PropertySheet::SetActivePage(int index) {
  if (index == active_) return true;
  // The page being left is asked first, and its refusal keeps the new page from even being
  // created.
  if (active_ >= 0 && !pages_[static_cast<std::size_t>(active_)]->OnKillActive()) return false;
  ShowPage(index);
  return active_ == index;
}

// Called from another thread, the sheet runs on the UI thread while the caller waits.
int PropertySheet::DoModal() {
  int result = 0;
  RunOnUiThread([&] {
    Build();
    QDialog* dlg = SheetWidget(*this);
    // Forces the native window into being; before that windowHandle() can be null.
    dlg->winId();
    CancelWatcher watcher(FindChild(kIdCancel)->impl().widget, [this] { cancel_pressed_ = true; });
    // A press passes through the QWindow before Qt gives it to a widget and moves the focus, so a
    // filter here runs early enough.
    dlg->windowHandle()->installEventFilter(&watcher);
    cancel_pressed_ = false;
    OnInitDialog();
    // With 3 pages, a start of 5 becomes 2 and -1 becomes 0. With no pages the result is 0, which
    // ShowPage ignores.
    ShowPage(std::clamp(start_, 0, std::max(PageCount() - 1, 0)));
    result = dlg->exec();
    dlg->windowHandle()->removeEventFilter(&watcher);
    for (PropertyPage* p : pages_) {
      if (!p->built_) continue;
      SendDestroy(*p);
      for (Window* c : p->Children()) p->DestroyChild(c);
      // Makes the next DoModal create the page afresh, now that its children are gone.
      p->built_ = false;
    }
    SendDestroy(*this);
    for (Window* c : Children()) DestroyChild(c);
    active_ = -1;
  });
  return result;
}

void PropertySheet::EndDialog(int result) { SheetWidget(*this)->done(result); }

void PropertySheet::SetWizardButtons(unsigned flags) {
  wizard_buttons_ = flags;
  if (!wizard_) return;
  if (Window* b = FindChild(kSheetBackId)) b->Enable(flags & kWizardBack);
  if (Window* b = FindChild(kSheetNextId)) {
    b->Enable(flags & kWizardNext);
    // Next and Finish take turns: either finish flag hides Next and shows Finish, but only
    // kWizardFinish enables it.
    b->Show(!(flags & (kWizardFinish | kWizardDisabledFinish)));
  }
  if (Window* b = FindChild(kSheetFinishId)) {
    b->Show(flags & (kWizardFinish | kWizardDisabledFinish));
    b->Enable(flags & kWizardFinish);
  }
}

void PropertySheet::SetFinishText(std::string text) {
  finish_text_ = std::move(text);
  if (Window* b = FindChild(kSheetFinishId)) b->SetText(finish_text_);
}

void PropertySheet::SetHeaderImage(const Image& image) {
  auto header = std::make_unique<Static>(StaticType::kPicture);
  header->SetId(-2);
  header->SetImage(image);
  if (auto* label = qobject_cast<QLabel*>(header->impl().widget)) label->setScaledContents(true);
  // The old picture goes before the new one is added, so that id -2 stays unique for Layout().
  if (Window* old = FindChild(-2)) DestroyChild(old);
  Add(std::move(header), Rect::FromSize(0, 0, image.Width(), image.Height()));
}

void PropertySheet::PressCancel() {
  // Escape arrives here without a mouse press, so the flag is set again for pages that ask
  // CancelPressed().
  cancel_pressed_ = true;
  EndDialog(kIdCancel);
}

// The active page can veto, which leaves the sheet open. Pages that were never shown have no
// widgets and are not asked to apply.
void PropertySheet::PressOk() {
  if (active_ >= 0 && !pages_[static_cast<std::size_t>(active_)]->OnKillActive()) return;
  for (PropertyPage* p : pages_)
    if (p->built_) p->OnApply();
  EndDialog(kIdOk);
}

bool PropertySheet::OnCommand(int id) {
  PropertyPage* page = active_ >= 0 ? pages_[static_cast<std::size_t>(active_)] : nullptr;
  switch (id) {
    case kIdOk: PressOk(); return true;
    case kIdCancel: PressCancel(); return true;
    case kSheetApplyId:
      if (page && page->OnKillActive()) {
        for (PropertyPage* p : pages_)
          if (p->built_) p->OnApply();
        FindChild(kSheetApplyId)->Enable(false);
      }
      return true;
    case kSheetNextId:
      // The hooks run left to right and the first refusal stops the step. On the last page the
      // index is out of range and ShowPage ignores it.
      if (page && page->OnWizardNext() && page->OnKillActive()) ShowPage(active_ + 1);
      return true;
    case kSheetBackId:
      if (page && page->OnWizardBack()) ShowPage(active_ - 1);
      return true;
    case kSheetFinishId:
      if (page && page->OnWizardFinish() && page->OnKillActive()) EndDialog(kSheetFinishId);
      return true;
    default:
      return false;
  }
}

bool PropertySheet::OnNotify(Notification& n) {
  if (n.id == kSheetTabId && n.code == Notify::kTabChanging) {
    // The veto is decided while the tab is still changing, so the kTabChanged branch can show the
    // page without asking again.
    n.veto = active_ >= 0 && !pages_[static_cast<std::size_t>(active_)]->OnKillActive();
    return true;
  }
  if (n.id == kSheetTabId && n.code == Notify::kTabChanged) {
    ShowPage(n.item);
    return true;
  }
  return Window::OnNotify(n);
}

bool PropertySheet::OnKeyDown(int key, unsigned modifiers) {
  if (modifiers != 0) return false;
  if (key == kKeyEscape) {
    PressCancel();
    return true;
  }
  if (key == kKeyReturn) {
    // In a wizard, Return means Finish once kWizardFinish is set and Next until then.
    const int next = (wizard_buttons_ & kWizardFinish) ? static_cast<int>(kSheetFinishId) : static_cast<int>(kSheetNextId);
    const int command = wizard_ ? next : static_cast<int>(kIdOk);
    // Return presses the default button only while that button is enabled.
    const Window* button = FindChild(command);
    if (!button || button->IsEnabled()) OnCommand(command);
    return true;
  }
  return false;
}

}  // namespace plat::ui
