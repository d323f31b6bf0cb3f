// The control for each kind of template line, and the radio groups that
// follow the group styles.
#include <QButtonGroup>
#include <QRadioButton>

#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "template_controls.h"
#include "window_impl.h"

namespace plat::ui {

// Turns the lines of a dialog template into child controls of a window. The switch makes one
// unattached control per line and applies what only its kind needs, such as a picture or a text
// limit. BuildControls then gives it the id and style, hands it to the parent at its converted
// position and sets its caption. Lines are handled in template order, and the radio groups depend
// on that order, because neighbouring automatic radio buttons share a group.
std::unique_ptr<Window> CreateControl(const ControlTemplate& t, const Module& module) {
  switch (t.kind) {
    case ControlKind::kPushButton: return std::make_unique<Button>(ButtonType::kPush);
    case ControlKind::kDefPushButton: {
      auto b = std::make_unique<Button>(ButtonType::kDefPush);
      b->SetDefault(true);
      return b;
    }
    case ControlKind::kCheckBox: return std::make_unique<Button>(ButtonType::kCheckBox);
    case ControlKind::kAutoCheckBox: return std::make_unique<Button>(ButtonType::kAutoCheckBox);
    case ControlKind::kThreeState: return std::make_unique<Button>(ButtonType::kThreeState);
    case ControlKind::kAutoThreeState: return std::make_unique<Button>(ButtonType::kAutoThreeState);
    case ControlKind::kRadioButton: return std::make_unique<Button>(ButtonType::kRadio);
    case ControlKind::kAutoRadioButton: return std::make_unique<Button>(ButtonType::kAutoRadio);
    case ControlKind::kGroupBox: return std::make_unique<Button>(ButtonType::kGroupBox);
    case ControlKind::kOwnerDrawButton: return std::make_unique<Button>(ButtonType::kOwnerDraw);
    case ControlKind::kStaticText: return std::make_unique<Static>(StaticType::kText);
    case ControlKind::kStaticFrame: return std::make_unique<Static>(StaticType::kFrame);
    case ControlKind::kPicture: {
      auto s = std::make_unique<Static>(StaticType::kPicture);
      // An image id of 0 leaves the control without a picture.
      if (t.image_id) s->SetImage(module.LoadBitmap(t.image_id));
      return s;
    }
    case ControlKind::kEdit: {
      auto e = std::make_unique<Edit>(t.style);
      if (t.limit > 0) e->SetLimit(t.limit);
      return e;
    }
    case ControlKind::kComboBox: return std::make_unique<ComboBox>(t.style);
    case ControlKind::kListBox: return std::make_unique<ListBox>(t.style);
    case ControlKind::kCheckListBox: return std::make_unique<CheckListBox>(t.style);
    case ControlKind::kListView: return std::make_unique<ListView>(t.style);
    case ControlKind::kTabControl: return std::make_unique<TabControl>(t.style);
    case ControlKind::kUpDown: return std::make_unique<UpDown>(t.style);
    case ControlKind::kProgress: return std::make_unique<ProgressBar>(t.style);
    // Only the vertical bit reaches the constructor; BuildControls adds the full style afterwards.
    case ControlKind::kScrollBar: return std::make_unique<ScrollBar>(t.style & kScrollBarVertical);
    case ControlKind::kCustom: return std::make_unique<CustomWindow>();
  }
  // Reached only by a kind outside the listed values. BuildControls uses the result unchecked, so
  // it must not be null.
  return std::make_unique<CustomWindow>();
}

namespace {

// Plain radio buttons are left out, so BuildControls puts them in no group.
bool IsAutoRadio(const ControlTemplate& t) { return t.kind == ControlKind::kAutoRadioButton; }

}  // namespace

void BuildControls(Window& parent, const DialogTemplate& t, const Module& module) {
  const DialogBaseUnits units = BaseUnitsOf(t.font_face, t.font_points);
  QButtonGroup* group = nullptr;
  bool previous_radio = false;
  for (const ControlTemplate& c : t.controls) {
    std::unique_ptr<Window> w = CreateControl(c, module);
    w->SetId(c.id);
    w->AddStyle(c.style);
    // The parent takes ownership here; raw stays usable for the remaining steps.
    Window* raw = parent.AddChild(std::move(w), DialogUnitsToPixels(units, c.x, c.y, c.cx, c.cy));
    raw->SetText(c.caption);
    if (IsAutoRadio(c)) {
      // A new group starts at the first radio button, after any other control, or at the group
      // style. Radio, radio, edit, radio gives two groups, the second holding only the last
      // button.
      if (!group || !previous_radio || (c.style & kStyleGroup)) {
        // The parent's widget owns the group and deletes it.
        group = new QButtonGroup(parent.impl().widget);
        group->setExclusive(true);
      }
      // The cast is unchecked and relies on an automatic radio button being backed by a
      // QRadioButton.
      group->addButton(static_cast<QRadioButton*>(raw->impl().widget.data()));
    }
    previous_radio = IsAutoRadio(c);
  }
}

}  // namespace plat::ui
