// The main window: menu bar from a menu resource (replaceable at run time),
// toolbar band, status bar with panes and an embedded progress bar, and one
// central host for the module views. Commands go to the hosted view first,
// then to the frame, then to the application target.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/menu.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/window.h"

namespace plat::ui {

struct ToolbarButton {
  int command = 0;      // 0: separator
  int image = -1;
  std::string label;    // shown under the image
  bool drop_down = false;
  bool check = false;
  std::string tooltip;
};

class Toolbar : public Window {
 public:
  Toolbar();
  ~Toolbar() override;
  void SetImages(const ImageList& images);
  void AddButton(const ToolbarButton& button);
  void SetButtonWidth(int min, int max);
  void SetChecked(int command, bool checked);
  void SetEnabled(int command, bool enabled);
  bool IsChecked(int command) const;
  bool IsEnabled(int command) const;
  Rect ButtonRect(int command) const;  // client coordinates
  int ButtonCount() const;
  int ButtonCommand(int index) const;  // 0 for a separator

  struct State;

 private:
  std::unique_ptr<State> state_;
};

class MainWindow : public Window {
 public:
  MainWindow();
  ~MainWindow() override;

  void SetTitle(std::string_view title);
  void SetMenu(const Menu& menu);
  const Menu& CurrentMenu() const { return menu_; }
  // Adds a toolbar band (replacing one there is); nullptr removes it.
  Toolbar* SetToolbar(std::unique_ptr<Toolbar> toolbar);
  Toolbar* CurrentToolbar() const { return toolbar_; }
  // Puts the owner's status bar in place of the one there is (nullptr: a
  // plain one); returns it. The message pane shows the command prompts.
  StatusBar* SetStatusBar(std::unique_ptr<StatusBar> status);
  StatusBar& Status() { return *status_; }
  // Where the prompts of menu items and toolbar buttons come from: the part
  // before "\n" of the command's string in the module (none when unset).
  void SetPromptModule(const Module* module) { prompts_ = module; }
  std::string CommandPrompt(int id) const;
  // Shows the command's prompt in the message pane; 0 brings the idle text back.
  void ShowCommandPrompt(int id);
  void ShowMaximized();
  // Puts the shown window's picture on the screen now, for work that follows
  // at once and holds the event loop: waits until the window system shows the
  // window (at most timeout_ms, taking no user input meanwhile) and paints it.
  void PaintOnScreen(int timeout_ms);
  void SetIcon(const Image& icon);
  // The window the module views are created in, sized to the free area.
  Window& ViewHost() { return *host_; }
  // The view that gets commands first (usually a child of ViewHost).
  // A view destroyed meanwhile drops out of the route by itself.
  void SetView(Window* view);
  Window* View() const;

  bool RouteCommand(int id);
  // The first answer along the route; a command that no target answers is
  // enabled only when one of them has it.
  CommandState RouteUpdate(int id);
  // Whether a target of the route (view, frame and its bars, application) has the command.
  bool RouteHasCommand(int id);
  // Asks the route for the state of every toolbar button (called on idle).
  void UpdateToolbar();
  // The band and the status bar shown or hidden (commands 59392 and 59393 do
  // the same when nothing before the frame handles them); the view host takes
  // the room of a hidden bar.
  void ShowToolbar(bool show);
  void ShowStatusBar(bool show);

  // The user closes the window; false keeps it open.
  virtual bool OnClose() { return true; }


 private:
  void Layout();
  void WatchBar(Window& bar);
  bool HandleBarCommand(int id);
  bool UpdateBarCommand(int id, CommandState& state);

  Menu menu_;
  const Module* prompts_ = nullptr;
  Toolbar* toolbar_ = nullptr;
  StatusBar* status_ = nullptr;
  Window* host_ = nullptr;
  std::uint64_t view_serial_ = 0;
};

enum : int { kCommandViewToolbar = 59392, kCommandViewStatusBar = 59393 };

// The program's main window. Dialogs, message boxes and file dialogs that
// have no owner of their own take it. nullptr when none is set or it is gone.
void SetCurrentMainWindow(Window* window);
Window* CurrentMainWindow();

}  // namespace plat::ui
