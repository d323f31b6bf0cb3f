// The application object of the UI: event loop, idle hook, posted and sent
// messages, commands, blocking calls onto the UI thread and key translation.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ui/resources.h"

namespace plat::ui {

class Window;

// Message numbers. Numbers from kMsgUser up belong to the suite's own code.
enum : unsigned {
  kMsgCommand = 0x0111,  // wparam: command id, lparam: 0
  kMsgUser = 0x0400,
  kMsgListSelChange = 1126,
};

// Key codes (the virtual-key numbers the suite's tables use) and modifiers.
enum : int {
  kKeyBack = 0x08, kKeyTab = 0x09, kKeyReturn = 0x0D, kKeyEscape = 0x1B, kKeySpace = 0x20,
  kKeyPageUp = 0x21, kKeyPageDown = 0x22, kKeyEnd = 0x23, kKeyHome = 0x24,
  kKeyLeft = 0x25, kKeyUp = 0x26, kKeyRight = 0x27, kKeyDown = 0x28,
  kKeyInsert = 0x2D, kKeyDelete = 0x2E, kKeyF1 = 0x70,  // F2..F12 follow
};
enum : unsigned { kModShift = 1, kModCtrl = 2, kModAlt = 4 };

struct KeyPress {
  int key = 0;             // letters and digits as their upper-case ASCII code
  unsigned modifiers = 0;
  Window* focus = nullptr;  // the window with the keyboard focus, if it is one of ours
};

// Answers commands and update requests; windows are targets, and so may be the
// application's own object at the end of the routing chain.
struct CommandState {
  bool enabled = true;
  bool checked = false;
};
class CommandTarget {
 public:
  virtual ~CommandTarget() = default;
  // True when the target handled the command.
  virtual bool OnCommand(int id) { (void)id; return false; }
  // True when the target answered for the command (state filled in).
  virtual bool OnUpdateCommand(int id, CommandState& state) { (void)id; (void)state; return false; }
  // True when the target has a handler for the command, enabled now or not. A
  // route shows a command disabled that none of its targets answers or has.
  virtual bool HasCommand(int id) { (void)id; return false; }
};

// Creates the toolkit application once per process (later calls do nothing) and
// sets LC_NUMERIC back to "C" afterwards. Must run on the thread that becomes the UI thread.
void InitApplication(int argc, char** argv);
// Runs the event loop until QuitApplication; returns its exit code.
int RunApplication();
void QuitApplication(int code);
// Handles every event that is waiting (posted messages included), then returns.
void ProcessPendingEvents();
bool IsUiThread();
// The size of the primary screen in pixels.
Size ScreenSize();

// The icon of every window and dialog that has none of its own (a module's icon resource).
void SetApplicationIcon(const Image& icon);

// Called whenever the event loop has nothing left to do (command state updates).
void SetIdleHook(std::function<void()> hook);
// The last target of every command route (the application object).
void SetApplicationTarget(CommandTarget* target);
CommandTarget* ApplicationTarget();

// Queues a message for the window: it arrives after the current handler returns,
// in the order posted; a window destroyed meanwhile gets nothing. Any thread.
void PostMessageTo(Window& target, unsigned msg, std::intptr_t wparam, std::intptr_t lparam);
// Queues the command id for the window (as a menu command would arrive).
void PostCommand(Window& target, int id);
// Delivers the message at once and returns the window's result. UI thread only.
std::intptr_t SendMessageTo(Window& target, unsigned msg, std::intptr_t wparam, std::intptr_t lparam);

// Runs the function on the UI thread and waits for it (modal dialogs included);
// an exception it throws is thrown again to the caller. On the UI thread itself,
// or before the application exists, it simply calls it. The UI thread must be
// running an event loop (its own or a modal one) for the call to arrive.
void RunOnUiThread(const std::function<void()>& fn);

// Key translation before normal dispatch: each translator sees every key press
// first and returns true when it consumed it. Returns an id for removal.
using KeyTranslator = std::function<bool(const KeyPress&)>;
int AddKeyTranslator(KeyTranslator translator);
void RemoveKeyTranslator(int id);
// The command of the table's entry for the key press, 0 when none matches.
int FindAccelerator(const std::vector<Accelerator>& table, const KeyPress& key);

}  // namespace plat::ui
