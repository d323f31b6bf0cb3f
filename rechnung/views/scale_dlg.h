// The base of every module view: a modeless child dialog hosted by the child
// frame. It carries the ids the frame reads (template, menu, toolbar, drop-down
// menus), answers the frame's operations, never closes on Enter or Esc, turns
// "text" buttons into caption bands and scales every control with the window.
#pragma once

#include "platform/ui/dialog.h"
#include "res/rechnung_module.h"
#include "ui/main_child_frame.h"
#include "views/view_layout.h"

class CScaleDlg : public plat::ui::Dialog, public ui::CFrameView {
 public:
  // The view is made for the frame that will host it; the template must be a child template.
  CScaleDlg(int template_id, int menu_id, int toolbar_id, plat::ui::Window& frame,
            const plat::ui::Module& module = RechnungModule());
  ~CScaleDlg() override;

  int CreateView(int template_id, int menu_id, plat::ui::Window& frame) override;
  // Destroys the window and deletes the view; from inside one of the view's own
  // handlers both happen after the handler has returned.
  void CloseView() override;
  plat::ui::Window* ViewWindow() override { return this; }
  // The view's own handlers: a command is handled exactly when the view has it.
  bool RouteCommand(int id) override;
  bool RouteUpdate(int id, plat::ui::CommandState& state) override;
  bool RouteHas(int id) override { return HasViewCommand(id); }
  void UpdateControls() override;
  bool IsInActiveWindow() const override { return plat::ui::Window::IsInActiveWindow(); }
  void OnViewActivated() override {}

  // Stores the pair in the first free of the ten slots; 0 when all are taken.
  int RegisterDropDownMenu(int command, int menu);
  int FindLayoutEntry(int control_id) const { return layout_.Find(control_id); }
  void CaptureLayout(int template_id);
  void ScaleControls();
  const views::ViewLayout& Layout() const { return layout_; }

  void OnSize(int cx, int cy) override;
  bool OnNotify(plat::ui::Notification& n) override;
  // Commands sent to the view itself (its lists' context menus) take the main
  // window's whole route while the view is hosted there, else its own handlers.
  bool OnCommand(int id) override;
  bool OnUpdateCommand(int id, plat::ui::CommandState& state) override;
  bool HasCommand(int id) override;

 protected:
  bool OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  // The view's own commands and their states (its message map). OnViewCommand
  // runs only the commands HasViewCommand names; a command without an update
  // answer is enabled.
  virtual bool HasViewCommand(int id) { (void)id; return false; }
  virtual void OnViewCommand(int id) { (void)id; }
  virtual bool OnViewUpdate(int id, plat::ui::CommandState& state) { (void)id; (void)state; return false; }
  // Notifications of the view's controls.
  virtual bool OnViewNotify(plat::ui::Notification& n) { return plat::ui::Dialog::OnNotify(n); }

 private:
  // Counts the view's own handlers running, so a close from inside waits for them.
  class HandlerScope;
  void ConvertTextButtons();
  void FinishClose();
  // The main window whose child frame hosts this view, nullptr elsewhere.
  plat::ui::MainWindow* HostMain() const;

  views::ViewLayout layout_;
  int handler_depth_ = 0;
  bool close_pending_ = false;
};
