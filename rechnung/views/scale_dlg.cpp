// Module view base: the frame's operations, layout capture, "text" caption
// bands and scaling.
#include "views/scale_dlg.h"

#include <memory>

#include "platform/codec.h"
#include "platform/ui/controls.h"
#include "ui/caption_ctrl.h"
#include "ui/skin.h"

// Keeps one module view alive, routes its commands and resizes its controls in proportion to the
// window. Commands arrive from the frame through the Route methods, or from the view's own lists
// through OnCommand, which first hands them to the hosting main window; both ways end in the same
// view handlers. This scope counts the handlers on the stack, so a close requested inside one is
// deferred until the outermost returns. At initialisation the child rectangles are recorded, and
// every later size change is computed from that record.
class CScaleDlg::HandlerScope {
 public:
  explicit HandlerScope(CScaleDlg& v) : v_(v) { ++v_.handler_depth_; }
  ~HandlerScope() {
    if (--v_.handler_depth_ == 0 && v_.close_pending_) v_.FinishClose();
  }

 private:
  CScaleDlg& v_;
};

CScaleDlg::CScaleDlg(int template_id, int menu, int toolbar, plat::ui::Window& frame, const plat::ui::Module& module)
    : plat::ui::Dialog(module, template_id, &frame) {
  // The qualifier is needed because the parameter hides the member of the same name.
  this->template_id = template_id;
  menu_id = menu;
  toolbar_id = toolbar;
  SetEnterEscape(false);
}

CScaleDlg::~CScaleDlg() = default;

int CScaleDlg::CreateView(int template_id, int menu, plat::ui::Window&) {
  this->template_id = template_id;
  menu_id = menu;
  return Create() ? 1 : 0;
}

void CScaleDlg::CloseView() {
  if (handler_depth_ > 0) {
    // Deleting now would leave the running handler working on a dead object, so the view is only
    // hidden and the last HandlerScope finishes the close.
    close_pending_ = true;
    Show(false);
    return;
  }
  OnDestroy();
  // The view must have been allocated with new, and no caller may touch it after this returns.
  delete this;
}

// The last handler has returned: the window goes once the event loop runs again.
void CScaleDlg::FinishClose() {
  close_pending_ = false;
  // Ownership passes to the event loop here, because the destructor of HandlerScope is still
  // running inside a member call of this view.
  plat::ui::DestroyWindowLater(std::unique_ptr<plat::ui::Window>(this));
}

bool CScaleDlg::RouteCommand(int id) {
  // False leaves the command to the caller; this method never consults HostMain, so the main
  // window can call it without being sent back.
  if (!HasViewCommand(id)) return false;
  HandlerScope scope(*this);
  OnViewCommand(id);
  return true;
}

plat::ui::MainWindow* CScaleDlg::HostMain() const {
  auto* frame = dynamic_cast<CMainChildFrame*>(Owner());
  // The owner must be a child frame that currently shows this very view; otherwise the view falls
  // back on its own handlers.
  return frame && frame->View() == this ? &frame->Main() : nullptr;
}

bool CScaleDlg::OnCommand(int id) {
  if (plat::ui::MainWindow* main = HostMain()) return main->RouteCommand(id);
  return RouteCommand(id) || plat::ui::Dialog::OnCommand(id);
}

bool CScaleDlg::OnUpdateCommand(int id, plat::ui::CommandState& state) {
  if (plat::ui::MainWindow* main = HostMain()) {
    state = main->RouteUpdate(id);
    // While hosted, the main window's answer is final, even for a command the view doesn't know.
    return true;
  }
  return OnViewUpdate(id, state);
}

bool CScaleDlg::HasCommand(int id) {
  if (plat::ui::MainWindow* main = HostMain()) return main->RouteHasCommand(id);
  return HasViewCommand(id) || plat::ui::Dialog::HasCommand(id);
}

bool CScaleDlg::RouteUpdate(int id, plat::ui::CommandState& state) { return OnViewUpdate(id, state); }

