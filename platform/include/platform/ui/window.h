// Windows and their hooks: every control, dialog, view and frame is a Window.
// A window owns its children; they keep the order in which they were added
// (the Z order, top first), which is also their tab order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/app.h"
#include "platform/ui/canvas.h"
#include "platform/ui/geometry.h"

namespace plat::ui {

// "No colour of its own": the control keeps the system's colour.
inline constexpr Color kSystemColor = 0xFFFFFFFF;

enum class WindowKind {
  kGeneric, kDialog, kPropertySheet, kMainWindow, kButton, kStatic, kEdit, kComboBox, kListBox,
  kCheckListBox, kListView, kTabControl, kUpDown, kProgress, kScrollBar, kCustom, kStatusBar,
};

enum : unsigned { kMouseLeft = 1, kMouseRight = 2, kMouseShift = 4, kMouseCtrl = 8, kMouseMiddle = 16 };
struct MouseEvent {
  Point pos;        // client coordinates
  unsigned keys = 0;
};

enum class ScrollRequest { kLineUp, kLineDown, kPageUp, kPageDown, kThumbPosition, kThumbTrack, kTop, kBottom };

// What a control tells its parent, with the control's id.
enum class Notify {
  kClicked, kDoubleClicked, kSelChange, kEditChange, kEditLeft, kSetFocus,
  kItemChanged,   // list view: item, old_state, new_state (selection bit changes)
  kColumnClick,   // list view: sub_item
  kItemClick, kItemDoubleClick, kItemRightClick,  // list view: item under the mouse (-1: none)
  kDeltaPos,      // up-down: delta (its sign is the direction)
  kDropDown,      // toolbar: split button pressed; rect is the button
  kTabChanging,   // tab control: set veto to stay
  kTabChanged,
  kCheckChange,   // check list: item
  kHScroll,       // list view: horizontal scroll offset changed (delta: the new offset)
};
enum : unsigned { kItemSelected = 1, kItemFocused = 2 };

struct Notification {
  Notify code = Notify::kClicked;
  int id = 0;
  Window* from = nullptr;
  int item = -1;
  int sub_item = 0;
  unsigned old_state = 0;
  unsigned new_state = 0;
  int delta = 0;
  Point point{};
  Rect rect{};
  bool veto = false;  // out: refuse a change (tab changing)
};

// Owner-draw data: which item, its rectangle and state.
struct DrawItemInfo {
  int item = -1;       // -1 for a button or an empty list
  Rect rect{};
  bool selected = false;  // buttons: pressed
  bool focused = false;
  bool disabled = false;
  std::intptr_t data = 0;  // item data of list and combo items
};

enum class CursorShape { kArrow, kPointingHand, kWait, kIBeam };

class Window : public CommandTarget {
 public:
  struct Impl;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window() override;

  WindowKind Kind() const;
  int Id() const;
  void SetId(int id);
  std::string Text() const;
  void SetText(std::string_view text);
  std::uint32_t Style() const;
  void AddStyle(std::uint32_t bits);

  // Geometry in the parent's client coordinates (screen for top-level windows).
  Rect Geometry() const;
  // Moves and sizes without changing the Z order.
  void Move(const Rect& r);
  Rect ClientRect() const;
  Point ClientToScreen(Point p) const;
  Point ScreenToClient(Point p) const;

  void Show(bool show);
  bool IsVisible() const;
  void Enable(bool enable);
  bool IsEnabled() const;
  void SetFocus();
  bool HasFocus() const;
  // Whether the window belongs to the active top-level window.
  bool IsInActiveWindow() const;
  void Raise();
  void Invalidate();
  void UpdateNow();
  // The window paints every pixel of its client area when it paints, so what
  // lies beneath it (parent, lower siblings) is not painted again for it.
  void SetOpaque(bool opaque);
  void SetCursor(CursorShape shape);
  // A cursor of the module's resources; the arrow when it is missing.
  void SetCursorResource(const Module& module, int id);
  // The font the control shows its text in (the dialog's font otherwise).
  void SetFont(const Font& font);
  // Text and background colour of a static, an edit, a button or a list, as a
  // dialog gives them to the control when it paints; kSystemColor keeps the
  // system's colour. Read-only and disabled edits take them too.
  void SetControlColors(Color text, Color back);
  // The font set on the window, else that of the nearest parent that has one (a
  // dialog has its template's font), else the default font.
  Font GetFont() const;

