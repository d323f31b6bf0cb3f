// The frame in the main window's central area that hosts one module view at a
// time: it creates the new view, closes the old one, puts the view's menu into
// the menu bar and its toolbar into the band, and routes commands to the view first.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/ui/main_window.h"
#include "platform/ui/window.h"
#include "ui/drop_down_toolbar.h"

namespace ui {

struct DropDownMenu {
  int command = 0;  // 0: unused
  int menu_id = 0;
};

// What the frame needs of a module view; the module view base derives from it.
class CFrameView {
 public:
  virtual ~CFrameView() = default;

  // Creates the view's window inside the frame; nonzero on success.
  virtual int CreateView(int template_id, int menu_id, plat::ui::Window& frame) = 0;
  // Destroys the window and deletes this object (later when called from inside
  // one of its own handlers). The frame has given up its ownership before.
  virtual void CloseView() = 0;
  virtual plat::ui::Window* ViewWindow() = 0;
  virtual bool RouteCommand(int id) = 0;
  virtual bool RouteUpdate(int id, plat::ui::CommandState& state) = 0;
  // Whether the view has a handler for the command (what RouteCommand takes).
  virtual bool RouteHas(int id) = 0;
  virtual void UpdateControls() = 0;
  virtual bool IsInActiveWindow() const = 0;
  virtual void OnViewActivated() = 0;

  int template_id = 0;
  int menu_id = 0;
  int toolbar_id = 0;  // 0: no toolbar
  int toolbar_bitmap_id = 0;
  std::array<DropDownMenu, CDropDownToolBar::kSlots> drop_downs{};
};

}  // namespace ui

class CMainChildFrame : public plat::ui::CustomWindow {
 public:
  ~CMainChildFrame() override;

  // Creates the frame with the title "Titel" in the main window's view host and
  // makes it the first target of the main window's commands; the menu and
  // toolbar prompts come from the resource module.
  static CMainChildFrame* CreateFrame(plat::ui::MainWindow& main);

  // Replaces the hosted view (nullptr empties the frame). 0 when the new view
  // cannot be created: the old view, menu and toolbar then stay.
  int SetView(std::unique_ptr<ui::CFrameView> view, const std::string& title);
  int SetViewTitleId(std::unique_ptr<ui::CFrameView> view, int string_id);
  int ShowDropDown(int command);
  void UpdateViewControls();
  bool IsViewInActiveWindow() const;

  ui::CFrameView* View() const { return view_.get(); }
  CDropDownToolBar* ToolBar() const { return toolbar_; }
  int ToolBarId() const { return toolbar_id_; }

  // The view first; the body of a drop-down button opens its menu as the arrow does.
  bool OnCommand(int id) override;
  bool OnUpdateCommand(int id, plat::ui::CommandState& state) override;
  bool HasCommand(int id) override;
  plat::ui::MainWindow& Main() const { return main_; }
  void OnSize(int cx, int cy) override;
  void OnFocusIn() override;
  bool OnEraseBackground(plat::ui::Canvas& canvas) override;

 private:
  explicit CMainChildFrame(plat::ui::MainWindow& main) : main_(main) {}
  void CloseHostedView();
  void RemoveToolbar();
  void InstallMenu(int menu_id);
  void InstallToolbar(const ui::CFrameView& view);

  plat::ui::MainWindow& main_;
  std::unique_ptr<ui::CFrameView> view_;
  CDropDownToolBar* toolbar_ = nullptr;  // owned by the main window's band
  int toolbar_id_ = 0;
};
