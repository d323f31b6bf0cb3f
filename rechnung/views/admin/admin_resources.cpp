// Template 195 and menu 194 of the administration view, templates 208 and 209
// of its editors.
#include "platform/ui/resources.h"
#include "views/admin/admin_dlg.h"
#include "views/admin/admin_edit_dlg.h"

namespace {

using plat::ui::ControlKind;
using plat::ui::DialogTemplate;
using plat::ui::MenuItem;

// Builds the dialog templates and the menu of the administration view in code and registers them
// with a module. Four local functions return them as values, and AddAdminResources passes these
// on. The control ids tie the templates to the dialog classes, which look up their lists and edit
// fields by them, while the menu ids are the commands the view and its model work with.
constexpr std::uint32_t kTab = plat::ui::kStyleTabStop;

DialogTemplate AdminView() {
  // The view is a child dialog inside the frame; the two editors are run modally and have no child
  // flag.
  DialogTemplate t{IDD_ADMIN, "Administration", 530, 290, "MS Sans Serif", 8, plat::ui::kDialogChild, {}};
  t.controls = {
      {ControlKind::kOwnerDrawButton, 7900, "", 7, 7, 516, 276, 0, 0, 0},
      {ControlKind::kOwnerDrawButton, -1, "<head><b> Administration", 15, 15, 500, 12, 0, 0, 0},
      {ControlKind::kListView, IDC_ADMIN_LIST, "", 15, 30, 500, 245,
       plat::ui::kListViewShowSelAlways | plat::ui::kStyleBorder | kTab, 0, 0},
  };
  return t;
}

DialogTemplate AdminEdit() {
  DialogTemplate t{IDD_ADMIN_EDIT, "Adminedit", 260, 230, "MS Sans Serif", 8, 0, {}};
  t.controls = {
      {ControlKind::kOwnerDrawButton, -1, "<head><b> Admin-Edit", 7, 7, 246, 14, 0, 0, 0},
      {ControlKind::kListView, IDC_ADMIN_EDIT_LIST, "", 7, 25, 246, 178,
       plat::ui::kListViewShowSelAlways | plat::ui::kListViewSingleSel | plat::ui::kStyleBorder | kTab, 0, 0},
      {ControlKind::kDefPushButton, 1, "&Speichern", 149, 209, 50, 14, kTab, 0, 0},
      {ControlKind::kPushButton, 2, "Abbrechen", 203, 209, 50, 14, kTab, 0, 0},
  };
  return t;
}

DialogTemplate AdminItem() {
  DialogTemplate t{IDD_ADMIN_ITEM, "Admin-Item", 240, 86, "MS Sans Serif", 8, 0, {}};
  // Buttons 1 and 2 end the dialog with their id, and EditRow accepts the value only for 1. The
  // field name is read-only and has no tab stop, so the keyboard goes from the value to the
  // buttons.
  t.controls = {
      {ControlKind::kOwnerDrawButton, -1, "<head><b> Wert ändern", 7, 7, 226, 14, 0, 0, 0},
      {ControlKind::kOwnerDrawButton, -1, "<text>Feld:", 7, 28, 30, 10, 0, 0, 0},
      {ControlKind::kEdit, IDC_ADMIN_ITEM_NAME, "", 40, 27, 193, 12,
       plat::ui::kEditReadOnly | plat::ui::kStyleBorder | plat::ui::kEditAutoHScroll, 0, 0},
      {ControlKind::kOwnerDrawButton, -1, "<text>Wert:", 7, 45, 30, 10, 0, 0, 0},
      {ControlKind::kEdit, IDC_ADMIN_ITEM_VALUE, "", 40, 44, 193, 12,
       kTab | plat::ui::kStyleBorder | plat::ui::kEditAutoHScroll, 0, 0},
      {ControlKind::kDefPushButton, 1, "OK", 129, 65, 50, 14, kTab, 0, 0},
      {ControlKind::kPushButton, 2, "Abbrechen", 183, 65, 50, 14, kTab, 0, 0},
  };
  return t;
}

plat::ui::MenuResource AdminMenu() {
  // The first six entries carry the ids for which ChooseTable creates a record; the import and
  // "Zurück" are not tables, and ChooseTable returns false for them.
  MenuItem daten{"&Daten", 0,
                 {{"&Kunden", ID_ADMIN_KUNDEN, {}},
                  {"&LSEinzug", ID_ADMIN_EINZUG, {}},
                  {"KundenZahlung", ID_ADMIN_ZAHLUNG, {}},
                  {"&Artikel", ID_ADMIN_ARTIKEL, {}},
                  {"&Rechnungen", ID_ADMIN_RECHNUNGEN, {}},
                  {"&LagerProtokoll", ID_ADMIN_LAGER, {}},
                  {"&Import aus dem Download-Ordner", ID_ADMIN_IMPORT, {}},
                  {"", 0, {}},
                  {"Zurück", 32773, {}}}};
  MenuItem bearbeiten{"&Bearbeiten", 0,
                      {{"Datenbank &optimieren", ID_ADMIN_OPTIMIEREN, {}},
                       {"Daten &wiederherstellen", ID_ADMIN_WIEDERHERSTELLEN, {}},
                       {"", 0, {}},
                       {"&Datensatz bearbeiten", ID_ADMIN_BEARBEITEN, {}}}};
  return {IDR_ADMIN_MENU, {daten, bearbeiten}};
}

}  // namespace

// Must run before one of these dialogs is created, since they find their template in the module by
// its number.
void AddAdminResources(plat::ui::Module& module) {
  module.AddDialog(AdminView());
  module.AddDialog(AdminEdit());
  module.AddDialog(AdminItem());
  module.AddMenu(AdminMenu());
}