// Buttons of the view with an own command get its state; the others stay enabled.
void CScaleDlg::UpdateControls() {
  for (plat::ui::Window* c : Children()) {
    if (c->Kind() != plat::ui::WindowKind::kButton || c->Id() <= 0) continue;
    plat::ui::CommandState s;
    if (OnViewUpdate(c->Id(), s) && c->IsEnabled() != s.enabled) c->Enable(s.enabled);
  }
}

bool CScaleDlg::OnNotify(plat::ui::Notification& n) {
  // Opened before any handler runs, since a click or list notification may end in CloseView.
  HandlerScope scope(*this);
  if (n.code == plat::ui::Notify::kClicked && HasViewCommand(n.id)) {
    OnViewCommand(n.id);
    return true;
  }
  return OnViewNotify(n);
}

int CScaleDlg::RegisterDropDownMenu(int command, int menu) {
  for (ui::DropDownMenu& d : drop_downs) {
    // Command 0 marks a free slot, so a pair registered with command 0 would be overwritten by the
    // next one.
    if (d.command != 0) continue;
    d = {command, menu};
    return 1;
  }
  return 0;
}

bool CScaleDlg::OnInitDialog() {
  plat::ui::Dialog::OnInitDialog();
  // Must precede ConvertTextButtons, which marks the caption bands in the recorded entries.
  CaptureLayout(template_id);
  ConvertTextButtons();
  return true;
}

// A view created while minimised has no client area yet; the template's own
// size then stands in, so the view still scales once it is shown.
void CScaleDlg::CaptureLayout(int template_id) {
  layout_ = views::ViewLayout{};
  layout_.template_id = template_id;
  layout_.client = ClientRect();
  if (layout_.client.Width() < 1 || layout_.client.Height() < 1) {
    const plat::ui::DialogTemplate* t = Template();
    layout_.client = t ? MapDialogRect(0, 0, t->cx, t->cy) : plat::ui::Rect{};
  }
  const std::vector<plat::ui::Window*> children = Children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    const plat::ui::Window* c = children[i];
    if (c->Id() == 0) continue;
    const bool combo = c->Kind() == plat::ui::WindowKind::kComboBox;
    // The index counts skipped children too, because ScaleControls looks it up in the full child
    // list; once the table is full, the remaining controls keep their place.
    if (!layout_.Add({c->Id(), c->Geometry(), false, combo, static_cast<int>(i)})) break;
  }
}

void CScaleDlg::ConvertTextButtons() {
  for (plat::ui::Window* c : Children()) {
    if (!ui::IsSkinnableButton(*c) || !plat::EqualsNoCase(c->Text(), "text")) continue;
    const int id = c->Id();
    plat::ui::Window* band = ui::SubclassChild(*this, *c, std::make_unique<CCaptionCtrl>());
    if (!band) continue;
    band->SetText("");
    // Find counts from 1, so entry 1 is element 0 of the vector.
    const int index = layout_.Find(id);
    if (index > 0) layout_.entries[static_cast<std::size_t>(index) - 1].keep_size = true;
  }
}

// Each control is found by its place in the Z order, so controls sharing an id
// (the labels with -1) each move to their own rectangle.
void CScaleDlg::ScaleControls() {
  const plat::ui::Rect client = ClientRect();
  const std::vector<plat::ui::Rect> moves = views::ScaleLayout(layout_, client.Width(), client.Height());
  const std::vector<plat::ui::Window*> children = Children();
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const views::LayoutEntry& e = layout_.entries[i];
    const auto order = static_cast<std::size_t>(e.order);
    // If the child at the recorded place now has another id, the first child with the entry's id
    // is moved instead.
    plat::ui::Window* c = order < children.size() && children[order]->Id() == e.id ? children[order] : FindChild(e.id);
    if (c) c->Move(moves[i]);
  }
}

void CScaleDlg::OnSize(int, int) { ScaleControls(); }
