// The dunning view's template 175 (dialog units), menu 165, context menu 181
// and toolbar 165 (the output drop-down uses the shared menu 163); the
// dunning-level dialog 173 and the variables dialog 183.
#include "views/mahnung/mahnung_resources.h"

#include "platform/msgbox_flags.h"
#include "platform/ui/resources.h"
#include "rechnung_art.h"
#include "views/mahnung/mahnung_ids.h"
#include "views/ressourcen/template_parts.h"

namespace {

using plat::ui::ControlKind;
using plat::ui::ControlTemplate;
using plat::ui::DialogTemplate;
using plat::ui::MenuItem;
using tpl::Button;
using tpl::Edit;
using tpl::kOwnerReport;
using tpl::kTab;
using tpl::Label;
using tpl::Owner;
using tpl::Popup;

DialogTemplate MahnungView() {
  DialogTemplate t{IDD_MAHNUNGEN, "Mahnungen", 530, 290, "MS Sans Serif", 8, plat::ui::kDialogChild, {}};
  // The sum row starts at 261, just below the list's end at 48 + 212 = 260, and shares its x and
  // width so that the sums can line up with the columns. Move or resize the two together.
  t.controls = {
      Owner(7900, "", 7, 7, 516, 276),
      Owner(1000, "<head><b> Mahnungen", 14, 14, 502, 14),
      Owner(1117, "<text><b>Alle offenen und angemahnten Rechnungen", 14, 32, 400, 12),
      {ControlKind::kListView, IDC_MA_LISTE, "", 14, 48, 502, 212, kOwnerReport, 0, 0},
      {ControlKind::kStaticText, IDC_MA_SUMME, "", 14, 261, 502, 14, 0, 0, 0},
  };
  return t;
}

// One dunning level: used flag, fee, days, copies and the letter text.
DialogTemplate MahnEdit() {
  // With kEditWantReturn, Enter starts a new line in the letter text; without it, Enter would
  // press the default button OK and close the dialog.
  constexpr std::uint32_t kMulti = kTab | plat::ui::kEditMultiLine | plat::ui::kEditWantReturn |
                                   plat::ui::kStyleVScroll | plat::ui::kStyleBorder;
  DialogTemplate t{IDD_MAHN_EDIT, "Mahnungen", 300, 236, "MS Sans Serif", 8, 0, {}};
  // Enter anywhere but in the letter text means OK, the default push button. The copies field
  // takes digits alone, while fee and days accept other characters too, so their text has to be
  // parsed with that in mind.
  t.controls = {
      Owner(IDC_ME_KOPF, "<head><b> Mahnungen", 7, 7, 286, 14),
      Owner(IDC_ME_VERWENDET, "<check>Diese Mahnung wird verwendet.", 7, 27, 200, 12),
      Label("Mahngebühr:", 7, 46, 70),
      Edit(IDC_ME_GEBUEHR, 80, 44, 70, tpl::kField | plat::ui::kEditRightAlign),
      Label("Mahnung wird ", 7, 62, 70),
      Edit(IDC_ME_TAGE, 80, 60, 70, tpl::kField | plat::ui::kEditRightAlign),
      Label("nach der Rechnung/Mahnung verschickt.", 155, 62, 138),
      Label("Druckexemplare:", 7, 78, 70),
      Edit(IDC_ME_EXEMPLARE, 80, 76, 70, tpl::kField | plat::ui::kEditRightAlign | plat::ui::kEditDigits),
      Label("Text der Mahnung:", 7, 96, 200),
      {ControlKind::kEdit, IDC_ME_TEXT, "", 7, 108, 286, 96, kMulti, 0, 0},
      Button(IDC_ME_TESTDRUCK, "&Testdruck", 7, 214, 60),
      Button(IDC_ME_VARIABLE, "&Variable einfügen", 72, 214, 75),
      Button(plat::kIdOk, "OK", 189, 214, 50, ControlKind::kDefPushButton),
      Button(plat::kIdCancel, "Abbrechen", 243, 214, 50),
  };
  return t;
}

// The text variables in a drop-down list.
DialogTemplate Variablen() {
  DialogTemplate t{IDD_VARIABLEN, "Variable einfügen", 200, 80, "MS Sans Serif", 8, 0, {}};
  // The combo box's height of 100 includes its opened list, which is why it may exceed the space
  // left in a dialog 80 units high.
  t.controls = {
      Owner(-1, "<head><b> Variable einfügen", 7, 7, 186, 14),
      Label("Variable:", 7, 32, 40),
      {ControlKind::kComboBox, IDC_VA_AUSWAHL, "", 50, 30, 143, 100,
       kTab | plat::ui::kComboDropDownList | plat::ui::kStyleVScroll, 0, 0},
      Button(plat::kIdOk, "OK", 89, 58, 50, ControlKind::kDefPushButton),
      Button(plat::kIdCancel, "Abbrechen", 143, 58, 50),
  };
  return t;
}

// Shared by the menu bar and the context menu, so a command added here appears in both. The seven
// access keys b, l, e, n, o, a and k differ; a new entry needs a free letter.
std::vector<MenuItem> Befehle() {
  return {{"Rechnung &bearbeiten", ID_MA_BEARBEITEN, {}},     {"Rechnung(en) &löschen", ID_MA_LOESCHEN, {}},
          {"Rechnung b&ezahlen", ID_MA_BEZAHLEN, {}},          {"&Nächste Mahnung drucken", ID_MA_NAECHSTE, {}},
          {"Mahnung n&ochmal drucken", ID_MA_NOCHMAL, {}},     {"&Alle Mahnungen drucken", ID_MA_ALLE, {}},
          {"&Kundendaten anzeigen", ID_MA_KUNDE, {}}};
}

}  // namespace

