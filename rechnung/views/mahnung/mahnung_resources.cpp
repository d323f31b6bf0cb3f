// The dunning view's template 175 (dialog units), menu 165, context menu 181
// and toolbar 165; the output drop-down uses the shared menu 163.
#include "views/mahnung/mahnung_resources.h"

#include "platform/ui/resources.h"
#include "views/mahnung/mahnung_ids.h"
#include "views/ressourcen/template_parts.h"

namespace {

using plat::ui::ControlKind;
using plat::ui::ControlTemplate;
using plat::ui::DialogTemplate;
using plat::ui::MenuItem;
using tpl::kOwnerReport;
using tpl::Owner;
using tpl::Popup;

DialogTemplate MahnungView() {
  DialogTemplate t{IDD_MAHNUNGEN, "Mahnungen", 530, 290, "MS Sans Serif", 8, plat::ui::kDialogChild, {}};
  t.controls = {
      Owner(7900, "", 7, 7, 516, 276),
      Owner(1000, "<head><b> Mahnungen", 14, 14, 502, 14),
      Owner(1117, "<text><b>Alle offenen und angemahnten Rechnungen", 14, 32, 400, 12),
      {ControlKind::kListView, IDC_MA_LISTE, "", 14, 48, 502, 212, kOwnerReport, 0, 0},
      {ControlKind::kStaticText, IDC_MA_SUMME, "", 14, 261, 502, 14, 0, 0, 0},
  };
  return t;
}

std::vector<MenuItem> Befehle() {
  return {{"Rechnung &bearbeiten", ID_MA_BEARBEITEN, {}},     {"Rechnung(en) &löschen", ID_MA_LOESCHEN, {}},
          {"Rechnung b&ezahlen", ID_MA_BEZAHLEN, {}},          {"&Nächste Mahnung drucken", ID_MA_NAECHSTE, {}},
          {"Mahnung n&ochmal drucken", ID_MA_NOCHMAL, {}},     {"&Alle Mahnungen drucken", ID_MA_ALLE, {}},
          {"&Kundendaten anzeigen", ID_MA_KUNDE, {}}};
}

}  // namespace

void AddMahnungResources(plat::ui::Module& m) {
  m.AddDialog(MahnungView());
  m.AddMenu({IDR_MAHNUNGEN,
             {Popup("&Mahnungen", Befehle()),
              Popup("&Ausgabe", {{"&Drucken", 32805, {}}, {"&Html-Datei", 32831, {}}, {"&Textdatei", 32832, {}},
                                 {"&CSV-Datei", 32835, {}}}),
              Popup("&Ansicht", {{"&Zurück", 32773, {}}}), Popup("&Hilfe", {{"&Info...", 57664, {}}})}});
  m.AddMenu({IDR_MAHNUNGEN_KONTEXT, {Popup("", Befehle())}});
  m.AddToolbar({IDR_MAHNUNGEN, 128, 22, 20,
                {32773, ID_MA_BEARBEITEN, ID_MA_LOESCHEN, ID_MA_BEZAHLEN, ID_MA_NAECHSTE, ID_MA_ALLE,
                 ID_MA_AUSGABE_DROPDOWN, 57664}});
}
