// The direct-debit view's template 187 (dialog units), menu 183, toolbar 183,
// the context menus 185 (documents) and 186 (orders), and the order dialog 188.
#include "views/einzug/einzug_resources.h"

#include "platform/ui/resources.h"
#include "views/adressen/adress_ids.h"
#include "views/einzug/einzug_ids.h"
#include "views/ressourcen/template_parts.h"

namespace {

using plat::ui::ControlKind;
using plat::ui::DialogTemplate;
using plat::ui::MenuItem;
using tpl::Button;
using tpl::Edit;
using tpl::kField;
using tpl::kOwnerReport;
using tpl::Label;
using tpl::Owner;
using tpl::Popup;

// A command button of the view, drawn in the view's button colours.
plat::ui::ControlTemplate ViewButton(int id, const char* text, int x, int y, int cx) {
  // The tag has to lead the text, and the std::string turns the + into a concatenation, which two
  // char pointers would not allow. The height is fixed at 13 units, so callers choose only place
  // and width.
  return Owner(id, std::string("<button>") + text, x, y, cx, 13);
}

// The view is a child dialog: two lists one above the other, documents on top and open orders
// below, each followed by its sum row and the buttons that act on it.
DialogTemplate EinzugView() {
  DialogTemplate t{IDD_EINZUG, "Lastschrifteinzug", 530, 290, "MS Sans Serif", 8, plat::ui::kDialogChild, {}};
  // The parts are placed by hand and depend on each other. Each sum row starts one unit below its
  // list: 48 + 84 = 132 with the row at 133, and 186 + 58 = 244 with the row at 245. Neighbouring
  // buttons keep a gap of 4, as in 14 + 90 + 4 = 108. The right edge is 516 throughout, for
  // example 14 + 502, 492 + 24 and 394 + 122, so a wider control means moving its neighbours.
  t.controls = {
      Owner(7900, "", 7, 7, 516, 276),
      Owner(1000, "<head><b> Lastschrifteinzug", 14, 14, 502, 14),
      Owner(IDC_EZ_TITEL, "<text>", 14, 32, 400, 12),
      {ControlKind::kUpDown, IDC_EZ_MONAT, "", 492, 32, 24, 12, plat::ui::kUpDownHorizontal, 0, 0},
      {ControlKind::kListView, IDC_EZ_RECHNUNGEN, "", 14, 48, 502, 84, kOwnerReport, 0, 0},
      {ControlKind::kStaticText, IDC_EZ_RECHNUNGEN_SUMME, "", 14, 133, 502, 14, 0, 0, 0},
      ViewButton(ID_EZ_EINZIEHEN, "Lastschrift erstellen", 14, 151, 90),
      ViewButton(ID_EZ_BEARBEITEN, "Bearbeiten", 108, 151, 60),
      ViewButton(ID_EZ_LOESCHEN, "Löschen", 172, 151, 60),
      ViewButton(ID_EZ_BEZAHLEN, "Bezahlen", 236, 151, 60),
      ViewButton(ID_EZ_KUNDE, "Kunde anzeigen", 300, 151, 70),
      Owner(-1, "<text><b>Offene Lastschriften", 14, 172, 400, 12),
      {ControlKind::kListView, IDC_EZ_LASTSCHRIFTEN, "", 14, 186, 502, 58, kOwnerReport, 0, 0},
      {ControlKind::kStaticText, IDC_EZ_LASTSCHRIFTEN_SUMME, "", 14, 245, 502, 14, 0, 0, 0},
      ViewButton(ID_EZ_LS_AENDERN, "Bearbeiten", 14, 263, 60),
      ViewButton(ID_EZ_LS_LOESCHEN, "Löschen", 78, 263, 60),
      ViewButton(ID_EZ_DTAUS, "DTAUS-Datei erstellen", 300, 263, 90),
      ViewButton(ID_EZ_ONLINE, "Lastschrift online einziehen", 394, 263, 122),
  };
  return t;
}

// Unlike the view, this dialog has no child style.
DialogTemplate EinzugEdit() {
  constexpr std::uint32_t kDigits = kField | plat::ui::kEditDigits;
  // The amount goes without the digits flag that account number and bank code carry, since it may
  // need a decimal separator.
  constexpr std::uint32_t kAmount = plat::ui::kEditRightAlign | kField;
  DialogTemplate t{IDD_EINZUG_EDIT, "Bankeinzug", 240, 160, "MS Sans Serif", 8, 0, {}};
  // The last number of an Edit is its text limit. The purpose lines get 27 each, as their label
  // says, and the amount has none.
  t.controls = {
      Owner(-1, "<head><b> Bankeinzug", 7, 7, 226, 14),
      Label("Kunde", 7, 30, 70),
      Edit(IDC_EE_INHABER, 80, 28, 153, kField, 27),
      Label("Kontonummer:", 7, 46, 70),
      Edit(IDC_EE_KONTO, 80, 44, 70, kDigits, 10),
      Label("Bankleitzahl:", 7, 62, 70),
      Edit(IDC_EE_BLZ, 80, 60, 70, kDigits, 8),
      Label("Betrag:", 7, 78, 70),
      Edit(IDC_EE_BETRAG, 80, 76, 70, kAmount),
      Label("Verwendungszweck (2 Zeilen a 27 Zeichen)", 7, 96, 226),
      Edit(IDC_EE_ZWECK1, 7, 108, 226, kField, 27),
      Edit(IDC_EE_ZWECK2, 7, 122, 226, kField, 27),
      Button(1, "OK", 129, 140, 50, ControlKind::kDefPushButton),
      Button(2, "Abbrechen", 183, 140, 50),
  };
  return t;
}

// Built once for the menu bar and once for the context menu, so both offer the same entries. The
// commands are those of the buttons. The letters after & differ within the popup (e, b, l, z, K),
// and a new entry needs one that is still free.
std::vector<MenuItem> Rechnungen() {
  return {{"Rechnung &einziehen", ID_EZ_EINZIEHEN, {}},   {"Rechnung &bearbeiten", ID_EZ_BEARBEITEN, {}},
          {"Rechnung(en) &löschen", ID_EZ_LOESCHEN, {}},  {"Rechnung be&zahlen", ID_EZ_BEZAHLEN, {}},
          {"&Kunde anzeigen", ID_EZ_KUNDE, {}}};
}

std::vector<MenuItem> Lastschriften() {
  return {{"&Lastschrift ändern", ID_EZ_LS_AENDERN, {}},
          {"La&stschrift löschen", ID_EZ_LS_LOESCHEN, {}},
          {"&DTAUS-Datei erstellen", ID_EZ_DTAUS, {}},
          {"Lastschriften &online einziehen", ID_EZ_ONLINE, {}}};
}

}  // namespace

void AddEinzugResources(plat::ui::Module& m) {
  m.AddDialog(EinzugView());
  m.AddDialog(EinzugEdit());
  m.AddMenu({IDR_EINZUG,
             {Popup("&Rechnungen", Rechnungen()), Popup("&Lastschriften", Lastschriften()),
              tpl::AnsichtPopup("&Ansicht", {}), tpl::HilfePopup()}});
  // The entries hang under one untitled popup, because a context menu has no bar to show a title
  // in.
  m.AddMenu({IDR_EINZUG_RECHNUNGEN, {Popup("", Rechnungen())}});
  m.AddMenu({IDR_EINZUG_LASTSCHRIFTEN, {Popup("", Lastschriften())}});
  // The button pictures come from the address view's bitmap, which is not added here and must
  // reach the module by another way.
  m.AddToolbar({IDR_EINZUG, IDB_ADRESS_TOOLBAR, 22, 20, {ID_EZ_ZURUECK}});
}
