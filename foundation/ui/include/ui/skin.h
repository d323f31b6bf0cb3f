// The skin: owner-draw buttons of a dialog template whose caption begins with a
// tag ("<html>", "<text>", "<check>", "<head>", "<field>", "<button>") are
// replaced by the library's own controls when the dialog is initialised, and a
// placeholder control marks the framed panel.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/color.h"
#include "platform/ui/geometry.h"
#include "platform/ui/window.h"
#include "ui/rich_text_layout.h"

namespace ui {

enum class SkinTag { kNone, kHtml, kText, kCheck, kHead, kField, kButton };

// The tag a caption begins with, compared without regard to case, in the order
// above; with all_tags false only "<html>", "<text>" and "<check>" count.
SkinTag TagOfCaption(std::string_view caption, bool all_tags = true);
// The caption behind its tag (empty when the caption is just the tag).
std::string CutTag(std::string_view caption, SkinTag tag);
// Whether a dialog's skin looks at the child at all: only buttons whose type,
// masked with 0x0B, is not zero (push and radio buttons are left alone).
bool IsSkinnableButton(const plat::ui::Window& child);

struct SkinOptions {
  int panel_id = 7900;       // the placeholder whose area becomes the panel
  bool test_class = true;    // dialogs test class and style, pages do not
  bool all_tags = true;      // false: "<html>", "<text>" and "<check>" only
  plat::ui::Color back = 0xFFFFFF;
  plat::ui::Color head_back = 0xA44000;
  plat::ui::Color head_text = 0xFFFFFF;
  plat::ui::Color button_text = 0x000000;
  RichTextDialect html_dialect = kLibraryDialect;  // the build of the rich-text controls made
};

// Runs the skin over the window's children in Z order. Returns the panel
// rectangle in the window's client coordinates (empty: no panel); with several
// placeholders the last one wins. Placeholders are hidden.
plat::ui::Rect ApplySkin(plat::ui::Window& window, const SkinOptions& options);

// Puts the control in place of the child (same id, geometry, order, state and
// text) and returns it; the old child is destroyed. Works with duplicate ids.
plat::ui::Window* SubclassChild(plat::ui::Window& parent, plat::ui::Window& child, std::unique_ptr<plat::ui::Window> control);
// The same for the first child with the id; nullptr when there is none.
template <class T>
T* SubclassDlgItem(plat::ui::Window& parent, int id, std::unique_ptr<T> control) {
  plat::ui::Window* child = parent.FindChild(id);
  return child ? static_cast<T*>(SubclassChild(parent, *child, std::move(control))) : nullptr;
}

}  // namespace ui