void AddMahnungResources(plat::ui::Module& m) {
  for (DialogTemplate (*make)() : {MahnungView, MahnEdit, Variablen}) m.AddDialog(make());
  // The output commands carry the same ids as the shared menu 163, so the menu bar and the
  // toolbar's drop-down lead to the same handling.
  m.AddMenu({IDR_MAHNUNGEN,
             {Popup("&Mahnungen", Befehle()),
              Popup("&Ausgabe", {{"&Drucken", 32805, {}}, {"&Html-Datei", 32831, {}}, {"&Textdatei", 32832, {}},
                                 {"&CSV-Datei", 32835, {}}}),
              tpl::AnsichtPopup("&Ansicht", {}), tpl::HilfePopup()}});
  // A context menu shows its popup without a menu bar, so the title stays empty.
  m.AddMenu({IDR_MAHNUNGEN_KONTEXT, {Popup("", Befehle())}});
  // A 0 is a gap between button groups and takes no picture. The eight other ids have to keep the
  // order of the pictures in the bitmap, so a new button needs a picture at the same place.
  m.AddToolbar({IDR_MAHNUNGEN, IDR_MAHNUNGEN, 22, 20,
                {32773, 0, ID_MA_BEARBEITEN, ID_MA_LOESCHEN, ID_MA_BEZAHLEN, 0, ID_MA_NAECHSTE, ID_MA_ALLE, 0,
                 ID_MA_AUSGABE_DROPDOWN, 0, 57664}});
  // Registered under the toolbar's own id, through which the toolbar finds its pictures.
  m.AddBitmap(IDR_MAHNUNGEN, rechnung_art_toolbar_mahnung_png());
  // The part before the line break is the status prompt, the part after it the toolbar label.
  m.AddString(ID_MA_NAECHSTE, "Nächste Mahnung der gewählten Rechnung drucken\nMahnen");
  m.AddString(ID_MA_ALLE, "Alle fälligen Mahnungen drucken\nAlle");
}
