// The standard controls: buttons of every kind, static text, frames and
// pictures, edits, combo and list boxes, check lists, up-down, progress bar,
// scroll bar and tab control.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/image.h"
#include "platform/ui/resources.h"
#include "platform/ui/window.h"

namespace plat::ui {

// Button types with the numbers the suite's code tests (style & 0x0B).
enum class ButtonType : int {
  kPush = 0, kDefPush = 1, kCheckBox = 2, kAutoCheckBox = 3, kRadio = 4, kThreeState = 5,
  kAutoThreeState = 6, kGroupBox = 7, kAutoRadio = 9, kOwnerDraw = 11,
};
enum : int { kUnchecked = 0, kChecked = 1, kIndeterminate = 2 };

class Button : public Window {
 public:
  explicit Button(ButtonType type = ButtonType::kPush);
  ButtonType Type() const { return type_; }
  int Check() const;
  void SetCheck(int state);
  bool IsPressed() const;
  void SetDefault(bool is_default);

 private:
  ButtonType type_;
};

// With kStaticNotify a static tells its parent kClicked and kDoubleClicked;
// kStyleBorder draws a thin black line around it.
enum class StaticType { kText, kFrame, kPicture };
class Static : public Window {
 public:
  explicit Static(StaticType type = StaticType::kText);
  StaticType Type() const { return type_; }
  void SetImage(const Image& image);  // picture controls

 private:
  StaticType type_;
};

// A multi-line edit shows a vertical or horizontal scroll bar only with
// kStyleVScroll or kStyleHScroll; it wraps its lines unless it scrolls
// sideways (kStyleHScroll or kEditAutoHScroll). A single-line edit always
// scrolls its text.
class Edit : public Window {
 public:
  explicit Edit(std::uint32_t style = 0);
  // Applies the edit styles (password, digits, multi-line, read-only, scroll
  // bars, border); the templates' styles are applied on creation.
  void ApplyStyle(std::uint32_t style);
  void SetLimit(int chars);  // 0: no limit
  void SetReadOnly(bool read_only);
  // Framed (the default) or without any border (display fields).
  void SetBorder(bool border);
  int CaretPos() const;      // in characters
  void SetSelection(int start, int end);
  void ReplaceSelection(std::string_view text);
};

// Shared by combo and list boxes: items with text and item data.
class ListControl : public Window {
 public:
  int AddItem(std::string_view text);  // sorted lists insert in order; returns the index
  int InsertItem(int index, std::string_view text);  // -1 appends
  void DeleteItem(int index);
  void Clear();
  int Count() const;
  std::string ItemText(int index) const;
  std::intptr_t ItemData(int index) const;
  void SetItemData(int index, std::intptr_t data);
  int FindExact(std::string_view text) const;  // without regard to case; -1 when missing
  int Selection() const;                  // -1: none
  void SetSelection(int index);           // -1 clears
  void SetItemHeight(int pixels);         // owner-drawn items
  int ItemHeight() const;

 protected:
  ListControl(WindowKind kind, void* widget);
};

// Without kComboDropDown or kComboDropDownList the combo box is simple: its
// list is always open below the edit, and a double click on an item tells
// kDoubleClicked. A drop-down's window is its closed field, as high as its
// font needs; the height asked for (template, Move) is the height of the
// dropped list, field included. Leaving the combo box tells kEditLeft.
// Owner-drawn drop-down lists draw their closed field through OnDrawItem too.
class ComboBox : public ListControl {
 public:
  explicit ComboBox(std::uint32_t style = kComboDropDownList);
  bool IsSimple() const;

 private:
  void SetUpSimpleList();
};

// Scroll bars show (when needed) only with kStyleVScroll or kStyleHScroll.
class ListBox : public ListControl {
 public:
  explicit ListBox(std::uint32_t style = 0);

 protected:
  ListBox(WindowKind kind, std::uint32_t style);
};

class CheckListBox : public ListBox {
 public:
  // With kListOwnerDrawFixed the layer draws each item's check box in a column
  // of kCheckColumnWidth pixels; OnDrawItem draws the item to its right.
  static constexpr int kCheckColumnWidth = 20;
  explicit CheckListBox(std::uint32_t style = 0);
  int CheckState(int index) const;
  void SetCheckState(int index, int state);
  bool IsItemEnabled(int index) const;
  void EnableItem(int index, bool enable);
};

// Tells its parent kDeltaPos with the step's sign (up: -1, down: +1).
class UpDown : public Window {
 public:
  explicit UpDown(std::uint32_t style = 0);
};

// Without kProgressSmooth the bar fills in blocks, as the system's does.
class ProgressBar : public Window {
 public:
  explicit ProgressBar(std::uint32_t style = 0);
  void SetRange(int low, int high);
  void SetPos(int pos);
  int Pos() const;
};

// A scroll bar control; its parent receives OnScroll.
class ScrollBar : public Window {
 public:
  explicit ScrollBar(bool vertical);
  void SetRange(int min, int max, int page);
  void SetPos(int pos);
  int Pos() const;
};

// Tabs without pages; tells kTabChanging (vetoable) and kTabChanged.
class TabControl : public Window {
 public:
  explicit TabControl(std::uint32_t style = 0);
  int InsertTab(int index, std::string_view text);  // -1 appends
  int Count() const;
  std::string TabText(int index) const;
  int Selection() const;
  void SetSelection(int index);
  Rect TabRect(int index) const;  // client coordinates
  // Owner-drawn tabs call OnDrawItem with the tab index.
  void SetOwnerDraw(bool owner_draw);
};

// Creates the control for one template line (geometry is set by the caller).
std::unique_ptr<Window> CreateControl(const ControlTemplate& t, const Module& module);

}  // namespace plat::ui
