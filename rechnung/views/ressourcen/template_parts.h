// The pieces the view resources build their dialog templates and menus from:
// the common styles, owner-drawn texts, labels, fields, buttons and popups.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/resources.h"

namespace tpl {

inline constexpr std::uint32_t kTab = plat::ui::kStyleTabStop;
// A report list drawn by its owner (the markup list).
inline constexpr std::uint32_t kOwnerReport =
    plat::ui::kListViewShowSelAlways | plat::ui::kListViewOwnerDraw | plat::ui::kStyleBorder | kTab;
inline constexpr std::uint32_t kField = plat::ui::kEditAutoHScroll | kTab | plat::ui::kStyleBorder;

inline plat::ui::ControlTemplate Owner(int id, const std::string& text, int x, int y, int cx, int cy) {
  return {plat::ui::ControlKind::kOwnerDrawButton, id, text, x, y, cx, cy, 0, 0, 0};
}
inline plat::ui::ControlTemplate Label(const char* text, int x, int y, int cx, int id = -1) {
  return Owner(id, std::string("<text>") + text, x, y, cx, 10);
}
inline plat::ui::ControlTemplate Edit(int id, int x, int y, int cx, std::uint32_t style = kField, int limit = 0) {
  return {plat::ui::ControlKind::kEdit, id, "", x, y, cx, 12, style, 0, limit};
}
inline plat::ui::ControlTemplate Button(int id, const char* text, int x, int y, int cx,
                                        plat::ui::ControlKind kind = plat::ui::ControlKind::kPushButton) {
  return {kind, id, text, x, y, cx, 14, kTab, 0, 0};
}
inline plat::ui::MenuItem Popup(const char* text, std::vector<plat::ui::MenuItem> items) {
  return {text, 0, std::move(items)};
}

// The entries the module menus share with the start screen's menu: the view's
// own "Ansicht" entries, then the tool and status bar and (unless the menu has
// it elsewhere) "&Zurück"; the "&Hilfe" popup with the manual and the info.
inline plat::ui::MenuItem AnsichtPopup(const char* text, std::vector<plat::ui::MenuItem> own, bool zurueck = true) {
  if (!own.empty()) own.push_back({});
  own.push_back({"&Symbolleiste", 59392, {}});
  own.push_back({"Status&leiste", 59393, {}});
  if (zurueck) {
    own.push_back({});
    own.push_back({"&Zurück", 32773, {}});
  }
  return Popup(text, std::move(own));
}
inline plat::ui::MenuItem HilfePopup() { return Popup("&Hilfe", {{"&Handbuch", 32921, {}}, {"&Info...", 57664, {}}}); }

}  // namespace tpl
