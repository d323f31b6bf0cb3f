// The main window: status panes, module switching and the program commands.
#include "app/main_frame.h"

#include <map>

#include "app/data_backup_commands.h"
#include "app/module_table.h"
#include "app/screen_logo_dlg.h"
#include "app/shell_ports.h"
#include "app/version_switch.h"
#include "core/backup.h"
#include "core/message_sink.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/app.h"
#include "res/rechnung_module.h"
#include "ui/desktop_open.h"
#include "ui/main_child_frame.h"
#include "ui/progress_pane.h"
#include "views/command_window.h"
#include "views/scale_dlg.h"

namespace {

// The commands that switch modules.
const std::map<int, int>& ModuleCommands() {
  // Maps a command id to the module number that ShowModule takes, for example 32808 to module 3.
  // Number 4 has no command in this table.
  static const std::map<int, int> commands{{32772, 1}, {32792, 2}, {32808, 3},  {32843, 5},  {32847, 6}, {32891, 7},
                                           {32905, 8}, {32927, 9}, {32943, 10}, {32980, 11}};
  return commands;
}

constexpr int kStrVersion = 101;

std::map<int, FrameCommand>& FrameCommands() {
  // Created on the first call, so handlers can register during static initialisation, whatever
  // order the files are initialised in.
  static std::map<int, FrameCommand> commands;
  return commands;
}

// The restore's status text goes to the message pane.
class MessagePaneText : public IStatusText {
 public:
  explicit MessagePaneText(plat::ui::StatusBar& bar) : bar_(bar) {}
  void SetText(const std::string& text) override { bar_.ShowMessage(text); }

 private:
  // Not owned: the status bar has to outlive this object, which Restore keeps only for the length
  // of one call.
  plat::ui::StatusBar& bar_;
};

}  // namespace

// A second registration of the same id replaces the first handler.
void RegisterFrameCommand(int id, FrameCommand handler) { FrameCommands()[id] = std::move(handler); }

CMainFrame::CMainFrame() = default;

// The view goes first, while the frame is still whole. The two global pointers are cleared only if
// they still name this window, so another frame that has taken over stays registered.
CMainFrame::~CMainFrame() {
  DropView();
  if (views::CommandWindow() == this) views::SetCommandWindow(nullptr);
  if (plat::ui::CurrentMainWindow() == this) plat::ui::SetCurrentMainWindow(nullptr);
}

bool CMainFrame::OnCreate() {
  auto own = std::make_unique<CProgressStatusBar>();
  own->SetIndicators({CProgressStatusBar::kMessagePane, CProgressStatusBar::kProgressPaneId,
                      CProgressStatusBar::kCapsLockId, CProgressStatusBar::kNumLockId,
                      CProgressStatusBar::kScrollLockId});
  // The frame takes ownership and hands back a plain pointer; the cast holds because the bar was
  // made as a CProgressStatusBar just above.
  auto* bar = static_cast<CProgressStatusBar*>(SetStatusBar(std::move(own)));
  // The indicators have to be set before this, as the pane's index is looked up among them.
  bar->CreateProgressPane(bar->PaneIndexOf(CProgressStatusBar::kProgressPaneId));
  status_ = bar;
  SetPromptModule(&RechnungModule());
  child_ = CMainChildFrame::CreateFrame(*this);
  if (!child_) return false;
  // Registered only after the child frame exists, so a failed creation does not make this the
  // current main window.
  plat::ui::SetCurrentMainWindow(this);
  views::SetCommandWindow(this);
  return true;
}

int CMainFrame::ShowModule(int n, int record_id) {
  // The record is not looked at here: asking for the shown module with another record_id changes
  // nothing.
  if (n == current_module_) return 1;
  const ModuleInfo* info = FindModule(n);
  if (!info || !child_) return 0;
  std::unique_ptr<CScaleDlg> view = MakeModuleView(n, *child_, record_id);
  if (!view) return 0;
  // The number changes only when the child frame has accepted the view, so after a failure it
  // still names the module on screen. Success and failure both return 0; callers have to ask
  // CurrentModule() to tell them apart.
  if (child_->SetViewTitleId(std::move(view), info->title_string)) current_module_ = n;
  return 0;
}

