// The invoice journal's dialog template 150 (dialog units), menu 4, context
// menu 184 and toolbar 131; the output drop-down uses the shared menu 163.
#include "views/journal/journal_resources.h"

#include "platform/ui/resources.h"
#include "rechnung_art.h"
#include "views/journal/journal_ids.h"
#include "views/ressourcen/template_parts.h"

namespace {

using plat::ui::ControlKind;
using plat::ui::ControlTemplate;
using plat::ui::DialogTemplate;
using plat::ui::MenuItem;
using tpl::kOwnerReport;
using tpl::Owner;
using tpl::Popup;

// A single list fills the child dialog, with the title and month stepper above it and the sum row
// below.
DialogTemplate JournalView() {
  DialogTemplate t{IDD_JOURNAL, "Rechnungsjournal", 530, 290, "MS Sans Serif", 8, plat::ui::kDialogChild, {}};
  // The list ends at 48 + 212 = 260 and the sum row starts at 261. Stepper, list and sum row share
  // the right edge 516, so a change to one size has to be carried through the others.
  t.controls = {
      Owner(7900, "", 7, 7, 516, 276),
      Owner(1000, "<head><b> Rechnungsjournal", 14, 14, 502, 14),
      Owner(IDC_JOURNAL_TITEL, "<text>", 14, 32, 400, 12),
      {ControlKind::kUpDown, IDC_JOURNAL_MONAT, "", 492, 32, 24, 12, plat::ui::kUpDownHorizontal, 0, 0},
      {ControlKind::kListView, IDC_JOURNAL_LISTE, "", 14, 48, 502, 212, kOwnerReport, 0, 0},
      {ControlKind::kStaticText, IDC_JOURNAL_SUMME, "", 14, 261, 502, 14, 0, 0, 0},
  };
  return t;
}

// The commands that need a selected row. The menu bar and the context menu both take them from
// here, so an entry added here appears in both.
std::vector<MenuItem> Dokumente() {
  return {{"Rechnung &bearbeiten", ID_J_BEARBEITEN, {}},
          {"Rechnung(en) &löschen", ID_J_LOESCHEN, {}},
          {"Rechnung &bezahlen", ID_J_BEZAHLEN, {}},
          {"&Kundendaten anzeigen", ID_J_KUNDE, {}}};
}

std::vector<MenuItem> Journal() {
  std::vector<MenuItem> items{{"&Zeitraum wählen...", ID_J_ZEITRAUM, {}}};
  // The loop keeps the returned vector alive until it ends, and since nobody else uses it, its
  // entries can be moved out.
  for (MenuItem& m : Dokumente()) items.push_back(std::move(m));
  return items;
}

}  // namespace

void AddJournalResources(plat::ui::Module& m) {
  m.AddDialog(JournalView());
  m.AddMenu({IDR_JOURNAL_MENU,
             {Popup("&Journal", Journal()),
              Popup("&Ausgabe", {{"&Drucken", 32805, {}}, {"&Html-Datei", 32831, {}}, {"&Textdatei", 32832, {}},
                                 {"&CSV-Datei", 32835, {}}}),
              tpl::AnsichtPopup("&Ansicht", {{"&Alle Rechnungen", ID_J_ALLE, {}},
                                             {"&Offene Rechnungen", ID_J_OFFENE, {}},
                                             {"&Bezahlte Rechnungen", ID_J_BEZAHLTE, {}}}),
              tpl::HilfePopup()}});
  // Period and filter commands are left out, as they do not depend on the row under the mouse.
  m.AddMenu({IDR_JOURNAL_KONTEXT, {Popup("", Dokumente())}});
  // The first number names the toolbar, the second its bitmap, and both are the same here. A 0 in
  // the list separates groups of buttons. The output button opens the menu that CJournalDlg
  // registers for ID_J_AUSGABE_DROPDOWN when it is initialised.
  m.AddToolbar({IDR_JOURNAL_TOOLBAR, IDR_JOURNAL_TOOLBAR, 22, 20,
                {32773, 0, ID_J_ZEITRAUM, ID_J_ALLE, ID_J_OFFENE, ID_J_BEZAHLTE, 0, ID_J_BEARBEITEN, ID_J_LOESCHEN,
                 ID_J_BEZAHLEN, 0, ID_J_AUSGABE_DROPDOWN, 0, 57664}});
  // Must be stored under the number that the toolbar gives for its bitmap.
  m.AddBitmap(IDR_JOURNAL_TOOLBAR, rechnung_art_toolbar_journal_png());
  // A command's text carries the command's own id. The long description stands before the line
  // break and the short name after it, here "Alle".
  m.AddString(ID_J_ALLE, "Alle Rechnungen zeigen\nAlle");
  m.AddString(ID_J_OFFENE, "Nur offene Rechnungen zeigen\nOffene");
  m.AddString(ID_J_BEZAHLTE, "Nur bezahlte Rechnungen zeigen\nBezahlte");
  m.AddString(ID_J_BEZAHLEN, "Zahlung zur gewählten Rechnung erfassen\nBezahlen");
}
