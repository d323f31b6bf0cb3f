// Resources of the address view and the address sheet, registered into the
// program's module: the view (133), its search and configuration dialogs, the
// sheet's four pages, the bank search, the group edit dialog, menus 129, 179
// and 199, toolbar 129 and the pictures.
#include "views/adressen/adress_resources.h"

#include <string>

#include "platform/ui/resources.h"
#include "rechnung_art.h"
#include "views/adressen/adress_ids.h"
#include "views/adressen/adress_search_dlgs.h"
#include "views/adressen/adress_sheet.h"
#include "views/adressen/adress_strings.h"
#include "views/ressourcen/template_parts.h"

namespace {

using plat::ui::ControlKind;
using plat::ui::ControlTemplate;
using plat::ui::DialogTemplate;
using plat::ui::MenuItem;

constexpr std::uint32_t kTab = plat::ui::kStyleTabStop;
// A combo with this style takes a picked entry and no typed text. SuchenDialog passes a style of
// its own because its combo has to accept typing.
constexpr std::uint32_t kDropList = plat::ui::kComboDropDownList | plat::ui::kStyleVScroll | kTab;

// The style is 0, so a control made here is no tab stop, even when it is drawn as a button. The
// text may begin with tags such as <text>, <head> or <button>, which travel to the drawing code as
// part of the text.
ControlTemplate Owner(int id, const std::string& text, int x, int y, int cx, int cy) {
  return {ControlKind::kOwnerDrawButton, id, text, x, y, cx, cy, 0, 0, 0};
}
// The label starts 2 units lower and is 10 high, so it ends level with a 12-high Edit given the
// same y: for y 23 the edit covers 23 to 35 and the label 25 to 35. Callers therefore pass one y
// for both. The id stays -1 unless code has to find the label later, as for the captions of the
// groups page.
ControlTemplate Label(const char* text, int x, int y, int cx, int id = -1) {
  return {ControlKind::kOwnerDrawButton, id, std::string("<text>") + text, x, y + 2, cx, 10, 0, 0, 0};
}
// The given style is added to tab stop, border and horizontal auto-scroll, which cannot be
// switched off here. That is why MemoPage, whose multi-line field goes without the auto-scroll,
// spells out its template by hand.
ControlTemplate Edit(int id, int x, int y, int cx, std::uint32_t style = 0, int cy = 12) {
  return {ControlKind::kEdit, id, "", x, y, cx, cy, style | kTab | plat::ui::kStyleBorder | plat::ui::kEditAutoHScroll,
          0, 0};
}
// The height is that of the opened list, not of the closed field; the configuration dialog stacks
// combos of height 120 only 15 apart. A style passed in replaces the default completely, so it has
// to name kTab and the scroll bar again.
ControlTemplate Combo(int id, int x, int y, int cx, int dropped, std::uint32_t style = kDropList) {
  return {ControlKind::kComboBox, id, "", x, y, cx, dropped, style, 0, 0};
}
ControlTemplate Push(int id, const char* text, int x, int y, int cx = 50,
                     ControlKind kind = ControlKind::kPushButton) {
  return {kind, id, text, x, y, cx, 14, kTab, 0, 0};
}
ControlTemplate Head(const char* text, int x, int y, int cx) {
  return Owner(-1, std::string("<head><b> ") + text, x, y, cx, 12);
}
// Call this after the controls have been assigned, because an assignment to t.controls afterwards
// would throw both buttons away. Positions are counted from the right edge: with a width of 200,
// OK covers 89 to 139 and Abbrechen 143 to 193, which leaves a gap of 4 and a margin of 7. Ids 1
// and 2 are the usual ones for OK and cancel.
void OkCancel(DialogTemplate& t, int y) {
  t.controls.push_back(Push(1, "OK", t.cx - 111, y, 50, ControlKind::kDefPushButton));
  t.controls.push_back(Push(2, "Abbrechen", t.cx - 57, y));
}

// The large frame and the four panels come first in the list and the controls lying on them
// follow. The upper panels are 166 wide with gaps of 4 (12 to 178, 182 to 348, 352 to 518), so
// their outer edges match the lower panel, 12 to 518. Moving one panel means moving the controls
// on it too, since all coordinates count from the view.
DialogTemplate AdressView() {
  DialogTemplate t{IDD_ADRESSEN, "Kunden", 530, 290, "MS Sans Serif", 8, plat::ui::kDialogChild, {}};
  t.controls = {
      Owner(7900, "", 7, 7, 516, 276),
      Owner(IDC_KUNDENDATEN, "Kundendaten", 12, 12, 166, 118),
      Owner(IDC_KONTAKT, "Kontakt", 182, 12, 166, 118),
      Owner(IDC_GRUPPEN_PANEL, "Gruppen & Memo", 352, 12, 166, 118),
      Owner(IDC_RECHNUNGEN_PANEL, "Rechnungen", 12, 134, 506, 144),
      {ControlKind::kStaticText, IDC_GRUPPEN_TITEL, "Gruppen:", 357, 28, 75, 9, 0, 0, 0},
      {ControlKind::kListBox, IDC_GRUPPEN, "", 357, 39, 75, 86,
       plat::ui::kListOwnerDrawFixed | plat::ui::kStyleVScroll | plat::ui::kStyleBorder | kTab, 0, 0},
      Owner(IDC_MEMO, "", 436, 28, 77, 97),
      {ControlKind::kListView, IDC_RECHNUNG_LISTE, "", 17, 149, 496, 97,
       plat::ui::kListViewShowSelAlways | plat::ui::kStyleBorder | kTab, 0, 0},
      {ControlKind::kCustom, IDC_RECHNUNG_SUMME, "", 17, 246, 496, 11, 0, 0, 0},
  };
  // These are the command ids that RechnungPopup uses as well, except ID_LIEFERUNG, which that
  // popup does not offer. A button and its menu entry thus arrive as the same command.
  const struct {
    int id;
    const char* text;
  } buttons[] = {{ID_RECHNUNG_NEU, "Neue Rechn."}, {ID_RECHNUNG_AENDERN, "Bearbeiten"}, {ID_RECHNUNG_LOESCHEN, "Löschen"},
                 {ID_RECHNUNG_DRUCKEN, "Drucken"},  {ID_BEZAHLEN, "Bezahlen"},        {ID_ZAHLUNGEN, "Zahlungen/Mahn."},
                 {ID_LIEFERUNG, "Lief."}};
  int x = 17;
  // Each button is 67 wide and starts 72 after the one before. The seventh starts at 17 + 6 * 72 =
  // 449 and ends at 516, just inside the panel's edge at 518, so an eighth would need narrower
  // buttons.
  for (const auto& b : buttons) {
    t.controls.push_back(Owner(b.id, std::string("<button>") + b.text, x, 261, 67, 13));
    x += 72;
  }
  return t;
}

// The combo is sorted and lacks the drop-down-list style, since CSuchenDlg::OnOK falls back to the
// typed text when no entry is selected. Its height of 108 ends at 143, above the buttons at 149.
DialogTemplate SuchenDialog() {
  DialogTemplate t{IDD_SUCHEN, "Suchen", 200, 170, "MS Sans Serif", 8, 0, {}};
  t.controls = {Head("Kunden suchen", 7, 7, 186),
                Label("Name oder Kundennummer:", 7, 22, 186),
                Combo(IDC_SUCHEN_LISTE, 7, 35, 186, 108, plat::ui::kComboSort | plat::ui::kStyleVScroll | kTab)};
  OkCancel(t, 149);
  return t;
}

DialogTemplate FreiSuchenDialog() {
  DialogTemplate t{IDD_FREI_SUCHEN, "Freies Suchen", 220, 80, "MS Sans Serif", 8, 0, {}};
  t.controls = {Head("Freies Suchen", 7, 7, 206), Label("Suchbegriff:", 7, 24, 50), Edit(IDC_FREI_BEGRIFF, 60, 24, 153)};
  OkCancel(t, 59);
  return t;
}

// The list box carries the same id as the combo of SuchenDialog. That works because each dialog
// looks up its own children only.
DialogTemplate SuchenAuswahlDialog() {
  DialogTemplate t{IDD_SUCHEN_AUSWAHL, "Suchergebnis", 220, 160, "MS Sans Serif", 8, 0, {}};
  t.controls = {Head("Gefundene Adressen", 7, 7, 206),
                {ControlKind::kListBox, IDC_SUCHEN_LISTE, "", 7, 23, 206, 112,
                 plat::ui::kListSort | plat::ui::kStyleVScroll | plat::ui::kStyleBorder | kTab, 0, 0}};
  OkCancel(t, 139);
  return t;
}

DialogTemplate KundenAnsichtDialog() {
  DialogTemplate t{IDD_KUNDENANSICHT, "Kundenansicht", 300, 150, "MS Sans Serif", 8, 0, {}};
  t.controls = {Head("Felder für Kundenansicht", 7, 7, 286)};
  // The number of combos has to agree with CAdressViewModel::kRows, because CKundenAnsichtDlg
  // walks the ids from IDC_ANSICHT_ERSTES up to that count. Seven rows fill the left column, then
  // the right one starts, and the labels count from 1 again. For i = 9 this gives column 1, row 2,
  // the label "Feld 3:" at x 153 and the combo with id 1122 at x 185.
  for (int i = 0; i < 14; ++i) {
    const int column = i / 7;
    const int row = i % 7;
    const std::string label = "Feld " + std::to_string(row + 1) + ":";
    const int x = 7 + column * 146;
    t.controls.push_back(Owner(-1, "<text>" + label, x, 26 + row * 15, 30, 10));
    t.controls.push_back(Combo(IDC_ANSICHT_ERSTES + i, x + 32, 24 + row * 15, 108, 120));
  }
  OkCancel(t, 130);
  return t;
}

// The four sheet pages share the size 280 by 200. The country combo needs the owner-draw style
// because CAdressPage turns it into a CImageCombo that shows a symbol beside each name.
DialogTemplate AdressPage() {
  DialogTemplate t{IDD_ADRESS_PAGE, "Adresse", 280, 200, "MS Sans Serif", 8, plat::ui::kDialogChild, {}};
  t.controls = {Label("Kundennummer:", 7, 7, 64), Edit(IDC_AP_NUMMER, 75, 7, 80),
                Label("Firma/Name:", 7, 23, 64), Combo(IDC_AP_ANREDE, 75, 23, 50, 60),
                Edit(IDC_AP_NAME, 129, 23, 144), Label("Ansprechpartner:", 7, 39, 64),
                Combo(IDC_AP_ANREDE2, 75, 39, 50, 60), Edit(IDC_AP_NAME2, 129, 39, 144),
                Label("Strasse:", 7, 55, 64), Edit(IDC_AP_STRASSE, 75, 55, 198),
                Label("PLZ Stadt:", 7, 71, 64), Edit(IDC_AP_STADT, 75, 71, 198),
                Label("Land:", 7, 87, 64), Combo(IDC_AP_LAND, 75, 87, 110, 120, kDropList | plat::ui::kComboOwnerDrawFixed),
                Label("Telefon 1:", 7, 109, 64), Edit(IDC_AP_TELEFON1, 75, 109, 198),
                Label("Telefon 2:", 7, 125, 64), Edit(IDC_AP_TELEFON2, 75, 125, 198),
                Label("Handy:", 7, 141, 64), Edit(IDC_AP_HANDY, 75, 141, 198),
                Label("Fax:", 7, 157, 64), Edit(IDC_AP_FAX, 75, 157, 198),
                Label("E-Mail:", 7, 173, 64), Edit(IDC_AP_MAIL, 75, 173, 90),
                Label("Homepage:", 166, 173, 40), Edit(IDC_AP_HOMEPAGE, 207, 173, 66)};
  return t;
}

// Bank code and account number accept digits only. The search button is 14 high against 12 for the
// edit, so it sits one unit higher to look centred beside it.
DialogTemplate BankPage() {
  DialogTemplate t{IDD_BANK_PAGE, "Bank", 280, 200, "MS Sans Serif", 8, plat::ui::kDialogChild, {}};
  t.controls = {Label("Bankleitzahl:", 7, 9, 64), Edit(IDC_BP_BLZ, 75, 9, 60, plat::ui::kEditDigits),
                Push(IDC_BP_SUCHEN, "&Bank suchen", 141, 8, 60),
                Label("Name der Bank:", 7, 27, 64), Edit(IDC_BP_BANK, 75, 27, 198),
                Label("Kontonummer:", 7, 45, 64), Edit(IDC_BP_KONTO, 75, 45, 90, plat::ui::kEditDigits),
                Label("Kontoinhaber:", 7, 63, 64), Edit(IDC_BP_INHABER, 75, 63, 198)};
  return t;
}

DialogTemplate GruppenPage() {
  DialogTemplate t{IDD_GRUPPEN_PAGE, "Gruppen", 280, 200, "MS Sans Serif", 8, plat::ui::kDialogChild, {}};
  t.controls = {Label("Kundengruppen:", 7, 5, 120),
                {ControlKind::kCheckListBox, IDC_GP_GRUPPEN, "", 7, 19, 120, 174,
                 plat::ui::kStyleVScroll | plat::ui::kStyleBorder | kTab, 0, 0}};
  // The captions are empty here; CGruppenPage fills them from the settings when the page opens. It
  // finds captions and fields by counting up from the first id as far as CAdresse::kZusatzCount,
  // so both id ranges must stay consecutive.
  for (int i = 0; i < 3; ++i) {
    t.controls.push_back(Label("", 135, 19 + i * 30, 138, IDC_GP_LABEL1 + i));
    t.controls.push_back(Edit(IDC_GP_FELD1 + i, 135, 31 + i * 30, 138));
  }
  return t;
}

// With kEditWantReturn the Enter key starts a new line in the memo instead of pressing the sheet's
// default button.
DialogTemplate MemoPage() {
  DialogTemplate t{IDD_MEMO_PAGE, "Memo", 280, 200, "MS Sans Serif", 8, plat::ui::kDialogChild, {}};
  t.controls = {Label("Notizen zum Kunden:", 7, 5, 266),
                {ControlKind::kEdit, IDC_MP_MEMO, "", 7, 19, 266, 174,
                 plat::ui::kEditMultiLine | plat::ui::kEditWantReturn | plat::ui::kStyleVScroll | plat::ui::kStyleBorder |
                     kTab,
                 0, 0}};
  return t;
}

// The list covers y 23 to 123 and so lies over both search fields at 26 and 44; only one of the
// two sets can be usable at a time. The labels get ids of their own, the field's id plus 100, so
// that code can reach them together with their fields.
DialogTemplate BankSuchenDialog() {
  DialogTemplate t{IDD_BANK_SUCHEN, "Bank suchen", 240, 150, "MS Sans Serif", 8, 0, {}};
  t.controls = {Head("Bank suchen", 7, 7, 226),
                Label("Name der Bank:", 7, 26, 60, IDC_BS_NAME + 100), Edit(IDC_BS_NAME, 70, 26, 163),
                Label("Ort:", 7, 44, 60, IDC_BS_ORT + 100), Edit(IDC_BS_ORT, 70, 44, 163),
                {ControlKind::kListView, IDC_BS_LISTE, "", 7, 23, 226, 100,
                 plat::ui::kListViewSingleSel | plat::ui::kListViewShowSelAlways | plat::ui::kStyleBorder | kTab, 0, 0},
                Push(IDC_BS_ZURUECK, "<< Zurück", 7, 129)};
  OkCancel(t, 129);
  return t;
}

DialogTemplate GruppeAendernDialog() {
  DialogTemplate t{IDD_GRUPPE_AENDERN, "Gruppe ändern", 220, 84, "MS Sans Serif", 8, 0, {}};
  t.controls = {Head("Gruppe ändern", 7, 7, 206),
                Label("Name:", 7, 24, 40), Edit(IDC_GE_NAME, 50, 24, 163),
                Label("Symbol:", 7, 42, 40), Combo(IDC_GE_SYMBOL, 50, 42, 110, 120, kDropList | plat::ui::kComboOwnerDrawFixed)};
  OkCancel(t, 63);
  return t;
}

// An entry with empty text, id 0 and no children stands for a dividing line.
MenuItem Separator() { return {"", 0, {}}; }

// The popup itself has id 0 and only its children carry commands. Both the menu bar and the
// context menu are built from it, so a change here shows in both.
MenuItem RechnungPopup() {
  return {"&Rechnung",
          0,
          {{"&Neue Rechnung", ID_RECHNUNG_NEU, {}},
           {"R&echnung ändern", ID_RECHNUNG_AENDERN, {}},
           {"Rechnung(en) &löschen", ID_RECHNUNG_LOESCHEN, {}},
           Separator(),
           {"&Drucken", ID_RECHNUNG_DRUCKEN, {}},
           {"Als &Lieferschein drucken", ID_LIEFERSCHEIN_DRUCKEN, {}},
           {"Nac&hnahme-Formular drucken", ID_NACHNAHME, {}},
           {"Als &PDF-Dokument speichern", ID_PDF_SPEICHERN, {}},
           {"&PDF-Rechnung per E-Mail", ID_PDF_MAIL, {}},
           Separator(),
           {"Rechnung &bezahlen", ID_BEZAHLEN, {}},
           {"&Zahlungen anzeigen", ID_ZAHLUNGEN, {}},
           {"&Mahndaten anzeigen", ID_MAHNDATEN, {}}}};
}

// The key name after the tab is display text only and binds no key; a changed shortcut has to be
// changed where the keys are handled as well.
plat::ui::MenuResource AdressMenu() {
  MenuItem adressen{"&Adressen",
                    0,
                    {{"&Neue Adresse\tF5", ID_ADRESSE_NEU, {}},
                     {"&Bearbeiten", ID_ADRESSE_BEARBEITEN, {}},
                     {"&Löschen", ID_ADRESSE_LOESCHEN, {}},
                     Separator(),
                     {"&Zurückblättern", ID_ZURUECKBLAETTERN, {}},
                     {"&Vorblättern", ID_VORBLAETTERN, {}},
                     Separator(),
                     {"&Suchen\tF2", ID_SUCHEN, {}},
                     {"&Freies Suchen\tF7", ID_FREIES_SUCHEN, {}},
                     Separator(),
                     {"&Zurück", ID_ZURUECK, {}}}};
  MenuItem ansicht = tpl::AnsichtPopup("&Ansicht", {{"&Datenfelder", ID_DATENFELDER, {}}}, false);
  return {IDR_ADRESSEN, {adressen, RechnungPopup(), ansicht, tpl::HilfePopup()}};
}

// Repeats the five output commands of RechnungPopup under the same ids, so a new way of output has
// to be added in both places.
plat::ui::MenuResource AusgabeMenu() {
  return {IDR_ADRESSEN_DROPDOWN,
          {{"Ausgabe",
            0,
            {{"Rechnung &drucken", ID_RECHNUNG_DRUCKEN, {}},
             {"Als &Lieferschein drucken", ID_LIEFERSCHEIN_DRUCKEN, {}},
             {"Nac&hnahme-Formular drucken", ID_NACHNAHME, {}},
             {"&Als PDF-Dokument speichern", ID_PDF_SPEICHERN, {}},
             {"&PDF-Rechnung per E-Mail", ID_PDF_MAIL, {}}}}}};
}

// Status prompts of the view's commands, with the toolbar label after the line break.
constexpr struct {
  // The prompt is stored under the command's own id, which ties it to the menu entry and the
  // toolbar button.
  int id;
  const char* text;
} kPrompts[] = {
    {ID_ZURUECK, "Zum vorigen Modul zurückkehren\nZurück"},
    {ID_ADRESSE_NEU, "Neuen Kunden anlegen\nNeu"},
    // 32776 is every view's "Bearbeiten": one prompt that fits them all.
    {ID_ADRESSE_BEARBEITEN, "Den gewählten Eintrag bearbeiten\nBearbeiten"},
    {ID_ADRESSE_LOESCHEN, "Kunden mit Rechnungen und Zahlungen löschen\nLöschen"},
    {ID_SUCHEN, "Kunden nach Name oder Nummer suchen\nSuchen"},
    {ID_ZURUECKBLAETTERN, "Vorigen Kunden zeigen\nVoriger"},
    {ID_VORBLAETTERN, "Nächsten Kunden zeigen\nNächster"},
    {ID_AUSGABE_DROPDOWN, "Rechnung ausgeben\nAusgabe"},
    {ID_INFO, "Programminformationen anzeigen\nInfo"},
};

}  // namespace

