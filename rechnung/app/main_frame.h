// The main window of the program: toolbar band, status bar with the message
// pane, the progress pane and the lock-key indicators, the child frame hosting
// one module view, the module switching with its "&Zurück" path, and the
// program-wide commands of menu 128.
#pragma once

#include <functional>

#include "platform/ui/main_window.h"
#include "views/module_switch.h"
#include "views/program_commands.h"

class CMainChildFrame;
class CProgressStatusBar;

class CMainFrame : public plat::ui::MainWindow, public views::ModuleSwitch {
 public:
  CMainFrame();
  ~CMainFrame() override;

  // Sets up the status bar and creates the child frame; false when that failed.
  bool OnCreate();

  // Shows module n (1 .. 11); record_id >= 0 preselects a record. 1 when the
  // module is already shown (nothing happens), else 0; the current view stays
  // when the module has no view or its window cannot be made.
  int ShowModule(int n, int record_id = -1);
  // Opens the customer in the address module and remembers where to go back.
  void ShowCustomer(int customer_id, int return_module) override;
  // The password prompt; true when it ended with OK.
  bool AskPassword();

  int CurrentModule() const { return current_module_; }
  int ReturnModule() const { return return_module_; }
  CMainChildFrame* ChildFrame() const { return child_; }
  CProgressStatusBar* StatusPanes() const { return status_; }
  // Whether the exit command has run (the program then ends).
  bool ExitRequested() const { return exit_requested_; }

  bool OnCommand(int id) override;
  bool OnUpdateCommand(int id, plat::ui::CommandState& state) override;
  bool HasCommand(int id) override;
  bool OnNotify(plat::ui::Notification& n) override;
  bool OnClose() override;

 private:
  void DropView();
  void Exit();
  void Restore();
  void ShowVersionInfo();

  CMainChildFrame* child_ = nullptr;
  CProgressStatusBar* status_ = nullptr;
  int current_module_ = 0;
  int return_module_ = 0;
  bool exit_requested_ = false;
};

// Further program-wide commands (the settings sheet, the data import) register
// here with one line each; a command without a handler is shown disabled (the
// route enables only commands that some target has).
using FrameCommand = std::function<void(CMainFrame& frame)>;
void RegisterFrameCommand(int id, FrameCommand handler);