void CMainFrame::ShowCustomer(int customer_id, int return_module) {
  return_module_ = return_module;
  ShowModule(1, customer_id);
}

bool CMainFrame::AskPassword() { return ShellAskPassword(this); }

void CMainFrame::DropView() {
  if (child_) child_->SetView(nullptr, "");
  // Without the reset, ShowModule would take the dropped module for the one still shown and not
  // build it again.
  current_module_ = 0;
}

void CMainFrame::Exit() {
  exit_requested_ = true;
  DropView();
  ShellQuit();
}

// The program's version, the text "/version" writes, in the standard message box.
void CMainFrame::ShowVersionInfo() {
  ShowStandardMessage(VersionLine(RechnungModule().LoadString(kStrVersion)), plat::kMbOk | plat::kMbIconInformation);
}

void CMainFrame::Restore() {
  MessagePaneText status(Status());
  // The exit is posted rather than run here, so this command can finish before Exit drops the
  // view.
  if (RunRestoreCommand(&status)) plat::ui::PostCommand(*this, ID_APP_EXIT);
}

bool CMainFrame::HasCommand(int id) {
  // The ids listed here and the cases in OnCommand have to be kept in step: an id added only here
  // would reach the default case there and end the program.
  if (ModuleCommands().count(id) != 0 || FrameCommands().count(id) != 0) return true;
  switch (id) {
    case ID_ZURUECK: case ID_DATEN_SICHERN: case ID_DATEN_WIEDERHERSTELLEN: case ID_ABSCHLIESSEN:
    case ID_HANDBUCH: case ID_BILDSCHIRMLOGO: case ID_INFO: case ID_APP_EXIT: return true;
    default: return false;
  }
}

bool CMainFrame::OnCommand(int id) {
  if (!HasCommand(id)) return false;
  // Module commands come first, then registered handlers, then the built-in cases, so a handler
  // registered for a built-in id takes its place.
  if (auto m = ModuleCommands().find(id); m != ModuleCommands().end()) {
    ShowModule(m->second);
    return true;
  }
  if (auto c = FrameCommands().find(id); c != FrameCommands().end()) {
    c->second(*this);
    return true;
  }
  switch (id) {
    case ID_ZURUECK:
      // The way back serves once. After ShowCustomer(5, 3) the first Zurück shows module 3, and
      // the next one, with return_module_ at 0 again, the start screen.
      ShowModule(return_module_ != 0 ? return_module_ : kModuleStartScreen);
      return_module_ = 0;
      break;
    case ID_DATEN_SICHERN: RunBackupCommand(); break;
    case ID_DATEN_WIEDERHERSTELLEN: Restore(); break;
    case ID_ABSCHLIESSEN:
      // Locking asks for the password at once; any end of the prompt other than OK ends the
      // program.
      if (!AskPassword()) plat::ui::PostCommand(*this, ID_APP_EXIT);
      break;
    case ID_HANDBUCH: OpenManual(); break;
    case ID_BILDSCHIRMLOGO:
      if (RunScreenLogoCommand(this)) plat::ui::PostCommand(*this, ID_APP_EXIT);
      break;
    case ID_INFO: ShowVersionInfo(); break;
    default: Exit(); break;  // ID_APP_EXIT
  }
  return true;
}

bool CMainFrame::OnUpdateCommand(int id, plat::ui::CommandState& state) {
  auto m = ModuleCommands().find(id);
  // Only the module commands get their state here; false leaves the others, even those this frame
  // handles, to the caller.
  if (m == ModuleCommands().end()) return false;
  state.enabled = IsModuleAvailable(m->second);
  return true;
}

bool CMainFrame::OnNotify(plat::ui::Notification& n) {
  // The child frame is offered a drop-down first; when it shows none, the notification takes the
  // base class's usual path.
  if (n.code == plat::ui::Notify::kDropDown && child_ && child_->ShowDropDown(n.item)) return true;
  return plat::ui::MainWindow::OnNotify(n);
}

// The window manager's close ends the program as the exit command does, rather
// than leaving the end to the toolkit's "last window closed", whatever view is shown.
bool CMainFrame::OnClose() {
  Exit();
  return true;
}
