// Layouts of the settings pages and their dialogs, in dialog units.
#include "settings/settings_templates.h"

#include <cstdint>

#include "platform/ui/resources.h"

namespace {

using plat::ui::ControlKind;
using plat::ui::DialogTemplate;
// Builds the layouts of the settings pages, the two small text dialogs and the letterhead dialog
// as plain data. Small helpers make the pieces: Skin for drawn headings and labels, Ctl for
// working controls, Limit for a text length and Page for the common page frame. One function per
// layout puts them together, and AddSettingsTemplates hands the results to the module. Control
// numbers need to be unique only within one dialog; 1023, 1030 and 1081 return on several pages
// with different content.
constexpr std::uint32_t kTab = plat::ui::kStyleTabStop;
constexpr std::uint32_t kEdit = kTab | plat::ui::kEditAutoHScroll;
// For whole numbers without sign or decimal point; amounts and tax rates use kEdit, since they
// need a separator.
constexpr std::uint32_t kDigits = kEdit | plat::ui::kEditDigits;
// Want-return lets Enter start a new line in the text instead of pressing the dialog's default
// button.
constexpr std::uint32_t kMulti = kTab | plat::ui::kEditMultiLine | plat::ui::kEditWantReturn | plat::ui::kStyleVScroll;
constexpr std::uint32_t kDropList = kTab | plat::ui::kComboDropDownList | plat::ui::kStyleVScroll;
// With a margin of 7 on both sides, full-width controls are 326 wide: 7 + 326 = 333 = 340 - 7. A
// change of the size means going through the coordinates of the pages by hand.
constexpr int kW = 340, kH = 200;  // every page

// Headings and labels are owner-drawn buttons whose caption carries the markup. Style 0 keeps them
// out of the tab order, and the default id -1 suits texts that no code needs to address.
plat::ui::ControlTemplate Skin(const char* caption, int x, int y, int w, int h, int id = -1) {
  return {ControlKind::kOwnerDrawButton, id, caption, x, y, w, h, 0, 0, 0};
}
// A style passed in replaces the default and is not added to it, so a caller that still wants a
// tab stop must include kTab, as kEdit, kDigits, kMulti and kDropList do.
plat::ui::ControlTemplate Ctl(ControlKind k, int id, const char* caption, int x, int y, int w, int h,
                            std::uint32_t style = kTab) {
  return {k, id, caption, x, y, w, h, style, 0, 0};
}

// Works on a copy of the control and returns it, so it can wrap a Ctl call inside a control list.
plat::ui::ControlTemplate Limit(plat::ui::ControlTemplate c, int chars) {
  c.limit = chars;
  return c;
}

// The control list starts empty and is filled by the caller.
DialogTemplate Page(int id, const char* caption) { return {id, caption, kW, kH, "MS Sans Serif", 8, 0, {}}; }

// Two equal columns of 158 with a gap of 10: the left one ends at 165, the right one starts at 175
// and ends at 333. The change buttons line up with the right edge of their list, 115 + 50 = 165
// and 283 + 50 = 333. The lists are owner-drawn with a fixed row height, unlike the plain list on
// the AGB page.
DialogTemplate Gruppen() {
  DialogTemplate t = Page(136, "Gruppen");
  t.controls = {
      Skin("<head><b> Kundengruppen", 7, 7, 158, 12, 1006),
      Ctl(ControlKind::kListBox, 1023, "", 7, 22, 158, 150, kTab | plat::ui::kStyleVScroll | plat::ui::kListOwnerDrawFixed),
      Ctl(ControlKind::kPushButton, 1030, "Ä&ndern...", 115, 176, 50, 14),
      Skin("<head><b> Länder", 175, 7, 158, 12, 1007),
      Ctl(ControlKind::kListBox, 1032, "", 175, 22, 158, 150, kTab | plat::ui::kStyleVScroll | plat::ui::kListOwnerDrawFixed),
      Ctl(ControlKind::kPushButton, 1031, "Ä&ndern...", 283, 176, 50, 14),
  };
  return t;
}

// Rows follow each other at 16 units, and a label sits 2 units below the top of its field so that
// the texts line up. The password field 1083 is disabled and has no tab stop; button 1204 beside
// it is the way to change the password. The three extra field names are limited to 29 characters.
DialogTemplate Option() {
  DialogTemplate t = Page(152, "Optionen");
  t.controls = {
      Skin("<head><b> Allgemein", 7, 7, 326, 12),
      Skin("<text>Währung:", 7, 26, 60, 10), Ctl(ControlKind::kEdit, 1086, "", 70, 24, 50, 13, kEdit),
      Skin("<text>MwSt. 1:", 7, 42, 60, 10), Ctl(ControlKind::kEdit, 1009, "", 70, 40, 50, 13, kEdit),
      Skin("<text>MwSt. 2:", 7, 58, 60, 10), Ctl(ControlKind::kEdit, 1010, "", 70, 56, 50, 13, kEdit),
      Skin("<text>Porto:", 7, 74, 60, 10), Ctl(ControlKind::kEdit, 1080, "", 70, 72, 50, 13, kEdit),
      Ctl(ControlKind::kAutoCheckBox, 1088, "Mehrwertsteuer auf Porto berechnen", 130, 73, 143, 12),
      Skin("<text>Zahlungsfrist:", 7, 90, 60, 10), Ctl(ControlKind::kEdit, 1082, "", 70, 88, 50, 13, kEdit),
      Skin("<text>Kennwort:", 7, 106, 60, 10),
      Ctl(ControlKind::kEdit, 1083, "", 70, 104, 80, 13, plat::ui::kEditPassword | plat::ui::kStyleDisabled),
      Ctl(ControlKind::kPushButton, 1204, "Kennwort ändern", 156, 103, 70, 14),
      Skin("<text>Artikelpreise:", 7, 122, 60, 10),
      Ctl(ControlKind::kComboBox, 1170, "", 70, 120, 120, 60, kDropList),
      Skin("<head><b> Zusatzfelder umbenennen", 7, 140, 326, 12),
      Skin("<text>Feld 1:", 7, 158, 40, 10), Limit(Ctl(ControlKind::kEdit, 1081, "", 50, 156, 100, 13, kEdit), 29),
      Skin("<text>Feld 2:", 7, 174, 40, 10), Limit(Ctl(ControlKind::kEdit, 1027, "", 50, 172, 100, 13, kEdit), 29),
      Skin("<text>Feld 3:", 175, 158, 30, 10), Limit(Ctl(ControlKind::kEdit, 1028, "", 215, 156, 118, 13, kEdit), 29),
  };
  return t;
}

// The left column ends at 207 and the owner-drawn area 1230 takes the rest from 215 to 333. That
// area has style 0, so the Tab key passes over it. The margins accept digits only, which means
// whole millimetres. Combo 1252 is given 80 units although a button follows 18 units below its
// top: the height counts the opened list, as in Windows dialog templates.
DialogTemplate Drucken() {
  DialogTemplate t = Page(153, "Drucken");
  t.controls = {
      Skin("<head><b> Seitenränder", 7, 7, 150, 12),
      Skin("<text>links (mm):", 7, 26, 55, 10), Ctl(ControlKind::kEdit, 1102, "", 64, 24, 25, 13, kDigits),
      Skin("<text>rechts (mm):", 95, 26, 55, 10), Ctl(ControlKind::kEdit, 1103, "", 150, 24, 25, 13, kDigits),
      Skin("<text>oben (mm):", 7, 42, 55, 10), Ctl(ControlKind::kEdit, 1104, "", 64, 40, 25, 13, kDigits),
      Skin("<text>unten (mm):", 95, 42, 55, 10), Ctl(ControlKind::kEdit, 1105, "", 150, 40, 25, 13, kDigits),
      Skin("<head><b> Briefpapier", 7, 62, 200, 12),
      Skin("<text>Bitte wählen Sie das Standard-Briefpapier:", 7, 78, 175, 10, 1013),
      Skin("<text>Briefpapier:", 7, 94, 50, 10),
      Ctl(ControlKind::kComboBox, 1252, "", 60, 92, 147, 80, kDropList),
      Ctl(ControlKind::kPushButton, 1030, "Briefpapier ändern...", 117, 110, 90, 14),
      Ctl(ControlKind::kAutoCheckBox, 1256, "mehrere Briefpapiere verwenden", 7, 128, 175, 12),
      Skin("<html>Bitte wählen Sie das Standard-Briefpapier. Das Standardbriefpapier wird automatisch für Rechnungen "
           "und Mahnungen verwendet.<br>Um bei jeder Rechnung separat das Briefpapier zu wählen, aktivieren Sie die "
           "Option \"mehrere Briefpapiere\".",
           7, 142, 200, 56, 1228),
      Ctl(ControlKind::kOwnerDrawButton, 1230, "", 215, 7, 118, 168, 0),
  };
  return t;
}

// The multi-line terms field is above and the list of payment notes below, with its button ending
// at the common right edge of 333. The list ends at 175 and the button starts at 179, so a taller
// list needs the button moved as well.
DialogTemplate Agb() {
  DialogTemplate t = Page(170, "AGB");
  t.controls = {
      Skin("<head><b> AGB", 7, 7, 326, 12),
      Ctl(ControlKind::kEdit, 1143, "", 7, 22, 326, 70, kMulti),
      Skin("<head><b> Zahlungshinweise", 7, 98, 326, 12),
      Ctl(ControlKind::kListBox, 1023, "", 7, 113, 326, 62, kTab | plat::ui::kStyleVScroll),
      Ctl(ControlKind::kPushButton, 1030, "&Bearbeiten", 283, 179, 50, 14),
  };
  return t;
}

// The check boxes are 11 high at a distance of 12, from 114 to 162, which leaves the space from
// 178 on for the tax combo. Its 60 units reach to 238, beyond the page height of 200, because they
// include the opened list. The combo is empty here; its entries come from MwstDruckenItems.
DialogTemplate Felder() {
  DialogTemplate t = Page(211, "Rechnung");
  t.controls = {
      Ctl(ControlKind::kListView, 1023, "", 7, 7, 326, 86, kTab | plat::ui::kListViewSingleSel | plat::ui::kListViewShowSelAlways),
      Ctl(ControlKind::kPushButton, 1030, "Bezeichnung ändern...", 7, 96, 90, 14),
      Ctl(ControlKind::kPushButton, 1286, "Standard wiederherstellen", 233, 96, 100, 14),
      Ctl(ControlKind::kAutoCheckBox, 1265, "Kundenadresse rechts drucken (Schweiz)", 7, 114, 160, 11),
      Ctl(ControlKind::kAutoCheckBox, 1262, "Land bei der Kundenadresse mitdrucken", 7, 126, 160, 11),
      Ctl(ControlKind::kAutoCheckBox, 1263, "Artikelnummern auf Rechnung drucken.", 7, 138, 160, 11),
      Ctl(ControlKind::kAutoCheckBox, 1284, "Feld \"Rabatt\" auf Rechnung drucken", 7, 150, 160, 11),
      Ctl(ControlKind::kAutoCheckBox, 1264, "Feld \"Porto\" auf Rechnung drucken", 7, 162, 160, 11),
      Skin("<text>Exemplare:", 175, 116, 45, 10), Ctl(ControlKind::kEdit, 1150, "", 222, 114, 25, 13, kDigits),
      Skin("<text>MwSt.:", 7, 180, 30, 10),
      Ctl(ControlKind::kComboBox, 1283, "", 40, 178, 180, 60, kDropList),
  };
  return t;
}

// The mail text uses the multi-line style, so it may hold line breaks. The account button takes
// its number from a named constant, while the variable button is the literal 1174; a handler must
// use the same numbers.
DialogTemplate Pdf() {
  DialogTemplate t = Page(215, "PDF");
  t.controls = {
      Skin("<head><b> PDF-Rechnung", 7, 7, 326, 12),
      Skin("<html>Sie können jede Rechnung auch als PDF-Dokument per E-Mail versenden. Hier können Sie den "
           "Standardtext für die E-Mail-Nachricht festlegen:",
           7, 22, 326, 22),
      Ctl(ControlKind::kEdit, 1124, "", 7, 48, 326, 124, kMulti),
      Ctl(ControlKind::kPushButton, IDC_STAMM_MAIL_KONTO, "E-Mail-&Konto...", 7, 177, 70, 14),
      Ctl(ControlKind::kPushButton, 1174, "&Variable einfügen", 263, 177, 70, 14),
  };
  return t;
}

// The list view has no columns in the template. They have to be added at run time and match the
// four texts of MahnRow in order: name, due, fee, in use.
DialogTemplate Mahnung() {
  DialogTemplate t = Page(174, "Mahnungen");
  t.controls = {
      Skin("<head><b> Mahnungen", 7, 7, 326, 12),
      Ctl(ControlKind::kListView, 1023, "", 7, 22, 326, 80, kTab | plat::ui::kListViewSingleSel | plat::ui::kListViewShowSelAlways),
      Ctl(ControlKind::kPushButton, 1030, "Ä&ndern...", 283, 106, 50, 14),
  };
  return t;
}

// The limits of 8 and 27 characters fit the bank checks: LookUpOwnBank cuts a found name to its
// maximum, and CheckBankPage refuses a code that is neither empty nor of full length. The digit
// style alone still allows a code that is too short. CheckBankPage returns 1033 and 1036 as the
// controls that keep the focus, so renumbering these fields means changing it too. The address
// field has no limit here, and a found address is stored uncut.
DialogTemplate Bank() {
  DialogTemplate t = Page(189, "Bank");
  t.controls = {
      Skin("<head><b> Eigene Bankverbindung", 7, 7, 326, 12),
      Skin("<text>Bankleitzahl:", 7, 26, 70, 10), Limit(Ctl(ControlKind::kEdit, 1033, "", 80, 24, 60, 13, kDigits), 8),
      Skin("<text>Name der Bank:", 7, 42, 70, 10), Limit(Ctl(ControlKind::kEdit, 1034, "", 80, 40, 140, 13, kEdit), 27),
      Skin("<text>Kontonummer:", 7, 58, 70, 10), Limit(Ctl(ControlKind::kEdit, 1193, "", 80, 56, 70, 13, kDigits), 10),
      Skin("<text>Kontoinhaber:", 7, 74, 70, 10), Limit(Ctl(ControlKind::kEdit, 1036, "", 80, 72, 140, 13, kEdit), 27),
      Skin("<head><b> Online-Banking", 7, 94, 326, 12),
      Skin("<html>Die folgenden Daten werden nur benötigt, wenn Sie Lastschriften per HBCI 2.2 PIN/TAN einziehen "
           "wollen. Ihre Bankverbindung für den Rechnungsdruck geben Sie unter \"Briefpapier ändern\" ein.",
           7, 109, 326, 28, 1010),
      Skin("<text>Benutzerkennung:", 7, 142, 70, 10), Limit(Ctl(ControlKind::kEdit, 1081, "", 80, 140, 140, 13, kEdit), 29),
      Skin("<text>Kunden-ID:", 7, 158, 70, 10), Limit(Ctl(ControlKind::kEdit, 1027, "", 80, 156, 140, 13, kEdit), 29),
      Skin("<text>Internetadresse:", 7, 174, 70, 10), Ctl(ControlKind::kEdit, 1028, "", 80, 172, 253, 13, kEdit),
  };
  return t;
}

// Shared frame for dialogs with a single text field, which keeps the number 1008 so that one
// dialog class can serve them. Buttons 1 and 2 are the usual Windows numbers for OK and Cancel.
// They are placed from the right: 193 + 50 = 243, which leaves the margin of 7 in a width of 250.
DialogTemplate TextEdit(int id, const char* caption, const char* head, const char* prompt, int limit) {
  DialogTemplate t{id, caption, 250, 82, "MS Sans Serif", 8, 0, {}};
  t.controls = {
      Skin(head, 7, 7, 236, 12),
      Skin(prompt, 7, 24, 236, 10),
      Limit(Ctl(ControlKind::kEdit, 1008, "", 7, 38, 236, 13, kEdit), limit),
      Ctl(ControlKind::kDefPushButton, 1, "OK", 139, 61, 50, 14),
      Ctl(ControlKind::kPushButton, 2, "Abbrechen", 193, 61, 50, 14),
  };
  return t;
}

// A window of its own and larger than a page, so it sets its size directly instead of using Page.
// The left side goes from logo graphic to logo text, sender address and footer, each block led by
// its check box. The owner-drawn area 1230 on the right ends at 373, 7 short of the width of 380.
// The graphic's size is a percentage with buttons for smaller and larger, while the text's size is
// picked from a combo.
DialogTemplate Briefpapier() {
  DialogTemplate t{204, "Briefpapier", 380, 262, "MS Sans Serif", 8, 0, {}};
  using K = ControlKind;
  t.controls = {
      Skin("<head><b> Briefpapier erstellen", 7, 7, 366, 12),
      Skin("<text>Name:", 7, 26, 40, 10), Ctl(K::kEdit, 1239, "", 50, 24, 180, 13, kEdit),
      Ctl(K::kAutoCheckBox, 1234, "Logografik drucken", 7, 44, 120, 11),
      Skin("<text>Datei:", 7, 60, 40, 10), Ctl(K::kEdit, 1235, "", 50, 58, 160, 13, kEdit),
      Ctl(K::kPushButton, 1220, "...", 213, 58, 17, 13),
      Skin("<text>Position X:", 7, 76, 40, 10), Ctl(K::kEdit, 1237, "", 50, 74, 25, 13, kDigits),
      Skin("<text>Y:", 80, 76, 10, 10), Ctl(K::kEdit, 1238, "", 92, 74, 25, 13, kDigits),
      Skin("<text>mm", 120, 76, 15, 10),
      Skin("<text>Grösse:", 7, 92, 40, 10), Ctl(K::kEdit, 1240, "", 50, 90, 25, 13, kDigits),
      Skin("<text>%", 78, 92, 10, 10),
      Ctl(K::kPushButton, 1248, "Kleiner", 92, 90, 40, 13), Ctl(K::kPushButton, 1250, "Grösser", 135, 90, 40, 13),
      Ctl(K::kAutoCheckBox, 1243, "Logotext drucken", 7, 110, 120, 11),
      Skin("<text>Text:", 7, 126, 40, 10), Ctl(K::kEdit, 1244, "", 50, 124, 180, 36, kMulti),
      Skin("<text>Position X:", 7, 166, 40, 10), Ctl(K::kEdit, 1245, "", 50, 164, 25, 13, kDigits),
      Skin("<text>Y:", 80, 166, 10, 10), Ctl(K::kEdit, 1246, "", 92, 164, 25, 13, kDigits),
      Skin("<text>Grösse:", 122, 166, 30, 10), Ctl(K::kComboBox, 1249, "", 152, 164, 30, 90, kDropList),
      Ctl(K::kComboBox, 1247, "", 185, 164, 60, 60, kDropList),
      Ctl(K::kAutoCheckBox, 1236, "Absenderadresse drucken", 7, 184, 120, 11),
      Skin("<text>Adresse:", 7, 200, 40, 10), Ctl(K::kEdit, 1108, "", 50, 198, 180, 13, kEdit),
      Ctl(K::kAutoCheckBox, 1242, "Fusszeile drucken", 7, 216, 120, 11),
      Skin("<text>Fusszeile:", 7, 230, 40, 10), Ctl(K::kEdit, 1107, "", 50, 228, 180, 26, kMulti),
      Ctl(K::kOwnerDrawButton, 1230, "", 252, 24, 121, 170, 0),
      Ctl(K::kDefPushButton, 1, "OK", 269, 241, 50, 14), Ctl(K::kPushButton, 2, "Abbrechen", 323, 241, 50, 14),
  };
  return t;
}

}  // namespace

void AddSettingsTemplates(plat::ui::Module& module) {
  // The elements of an initializer list are const, so the loop takes each layout as a copy and
  // moves that copy into the module. A reference to the element could not be moved from.
  for (DialogTemplate t : {Gruppen(), Option(), Drucken(), Agb(), Felder(), Pdf(), Mahnung(), Bank(), Briefpapier()})
    module.AddDialog(std::move(t));
  // The template numbers must match those the text dialogs are opened with: 171 for the closing
  // text, limited to 80 characters, and 213 for the printed label, which passes 0 as its limit.
  module.AddDialog(TextEdit(171, "Text ändern", "<head><b> Text ändern", "<text>Text:", 80));
  module.AddDialog(TextEdit(213, "Neue Bezeichnung", "<head><b> Bezeichnung ändern",
                            "<text>Neue Bezeichnung beim Ausdruck:", 0));
}
