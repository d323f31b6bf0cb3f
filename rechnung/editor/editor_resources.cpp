// Dialog templates of the document editor (151), the article line (149) and
// text line (165) dialogs, the article picker (148), the gross-price entry (182),
// in dialog units, top of the Z order first.
#include "editor/editor_resources.h"

#include "platform/ui/resources.h"
#include "res/editor_strings.h"

namespace {

using plat::ui::ControlKind;
using plat::ui::ControlTemplate;
using plat::ui::DialogTemplate;

// Builds the editor's dialog templates in code and adds them, together with the editor's strings,
// to a module. Small helpers turn a position, a size and a style into a control record, so that
// each template is one list of controls. The ids in these lists are what the dialog classes use to
// find their controls, so both sides have to change together.
constexpr std::uint32_t kTab = plat::ui::kStyleTabStop;
// A drop-down list takes no typed text, only a choice from its entries, which suits dialogs that
// exchange the selected index.
constexpr std::uint32_t kList = plat::ui::kComboDropDownList | plat::ui::kStyleVScroll | kTab;
// Has no tab stop, so the Tab key passes over fields that only show a result.
constexpr std::uint32_t kDisplay = plat::ui::kEditReadOnly | plat::ui::kEditRightAlign | plat::ui::kEditNoBorder;
// Horizontal scrolling lets the user type an amount longer than the field is wide.
constexpr std::uint32_t kAmount = plat::ui::kEditRightAlign | plat::ui::kEditAutoHScroll | kTab;

// The tag goes in front of the caption, and a caption may bring a further one: "<c>MwSt" becomes
// "<text><c>MwSt".
ControlTemplate Label(int id, const char* text, int x, int y, int cx, int cy = 10) {
  return {ControlKind::kOwnerDrawButton, id, std::string("<text>") + text, x, y, cx, cy, 0, 0, 0};
}
// All these texts share the id -1 and cannot be looked up one by one, so this is for captions that
// stay fixed. A caption that changes at run time needs Label with its own id.
ControlTemplate Static(const char* text, int x, int y, int cx) {
  return {ControlKind::kStaticText, -1, text, x, y, cx, 8, 0, 0, 0};
}
// A style given here replaces the default instead of adding to it, so callers repeat kTab to keep
// the tab stop. The border is added in every case.
ControlTemplate EditField(int id, int x, int y, int cx, std::uint32_t style = kTab, int limit = 0) {
  return {ControlKind::kEdit, id, "", x, y, cx, 12, style | plat::ui::kStyleBorder, 0, limit};
}
ControlTemplate Display(int id, int x, int y, int cx) {
  return {ControlKind::kEdit, id, "", x, y, cx, 11, kDisplay, 0, 0};
}
// The height is that of the opened list, as usual for combo boxes in Windows templates;
// FitDropDowns reduces it to the closed line. A given style replaces kList, so it has to include
// it.
ControlTemplate Combo(int id, int x, int y, int cx, int dropped, std::uint32_t style = kList) {
  return {ControlKind::kComboBox, id, "", x, y, cx, dropped, style, 0, 0};
}
// The templates give OK the id 1 and "Abbrechen" the id 2, the standard Windows ids for these
// buttons. OK is also made the default button, which Enter presses.
ControlTemplate Push(int id, const char* text, int x, int y, int cx, ControlKind kind = ControlKind::kPushButton) {
  return {kind, id, text, x, y, cx, 14, kTab, 0, 0};
}
ControlTemplate Head(int id, const char* text, int x, int y, int cx) {
  return {ControlKind::kOwnerDrawButton, id, std::string("<head>") + text, x, y, cx, 14, 0, 0, 0};
}

// The two frames come after the fields that lie on them and so are below them in the Z order. The
// dialog hides the frames and paints panels in their place, so a field moved here must stay inside
// its frame: the lower one reaches from 217 to 217 + 48 = 265, and the postage field ends at 249 +
// 12 = 261.
DialogTemplate RechnungEditTemplate() {
  DialogTemplate t{IDD_RECHNUNG_EDIT, "Rechnung", 420, 296, "MS Sans Serif", 8, 0, {}};
  t.controls = {
      Combo(IDC_RE_TYP, 7, 7, 80, 60),
      Label(IDC_RE_BRIEFPAPIER_LABEL, "Briefpapier:", 95, 8, 48),
      Combo(IDC_RE_BRIEFPAPIER, 145, 7, 100, 80),
      {ControlKind::kOwnerDrawButton, IDC_RE_HINWEIS, "<html>", 250, 3, 163, 24, 0, 0, 0},
      Label(IDC_RE_DATUM_LABEL, "<c>Rechnungsdatum:", 12, 32, 92),
      EditField(IDC_RE_DATUM, 12, 43, 92),
      Label(IDC_RE_AUFTRAG_LABEL, "<c>Auftragsdatum", 112, 32, 92),
      EditField(IDC_RE_AUFTRAGSDATUM, 112, 43, 92),
      Label(IDC_RE_LIEFER_LABEL, "<c>Lieferdatum", 212, 32, 92),
      EditField(IDC_RE_LIEFERDATUM, 212, 43, 92),
      Label(IDC_RE_NUMMER_LABEL, "<c>Rechnungsnummer", 312, 32, 96),
      EditField(IDC_RE_NUMMER, 312, 43, 96, kTab | plat::ui::kEditRightAlign),
      {ControlKind::kStaticFrame, IDC_RE_DATUM_PANEL, "", 7, 28, 406, 32, 0, 0, 0},
      {ControlKind::kListView, IDC_RE_POSTEN, "", 7, 65, 406, 126,
       plat::ui::kListViewShowSelAlways | plat::ui::kStyleBorder | kTab, 0, 0},
      Label(IDC_RE_ARTNR_LABEL, "Art.Nr.:", 7, 198, 32),
      EditField(IDC_RE_ARTNR, 41, 197, 70, kTab | plat::ui::kEditAutoHScroll, 19),
      Push(IDC_RE_HINZUFUEGEN, "&Hinzufügen", 117, 196, 58),
      Push(IDC_RE_TEXTZEILE, "&Textzeile einf.", 179, 196, 66),
      Push(IDC_RE_AENDERN, "Ä&ndern", 249, 196, 52),
      Push(IDC_RE_LOESCHEN, "&Löschen", 305, 196, 52),
      Label(IDC_RE_NETTO_LABEL, "Summe Netto", 12, 222, 62),
      Display(IDC_RE_NETTO, 110, 222, 80),
      Label(IDC_RE_RABATT_LABEL, "Rabatt", 12, 236, 62),
      EditField(IDC_RE_RABATT, 76, 235, 32, kAmount),
      Display(IDC_RE_RABATT_BETRAG, 110, 236, 80),
      Label(IDC_RE_PORTO_LABEL, "Porto/Verp.", 12, 250, 62),
      EditField(IDC_RE_PORTO, 110, 249, 80, kAmount),
      Label(IDC_RE_MWST1_LABEL, "<c>MwSt", 220, 222, 90),
      Display(IDC_RE_MWST1, 318, 222, 88),
      Label(IDC_RE_MWST2_LABEL, "<c>MwSt", 220, 236, 90),
      Display(IDC_RE_MWST2, 318, 236, 88),
      Label(IDC_RE_GESAMT_LABEL, "Gesamt", 220, 250, 90),
      Display(IDC_RE_GESAMT, 318, 250, 88),
      {ControlKind::kStaticFrame, IDC_RE_SUMMEN_PANEL, "", 7, 217, 406, 48, 0, 0, 0},
      Combo(IDC_RE_SCHLUSS, 7, 275, 230, 90),
      Push(IDC_RE_DRUCKEN, "&Drucken", 251, 274, 50),
      Push(1, "OK", 307, 274, 50, ControlKind::kDefPushButton),
      Push(2, "Abbrechen", 363, 274, 50),
  };
  return t;
}

// Fields and buttons end at 229 at the right, for example 68 + 161 for the name and 179 + 50 for
// "Abbrechen", which leaves the same margin of 7 in the width of 236 as on the left. The article
// number has the same limit of 19 characters as the number field of the document editor.
DialogTemplate RechnungItemTemplate() {
  DialogTemplate t{IDD_RECHNUNG_ITEM, "Artikel", 236, 112, "MS Sans Serif", 8, 0, {}};
  t.controls = {
      Static("Artikelnummer:", 7, 9, 58),
      EditField(IDC_ITEM_ARTNR, 68, 7, 90, kTab | plat::ui::kEditAutoHScroll, 19),
      Static("Bezeichnung:", 7, 25, 58),
      EditField(IDC_ITEM_NAME, 68, 23, 161, kTab | plat::ui::kEditAutoHScroll, 39),
      Static("Einzelpreis:", 7, 41, 58),
      EditField(IDC_ITEM_PREIS, 68, 39, 70, kAmount),
      Push(IDC_ITEM_BRUTTO, "Brutto-Eingabe", 144, 38, 64),
      Static("MwSt.:", 7, 57, 58),
      Combo(IDC_ITEM_MWST, 68, 55, 70, 60),
      Static("Anzahl:", 7, 73, 58),
      EditField(IDC_ITEM_ANZAHL, 68, 71, 70, kAmount),
      Push(1, "OK", 125, 92, 50, ControlKind::kDefPushButton),
      Push(2, "Abbrechen", 179, 92, 50),
  };
  return t;
}

DialogTemplate TextzeileTemplate() {
  DialogTemplate t{IDD_TEXTZEILE, "Textzeile", 220, 78, "MS Sans Serif", 8, 0, {}};
  t.controls = {
      Head(-1, "<b> Textzeile einfügen", 7, 7, 206),
      Static("Bitte Text eingeben (max. 40 Zeichen)", 7, 27, 206),
      EditField(IDC_TEXTZEILE_TEXT, 7, 38, 206, kTab | plat::ui::kEditAutoHScroll, 39),
      Push(1, "OK", 109, 58, 50, ControlKind::kDefPushButton),
      Push(2, "Abbrechen", 163, 58, 50),
  };
  return t;
}

// The combo is owner-drawn because its entries show a picture beside the text; that style is
// joined to kList, which would otherwise be lost.
DialogTemplate ArtikelAuswahlTemplate() {
  DialogTemplate t{IDD_ARTIKEL_AUSWAHL, "Artikelauswahl", 220, 70, "MS Sans Serif", 8, 0, {}};
  t.controls = {
      Head(-1, "<b> Artikel wählen", 7, 7, 206),
      Combo(IDC_AUSWAHL_COMBO, 7, 28, 206, 100, kList | plat::ui::kComboOwnerDrawFixed),
      Push(IDC_AUSWAHL_NEU, "&Neuer Artikel", 7, 50, 64),
      Push(1, "OK", 109, 50, 50, ControlKind::kDefPushButton),
      Push(2, "Abbrechen", 163, 50, 50),
  };
  return t;
}

// Heading, prompt and label have ids of their own because the dialog replaces their texts in gross
// mode. The texts written here are those for net mode, in which the user types the gross price.
DialogTemplate BruttoEingabeTemplate() {
  DialogTemplate t{IDD_BRUTTO_EINGABE, "Bruttoeingabe", 200, 102, "MS Sans Serif", 8, 0, {}};
  t.controls = {
      Head(IDC_BE_HEAD, "<b> Bruttopreis-Eingabe", 7, 7, 186),
      {ControlKind::kOwnerDrawButton, IDC_BE_PROMPT,
       "<html>Bitte geben Sie den Preis inklusive der gesetzlichen Mehrwertsteuer ein:", 7, 25, 186, 24, 0, 0, 0},
      Label(IDC_BE_LABEL, "Bruttopreis:", 7, 56, 52),
      EditField(IDC_BE_PREIS, 62, 55, 60, kAmount),
      Static("MwSt.:", 130, 57, 24),
      Display(IDC_BE_SATZ, 154, 56, 39),
      Push(1, "OK", 89, 81, 50, ControlKind::kDefPushButton),
      Push(2, "Abbrechen", 143, 81, 50),
  };
  return t;
}

}  // namespace

void AddEditorResources(plat::ui::Module& module) {
  // Each function in this list is called once and its template added. A new template has to be
  // entered here too, as nothing else in this function registers it.
  for (DialogTemplate (*make)() : {RechnungEditTemplate, RechnungItemTemplate, TextzeileTemplate,
                                   ArtikelAuswahlTemplate, BruttoEingabeTemplate})
    module.AddDialog(make());
  AddEditorStrings(module);
}