// The builders above are local to this file, so a new dialog becomes available only once it is
// listed here.
void AddAdressResources(plat::ui::Module& m) {
  for (const DialogTemplate& t : {AdressView(), SuchenDialog(), FreiSuchenDialog(), SuchenAuswahlDialog(),
                                  KundenAnsichtDialog(), AdressPage(), BankPage(), GruppenPage(), MemoPage(),
                                  BankSuchenDialog(), GruppeAendernDialog()})
    m.AddDialog(t);
  m.AddMenu(AdressMenu());
  m.AddMenu({IDR_ADRESSEN_KONTEXT, {RechnungPopup()}});
  m.AddMenu(AusgabeMenu());
  // The zeros separate groups of buttons. Each command here has an entry in kPrompts, which
  // supplies its label, so a new button needs one there too. The toolbar shares its id with the
  // menu bar of AdressMenu.
  m.AddToolbar({IDR_ADRESSEN, IDB_ADRESS_TOOLBAR, 22, 20,
                {ID_ZURUECK, 0, ID_ADRESSE_NEU, ID_ADRESSE_BEARBEITEN, ID_ADRESSE_LOESCHEN, 0, ID_SUCHEN,
                 ID_ZURUECKBLAETTERN, ID_VORBLAETTERN, 0, ID_AUSGABE_DROPDOWN, 0, ID_INFO}});
  m.AddBitmap(IDB_ADRESS_TOOLBAR, rechnung_art_toolbar_address_png());
  m.AddBitmap(IDB_GRUPPEN_SYMBOLE, rechnung_art_group_icons_png());
  AddAdressStrings(m);
  for (const auto& p : kPrompts) m.AddString(p.id, p.text);
}
