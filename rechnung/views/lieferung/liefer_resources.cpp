// The delivery view's template 196, the new-delivery dialog 197, the edit
// dialog 198 (dialog units), menu 195 and toolbar 195.
#include "views/lieferung/liefer_resources.h"

#include "platform/ui/resources.h"
#include "rechnung_art.h"
#include "views/lieferung/liefer_ids.h"
#include "views/ressourcen/template_parts.h"

namespace {

using plat::ui::ControlKind;
using plat::ui::ControlTemplate;
using plat::ui::DialogTemplate;
using plat::ui::MenuItem;
using tpl::kField;
using tpl::kOwnerReport;
using tpl::kTab;
using tpl::Button;
using tpl::Edit;
using tpl::Label;
using tpl::Owner;
using tpl::Popup;

DialogTemplate LieferView() {
  DialogTemplate t{IDD_LIEFERUNGEN, "Lieferungen", 530, 290, "MS Sans Serif", 8, plat::ui::kDialogChild, {}};
  // The list ends at 48 + 212 = 260 and the sum row starts at 261 with the same left edge and
  // width, so that it reads as the list's last line. Moving or resizing one means changing the
  // other. Show replaces the title's "<text>".
  t.controls = {
      Owner(7900, "", 7, 7, 516, 276),
      Owner(1000, "<head><b> Lieferungen", 14, 14, 502, 14),
      Owner(IDC_LF_TITEL, "<text>", 14, 32, 400, 12),
      {ControlKind::kListView, IDC_LF_LISTE, "", 14, 48, 502, 212, kOwnerReport, 0, 0},
      {ControlKind::kStaticText, IDC_LF_SUMME, "", 14, 261, 502, 14, 0, 0, 0},
  };
  return t;
}

// Date, cards and note of a delivery from the row y on.
void Eingabe(DialogTemplate& t, int y) {
  // Both dialogs share these fields and their ids, which the two DoDataExchange methods rely on.
  // Rows are 16 units apart, and each label sits 2 units below its field's top edge to line up
  // with the text in it.
  for (ControlTemplate c : {Label("Datum:", 7, y + 2, 80), Edit(IDC_LF_DATUM, 90, y, 70),
                            Label("Anzahl Karten:", 7, y + 18, 80),
                            Edit(IDC_LF_ANZAHL, 90, y + 16, 70, kField | plat::ui::kEditRightAlign),
                            Label("Notiz/Paketnummer:", 7, y + 34, 80), Edit(IDC_LF_NOTIZ, 90, y + 32, 150, kField, 39)})
    t.controls.push_back(c);
}

DialogTemplate LieferungNeu() {
  DialogTemplate t{IDD_LIEFERUNG_NEU, "Lieferung", 260, 250, "MS Sans Serif", 8, 0, {}};
  // The two "<html>" fields are filled by ShowFigures from the model. The sum row starts at 144,
  // exactly where the list ends (54 + 90), and shares its left edge and width.
  t.controls = {
      Owner(-1, "<head><b> Lieferung eingeben", 7, 7, 246, 14),
      Label("Bestellte Magnetkarten:", 7, 28, 90),
      Owner(IDC_LF_BESTELLT, "<html>", 100, 27, 150, 12),
      Label("Noch Offen:", 7, 40, 90),
      Owner(IDC_LF_OFFEN, "<html>", 100, 40, 150, 12),
      {ControlKind::kListView, IDC_LF_LISTE, "", 7, 54, 246, 90, kOwnerReport, 0, 0},
      {ControlKind::kStaticText, IDC_LF_SUMME, "", 7, 144, 246, 12, 0, 0, 0},
      Button(IDC_LF_LOESCHEN, "&Löschen", 203, 158, 50),
  };
  // From 178 on the fields stand at 178, 194 and 210, between the delete button above and the
  // closing buttons at 230. A further row in Eingabe would run into those.
  Eingabe(t, 178);
  // The launchers take a DoModal result of 1 as OK, so the button that confirms must keep the id
  // 1.
  t.controls.push_back(Button(1, "&Neue Lieferung speichern", 97, 230, 100, ControlKind::kDefPushButton));
  t.controls.push_back(Button(2, "Abbrechen", 203, 230, 50));
  return t;
}

DialogTemplate LieferungEdit() {
  DialogTemplate t{IDD_LIEFERUNG_EDIT, "Lieferung", 250, 100, "MS Sans Serif", 8, 0, {}};
  t.controls = {Owner(-1, "<head><b> Lieferung ändern", 7, 7, 236, 14)};
  // Here the fields stand at 28, 44 and 60, which leaves room for the buttons at 80 in a dialog
  // 100 units high.
  Eingabe(t, 28);
  t.controls.push_back(Button(1, "OK", 139, 80, 50, ControlKind::kDefPushButton));
  t.controls.push_back(Button(2, "Abbrechen", 193, 80, 50));
  return t;
}

}  // namespace

void AddLieferResources(plat::ui::Module& m) {
  // The templates are built by plain functions, so a further dialog needs only its function in
  // this list.
  for (DialogTemplate (*make)() : {LieferView, LieferungNeu, LieferungEdit}) m.AddDialog(make());
  // Menu, toolbar and toolbar picture are all registered under IDR_LIEFERUNGEN, the id CLieferDlg
  // hands to its base class.
  m.AddMenu({IDR_LIEFERUNGEN,
             {Popup("&Lieferung", {{"Zeitraum...", ID_LF_ZEITRAUM, {}}, {"&Neue Lieferung", ID_LF_NEU, {}},
                                   {"&Bearbeiten", ID_LF_BEARBEITEN, {}}, {"&Löschen", ID_LF_LOESCHEN, {}},
                                   {"&Kunde anzeigen", ID_LF_KUNDE, {}}}),
              tpl::AnsichtPopup("&Ansicht", {{"&Lieferungen", ID_LF_LIEFERUNGEN, {}}, {"&Offene Magnetkarten", ID_LF_OFFENE, {}}}),
              tpl::HilfePopup()}});
  // The toolbar carries the same seven view commands as the menus, so both lead to OnViewCommand
  // and take their state from OnViewUpdate.
  m.AddToolbar({IDR_LIEFERUNGEN, IDR_LIEFERUNGEN, 22, 20,
                {32773, 0, ID_LF_ZEITRAUM, ID_LF_KUNDE, 0, ID_LF_NEU, ID_LF_LIEFERUNGEN, ID_LF_OFFENE, 0,
                 ID_LF_BEARBEITEN, ID_LF_LOESCHEN, 0, 57664}});
  m.AddBitmap(IDR_LIEFERUNGEN, rechnung_art_toolbar_lieferung_png());
  // Each text is stored under its command's id and has two parts, a full sentence and a short
  // name, parted by the line break.
  m.AddString(ID_LF_ZEITRAUM, "Zeitraum der Lieferungen wählen\nZeitraum");
  m.AddString(ID_LF_KUNDE, "Den Kunden der gewählten Zeile anzeigen\nKunde");
  m.AddString(ID_LF_NEU, "Neue Lieferung erfassen\nNeu");
  m.AddString(ID_LF_LIEFERUNGEN, "Die Lieferungen des Zeitraums zeigen\nLieferungen");
  m.AddString(ID_LF_OFFENE, "Kunden mit offenen Magnetkarten zeigen\nOffene");
}