  // Vertical scroll bar of a window with kStyleVScroll: range, page and position.
  // The bar shows only while the range is larger than the page; while it shows,
  // it is not part of ClientRect.
  void SetScrollInfo(int min, int max, int page, int pos);
  int ScrollPos() const;

  Window* Parent() const;
  std::vector<Window*> Children() const;  // Z order, top first
  Window* FindChild(int id) const;
  template <class T> T* Child(int id) const { return dynamic_cast<T*>(FindChild(id)); }

  // Takes ownership of the child and places it (below the others in Z order).
  Window* AddChild(std::unique_ptr<Window> child, const Rect& geometry);
  template <class T> T* Add(std::unique_ptr<T> child, const Rect& geometry) {
    T* raw = child.get();
    AddChild(std::move(child), geometry);
    return raw;
  }
  // Puts the replacement in place of the child with the id: same geometry, Z and
  // tab order, id, visibility, enabled state, styles and text; the old child is
  // destroyed. Returns the replacement, or nullptr (replacement dropped) when no child has the id.
  Window* ReplaceChild(int id, std::unique_ptr<Window> replacement);
  template <class T> T* Replace(int id, std::unique_ptr<T> replacement) {
    return static_cast<T*>(ReplaceChild(id, std::move(replacement)));
  }
  // Destroys the child (and its children) at once.
  void DestroyChild(Window* child);
  // Destroys this child window after the current handler has returned.
  void DestroyLater();

  Impl& impl() const { return *impl_; }

  // Hooks. The defaults do the toolkit's normal handling.
  virtual bool OnEraseBackground(Canvas& canvas) { (void)canvas; return false; }
  virtual bool OnPaint(Canvas& canvas) { (void)canvas; return false; }
  // Owner-drawn buttons, list and combo items, report rows and tabs draw here.
  virtual void OnDrawItem(Canvas& canvas, const DrawItemInfo& info) { (void)canvas; (void)info; }
  virtual void OnSize(int cx, int cy) { (void)cx; (void)cy; }
  virtual void OnDestroy() {}
  virtual void OnMouseMove(const MouseEvent& e) { (void)e; }
  virtual bool OnMouseDown(const MouseEvent& e) { (void)e; return false; }
  virtual bool OnMouseUp(const MouseEvent& e) { (void)e; return false; }
  virtual bool OnRightClick(const MouseEvent& e) { (void)e; return false; }
  virtual bool OnDoubleClick(const MouseEvent& e) { (void)e; return false; }
  virtual bool OnContextMenu(Point screen) { (void)screen; return false; }
  virtual void OnScroll(ScrollRequest request, int pos) { (void)request; (void)pos; }
  virtual void OnFocusIn() {}
  virtual void OnFocusOut() {}
  virtual bool OnKeyDown(int key, unsigned modifiers) { (void)key; (void)modifiers; return false; }
  // A control tells its own object first (true: handled, the parent hears nothing).
  virtual bool OnOwnNotify(Notification& n) { (void)n; return false; }
  // From a child control. The default turns a click into the command of the child's id.
  virtual bool OnNotify(Notification& n);
  // Posted or sent messages (kMsgCommand is routed to OnCommand instead).
  virtual bool OnMessage(unsigned msg, std::intptr_t wparam, std::intptr_t lparam, std::intptr_t& result) {
    (void)msg; (void)wparam; (void)lparam; (void)result;
    return false;
  }

 protected:
  // Controls pass the toolkit widget they made (as an opaque pointer).
  Window(WindowKind kind, void* widget);

 private:
  std::unique_ptr<Impl> impl_;
};

// Destroys a window that nobody else owns (a module view) after the current
// handler has returned, so it may be closed from inside its own handler.
void DestroyWindowLater(std::unique_ptr<Window> window);

// A plain window that draws itself through OnPaint (own controls, hosts, previews).
class CustomWindow : public Window {
 public:
  CustomWindow();
};

}  // namespace plat::ui
