// The skin of dialogs and pages: classification of tagged captions, the panel
// placeholder and the replacement of tagged children by own controls.
#include "ui/skin.h"

#include <vector>

#include "platform/codec.h"
#include "platform/ui/controls.h"
#include "ui/field_ctrl.h"
#include "ui/flat_button.h"
#include "ui/html_text_ctrl.h"
#include "ui/label_ctrl.h"
#include "ui/new_check_box.h"

namespace ui {
namespace {

struct TagEntry {
  SkinTag tag;
  std::string_view text;
};
// No tag is the beginning of another, since each ends at its own ">", so the order of the entries
// does not affect which one matches. kNone has no entry.
constexpr TagEntry kTags[] = {
    {SkinTag::kHtml, "<html>"},   {SkinTag::kText, "<text>"},   {SkinTag::kCheck, "<check>"},
    {SkinTag::kHead, "<head>"},   {SkinTag::kField, "<field>"}, {SkinTag::kButton, "<button>"},
};

// Gives an empty view for a tag without an entry, so CutTag with kNone cuts nothing.
std::string_view TagText(SkinTag tag) {
  for (const TagEntry& e : kTags)
    if (e.tag == tag) return e.text;
  return {};
}

// A unique id for the moment of the replacement, so that duplicate ids
// (several children with -1) cannot make another child be replaced.
constexpr int kReplacingId = -0x5B1D;

// Colours are set here, before the control joins its parent; the caption follows in ApplySkin.
// Gives null for kNone.
std::unique_ptr<plat::ui::Window> MakeControl(SkinTag tag, const SkinOptions& o) {
  switch (tag) {
    case SkinTag::kHtml: {
      auto c = std::make_unique<CHtmlTextCtrl>(o.html_dialect);
      c->SetBkColor(o.back);
      return c;
    }
    case SkinTag::kText: {
      auto c = std::make_unique<CLabelCtrl>();
      c->SetBkColor(o.back);
      return c;
    }
    case SkinTag::kHead: {
      auto c = std::make_unique<CLabelCtrl>();
      c->SetBkColor(o.head_back);
      c->SetTextColor(o.head_text);
      return c;
    }
    case SkinTag::kCheck: return std::make_unique<CNewCheckBox>();
    case SkinTag::kField: {
      auto c = std::make_unique<CFieldCtrl>();
      c->SetBkColor(o.back);
      return c;
    }
    case SkinTag::kButton: {
      auto c = std::make_unique<CNewButtonCtrl>();
      c->SetBkColor(o.back);
      c->SetTextColor(o.button_text);
      return c;
    }
    case SkinTag::kNone: break;
  }
  return nullptr;
}

}  // namespace

// The tag must stand at the very start of the caption, in any case: "<TEXT>Name" gives kText, "
// <text>Name" gives kNone. Without all_tags, "<head>", "<field>" and "<button>" count as plain
// text and their children stay as they are.
SkinTag TagOfCaption(std::string_view caption, bool all_tags) {
  for (const TagEntry& e : kTags) {
    if (!all_tags && e.tag != SkinTag::kHtml && e.tag != SkinTag::kText && e.tag != SkinTag::kCheck) continue;
    if (caption.size() >= e.text.size() && plat::EqualsNoCase(caption.substr(0, e.text.size()), e.text)) return e.tag;
  }
  return SkinTag::kNone;
}

// Cuts by length without comparing, so the tag must come from TagOfCaption for the same caption.
// "<text>Name" loses 6 characters and leaves "Name"; a caption that is only the tag leaves an
// empty string.
std::string CutTag(std::string_view caption, SkinTag tag) {
  const std::size_t n = TagText(tag).size();
  return caption.size() > n ? std::string(caption.substr(n)) : std::string();
}

bool IsSkinnableButton(const plat::ui::Window& child) {
  const auto* b = dynamic_cast<const plat::ui::Button*>(&child);
  // A type passes when it has bit 0, 1 or 3 set: 9 & 0x0B is 9 and passes, while 0 and 4 both give
  // 0 and are refused.
  return b && (static_cast<int>(b->Type()) & 0x0B) != 0;
}

// The new control takes over the child's id, so look-ups by id find it afterwards. When the
// replacement fails, the child gets its own id back and the result is null.
plat::ui::Window* SubclassChild(plat::ui::Window& parent, plat::ui::Window& child, std::unique_ptr<plat::ui::Window> control) {
  const int id = child.Id();
  child.SetId(kReplacingId);
  plat::ui::Window* made = parent.ReplaceChild(kReplacingId, std::move(control));
  if (made) made->SetId(id);
  else child.SetId(id);
  return made;
}

plat::ui::Rect ApplySkin(plat::ui::Window& window, const SkinOptions& options) {
  plat::ui::Rect panel{};
  // A list of its own, because SubclassChild changes the window's children while the loop runs.
  const std::vector<plat::ui::Window*> children = window.Children();
  for (plat::ui::Window* child : children) {
    // The panel child is only hidden and still goes through the tag check below. If several
    // children have this id, the last one gives the rectangle; if none has, it stays zero.
    if (child->Id() == options.panel_id) {
      panel = child->Geometry();
      child->Show(false);
    }
    if (options.test_class && !IsSkinnableButton(*child)) continue;
    // Read before the replacement, as the text is needed again for the new control.
    const std::string caption = child->Text();
    const SkinTag tag = TagOfCaption(caption, options.all_tags);
    if (tag == SkinTag::kNone) continue;
    plat::ui::Window* made = SubclassChild(window, *child, MakeControl(tag, options));
    if (!made) continue;
    if (tag == SkinTag::kHtml) made->AddStyle(plat::ui::kStyleVScroll);
    made->SetText(CutTag(caption, tag));
    // The cast relies on MakeControl building a CFieldCtrl for kField. Parsing comes after
    // SetText, so that it works on the caption without its tag.
    if (tag == SkinTag::kField) static_cast<CFieldCtrl*>(made)->ParseCaption();
  }
  return panel;
}

}  // namespace ui
