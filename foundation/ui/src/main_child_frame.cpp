// Hosting the module views: view replacement, menu and toolbar swapping and
// command routing with the view first.
#include "ui/main_child_frame.h"

#include "platform/ui/color.h"
#include "platform/ui/menu.h"
#include "ui/theme.h"

// Hosts one module view at a time in the main window and exchanges the menu, toolbar and title
// along with it. SetView drives the exchange, and the destructor closes the last view the same
// way. Commands go to the view first and then to the toolbar's drop-downs. The frame owns the
// view, but the toolbar is handed to the main window and toolbar_ only points to it, so it must be
// cleared when the bar is removed.
CMainChildFrame::~CMainChildFrame() { CloseHostedView(); }

CMainChildFrame* CMainChildFrame::CreateFrame(plat::ui::MainWindow& main) {
  std::unique_ptr<CMainChildFrame> frame(new CMainChildFrame(main));
  frame->SetText("Titel");
  plat::ui::Window& host = main.ViewHost();
  // The host takes over the frame, so the returned pointer is for use only and must not be deleted
  // by the caller.
  CMainChildFrame* made = host.Add(std::move(frame), host.ClientRect());
  main.SetView(made);
  main.SetPromptModule(&ui::ResourceModule());
  return made;
}

int CMainChildFrame::SetView(std::unique_ptr<ui::CFrameView> view, const std::string& title) {
  // The new view is created before the old one is closed: if that fails, the old view stays with
  // its menu and toolbar and 0 is returned. A null view only closes the current one.
  if (view && !view->CreateView(view->template_id, view->menu_id, *this)) return 0;
  CloseHostedView();
  RemoveToolbar();
  if (!view) return 1;
  view_ = std::move(view);
  if (plat::ui::Window* w = view_->ViewWindow()) {
    w->Move(ClientRect());
    w->Show(true);
    w->UpdateNow();
  }
  InstallMenu(view_->menu_id);
  if (view_->toolbar_id != 0) InstallToolbar(*view_);
  SetText(title);
  // Called last, so the view finds its window, menu, toolbar and title in place.
  view_->OnViewActivated();
  return 1;
}

int CMainChildFrame::SetViewTitleId(std::unique_ptr<ui::CFrameView> view, int string_id) {
  const std::string title = string_id != 0 ? ui::ResourceModule().LoadString(string_id) : std::string();
  return SetView(std::move(view), title);
}

void CMainChildFrame::CloseHostedView() {
  if (!view_) return;
  // view_ is already empty while CloseView runs, so a command or size change arriving meanwhile
  // does not reach the closing view. After the release the frame no longer deletes the object.
  view_.release()->CloseView();
}

// The toolbar is rebuilt for every view.
void CMainChildFrame::RemoveToolbar() {
  if (!toolbar_) return;
  main_.SetToolbar(nullptr);
  toolbar_ = nullptr;
  toolbar_id_ = 0;
}

// An id without a menu resource installs an empty menu, so the previous view's menu does not stay
// behind.
void CMainChildFrame::InstallMenu(int menu_id) {
  const plat::ui::MenuResource* res = ui::ResourceModule().FindMenu(menu_id);
  main_.SetMenu(res ? plat::ui::Menu(*res) : plat::ui::Menu());
}

// A toolbar that cannot be built leaves the view without one.
void CMainChildFrame::InstallToolbar(const ui::CFrameView& view) {
  auto bar = std::make_unique<CDropDownToolBar>();
  if (!bar->CreateFromBitmap(view.toolbar_id, view.toolbar_bitmap_id)) return;
  for (const ui::DropDownMenu& d : view.drop_downs)
    if (d.command != 0) bar->AddDropDown(d.command, d.menu_id);
  bar->Realize();
  toolbar_id_ = view.toolbar_id;
  // The main window owns the bar from here on. The cast relies on SetToolbar returning the bar
  // just handed over.
  toolbar_ = static_cast<CDropDownToolBar*>(main_.SetToolbar(std::move(bar)));
}

int CMainChildFrame::ShowDropDown(int command) { return toolbar_ ? toolbar_->ShowDropDownMenu(command, main_) : 0; }

void CMainChildFrame::UpdateViewControls() {
  if (view_) view_->UpdateControls();
}

bool CMainChildFrame::IsViewInActiveWindow() const { return view_ && view_->IsInActiveWindow(); }

// A drop-down button the view does not handle opens its menu, and the command then counts as
// handled whatever ShowDropDown returns.
bool CMainChildFrame::OnCommand(int id) {
  if (view_ && view_->RouteCommand(id)) return true;
  if (!toolbar_ || !toolbar_->HasDropDown(id)) return false;
  ShowDropDown(id);
  return true;
}

// Must accept the same ids as OnCommand, from the view or from the drop-downs.
bool CMainChildFrame::HasCommand(int id) {
  return (view_ && view_->RouteHas(id)) || (toolbar_ && toolbar_->HasDropDown(id));
}

bool CMainChildFrame::OnUpdateCommand(int id, plat::ui::CommandState& state) {
  return view_ && view_->RouteUpdate(id, state);
}

void CMainChildFrame::OnSize(int cx, int cy) {
  if (view_ && view_->ViewWindow()) view_->ViewWindow()->Move({0, 0, cx, cy});
}

// The frame passes the focus on to its view's window, unless that already has it.
void CMainChildFrame::OnFocusIn() {
  plat::ui::Window* w = view_ ? view_->ViewWindow() : nullptr;
  if (w && !w->HasFocus()) w->SetFocus();
}

bool CMainChildFrame::OnEraseBackground(plat::ui::Canvas& canvas) {
  canvas.FillRect(ClientRect(), plat::ui::SystemColor(plat::ui::SysColor::kButtonFace));
  return true;
}
