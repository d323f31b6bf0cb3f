// Resources of one deliverable (module): dialog templates in dialog units,
// menus, accelerator tables, strings, toolbars, bitmaps, icons and cursors,
// registered by number as C++ tables and embedded PNG files.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/geometry.h"

namespace plat::ui {

class Image;

// Kinds of control a template lists. Button kinds carry the button type numbers
// that the suite's code tests (push 0, default push 1, ... owner-draw 11).
enum class ControlKind {
  kPushButton, kDefPushButton, kCheckBox, kAutoCheckBox, kThreeState, kAutoThreeState,
  kRadioButton, kAutoRadioButton, kGroupBox, kOwnerDrawButton,
  kStaticText, kStaticFrame, kPicture,
  kEdit, kComboBox, kListBox, kCheckListBox, kListView, kTabControl,
  kUpDown, kProgress, kScrollBar, kCustom,
};

// Style bits. The common bits come first; the others mean something for one kind only.
enum : std::uint32_t {
  kStyleHidden = 1u << 0,
  kStyleDisabled = 1u << 1,
  kStyleTabStop = 1u << 2,
  kStyleGroup = 1u << 3,
  kStyleVScroll = 1u << 4,
  kStyleHScroll = 1u << 5,
  kStyleBorder = 1u << 6,
  // static text
  kStaticCenter = 1u << 8, kStaticRight = 1u << 9, kStaticSunken = 1u << 10, kStaticNotify = 1u << 11,
  // edit
  kEditPassword = 1u << 8, kEditDigits = 1u << 9, kEditMultiLine = 1u << 10, kEditReadOnly = 1u << 11,
  kEditAutoHScroll = 1u << 12, kEditWantReturn = 1u << 13, kEditRightAlign = 1u << 14,
  kEditNoBorder = 1u << 15,  // edits are framed unless they carry this
  // combo box (simple is the default), list box
  kComboDropDown = 1u << 8, kComboDropDownList = 1u << 9, kComboSort = 1u << 10,
  kComboOwnerDrawFixed = 1u << 11,
  kListSort = 1u << 8, kListOwnerDrawFixed = 1u << 9, kListMultiSelect = 1u << 10,
  // report list view (report mode is the default)
  kListViewIcon = 1u << 8, kListViewSingleSel = 1u << 9, kListViewShowSelAlways = 1u << 10,
  kListViewOwnerDraw = 1u << 11, kListViewNoHeader = 1u << 12, kListViewOneClick = 1u << 13,
  // tab control, progress, scroll bar, up-down
  kTabOwnerDraw = 1u << 8,
  kProgressSmooth = 1u << 8,
  kScrollBarVertical = 1u << 8,
  kUpDownHorizontal = 1u << 8,
};

// One control of a dialog template; x, y, cx, cy are dialog units.
struct ControlTemplate {
  ControlKind kind = ControlKind::kStaticText;
  int id = -1;
  std::string caption;
  int x = 0, y = 0, cx = 0, cy = 0;
  std::uint32_t style = 0;
  int image_id = 0;  // bitmap of a picture control
  int limit = 0;     // typing limit of an edit (0: none)
};

// Dialog styles.
enum : std::uint32_t {
  kDialogChild = 1u << 0,       // no caption: lives inside a host window
  kDialogNoSysMenu = 1u << 1,
};

struct DialogTemplate {
  int id = 0;
  std::string caption;
  int cx = 0, cy = 0;  // dialog units
  std::string font_face = "MS Sans Serif";
  int font_points = 8;
  std::uint32_t style = 0;
  std::vector<ControlTemplate> controls;  // in Z order, top first
};

// A menu item: text with "&" mnemonics and an optional "\t" shortcut text.
// An item with sub-items is a popup; an item with id 0 and no sub-items is a separator.
struct MenuItem {
  std::string text;
  int id = 0;
  std::vector<MenuItem> items;
};
struct MenuResource {
  int id = 0;
  std::vector<MenuItem> items;
};

struct Accelerator {
  int key = 0;
  unsigned modifiers = 0;  // kMod* of app.h
  int command = 0;
};

// A toolbar: images from a bitmap strip, one command per button (0: separator).
struct ToolbarResource {
  int id = 0;
  int bitmap_id = 0;
  int image_cx = 22, image_cy = 20;
  std::vector<int> commands;
};

struct CursorResource {
  std::span<const unsigned char> png;
  Point hotspot;
};

// Dialog units of a template font: the average character width and height in pixels.
struct DialogBaseUnits {
  int cx = 0;
  int cy = 0;
};
DialogBaseUnits BaseUnitsOf(std::string_view font_face, int font_points);
// Converts a rectangle (x, y, cx, cy in dialog units) to pixels.
Rect DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int cx, int cy);

class Module {
 public:
  explicit Module(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }

  void AddDialog(DialogTemplate t) { dialogs_[t.id] = std::move(t); }
  void AddMenu(MenuResource m) { menus_[m.id] = std::move(m); }
  void AddAccelerators(int id, std::vector<Accelerator> table) { accels_[id] = std::move(table); }
  void AddString(int id, std::string text) { strings_[id] = std::move(text); }
  void AddToolbar(ToolbarResource t) { toolbars_[t.id] = std::move(t); }
  // The bytes must outlive the module (embedded data).
  void AddBitmap(int id, std::span<const unsigned char> png) { bitmaps_[id] = png; }
  void AddIcon(int id, std::span<const unsigned char> png) { icons_[id] = png; }
  void AddCursor(int id, CursorResource c) { cursors_[id] = c; }

  const DialogTemplate* FindDialog(int id) const;
  const MenuResource* FindMenu(int id) const;
  const std::vector<Accelerator>* FindAccelerators(int id) const;
  const ToolbarResource* FindToolbar(int id) const;
  const CursorResource* FindCursor(int id) const;
  // Empty when the string is missing.
  std::string LoadString(int id) const;
  // Empty image when the bitmap or icon is missing or does not decode.
  Image LoadBitmap(int id) const;
  // Starts decoding the bitmap on a worker thread (PreloadImageData), so that
  // a window that shows it soon does not wait for the whole decode.
  void PreloadBitmap(int id) const;
  Image LoadIcon(int id) const;

 private:
  std::string name_;
  std::map<int, DialogTemplate> dialogs_;
  std::map<int, MenuResource> menus_;
  std::map<int, std::vector<Accelerator>> accels_;
  std::map<int, std::string> strings_;
  std::map<int, ToolbarResource> toolbars_;
  std::map<int, std::span<const unsigned char>> bitmaps_;
  std::map<int, std::span<const unsigned char>> icons_;
  std::map<int, CursorResource> cursors_;
};

}  // namespace plat::ui
