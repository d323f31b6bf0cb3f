// Dialog templates (dialog units, top of the Z order first), menus and
// toolbars of the article (144), payments (168) and statistics (186) views,
// the article sheet pages (145, 210), the payment dialog (167), the payment
// sheet pages (169, 176) and the period dialog (162).
#include "views/ressourcen/listen_resources.h"

#include "platform/ui/resources.h"
#include "rechnung_art.h"
#include "views/ressourcen/template_parts.h"

namespace {

#include "views/ressourcen/balken_png.inc"

using plat::ui::ControlKind;
using plat::ui::ControlTemplate;
using plat::ui::DialogTemplate;
using plat::ui::MenuItem;
using tpl::kField;
using tpl::kTab;
using tpl::Button;
using tpl::Edit;
using tpl::Label;
using tpl::Owner;
using tpl::Popup;

// ShowSelAlways keeps the selected rows visible while another control has the focus, so the user
// still sees what a button or menu command will act on.
constexpr std::uint32_t kReport = plat::ui::kListViewShowSelAlways | plat::ui::kStyleBorder | kTab;
// The drop-down list style allows a choice from the items but no typed text.
constexpr std::uint32_t kDropList = plat::ui::kComboDropDownList | plat::ui::kStyleVScroll | kTab;
constexpr std::uint32_t kAmount = plat::ui::kEditRightAlign | plat::ui::kEditAutoHScroll | kTab | plat::ui::kStyleBorder;

// A drop-down list whose items carry a picture.
constexpr std::uint32_t kOwnerDrawCombo = kDropList | plat::ui::kComboOwnerDrawFixed;
// The fixed height of 120 is that of the opened list, not of the closed box, so it may reach past
// the dialog's lower edge.
ControlTemplate Combo(int id, int x, int y, int cx, std::uint32_t style = kDropList) {
  return {ControlKind::kComboBox, id, "", x, y, cx, 120, style, 0, 0};
}
ControlTemplate Check(int id, const char* text, int x, int y, int cx) {
  return {ControlKind::kAutoCheckBox, id, text, x, y, cx, 10, kTab, 0, 0};
}
// An empty static that holds a place in the layout, such as the row under a list; its text or
// drawing has to come from the dialog's code.
ControlTemplate Placeholder(int id, int x, int y, int cx, int cy) {
  return {ControlKind::kStaticText, id, "", x, y, cx, cy, 0, 0, 0};
}
// The id 1120 is fixed, so a dialog can hold one of these. At x 492 with a width of 24 it ends at
// 516, flush with the heading above it in both views that use it.
ControlTemplate UpDown(int x, int y) {
  return {ControlKind::kUpDown, 1120, "", x, y, 24, 12, plat::ui::kUpDownHorizontal, 0, 0};
}

DialogTemplate ArtikelView() {
  DialogTemplate t{144, "Artikel", 530, 290, "MS Sans Serif", 8, plat::ui::kDialogChild, {}};
  // The list lies inside the frame 1058 with 6 units left at the sides and the bottom; the 16
  // units at the top leave room for the frame's caption.
  t.controls = {
      Owner(7900, "", 7, 7, 516, 276),
      Owner(1058, "<field>Artikel", 14, 14, 502, 262),
      {ControlKind::kListView, 1023, "", 20, 30, 490, 240, kReport, 0, 0},
  };
  return t;
}

DialogTemplate ZahlungenView() {
  DialogTemplate t{168, "Zahlungsprotokoll", 530, 290, "MS Sans Serif", 8, plat::ui::kDialogChild, {}};
  // Control 1117 starts with a bare tag and no words, so the view has to set its text. List and
  // sum row share x and width, and the sum row at 261 follows the list's end at 260.
  t.controls = {
      Owner(7900, "", 7, 7, 516, 276),
      Owner(1000, "<head><b> Zahlungen", 14, 14, 502, 14),
      Owner(1117, "<text>", 14, 32, 400, 12),
      UpDown(492, 32),
      {ControlKind::kListView, 1023, "", 14, 48, 502, 212, kReport, 0, 0},
      Placeholder(1024, 14, 261, 502, 14),
  };
  return t;
}

DialogTemplate StatistikView() {
  DialogTemplate t{186, "Statistik", 530, 290, "MS Sans Serif", 8, plat::ui::kDialogChild, {}};
  t.controls = {
      Owner(7900, "", 7, 7, 516, 276),
      Owner(1003, "<head><b> Statistik", 14, 14, 502, 14),
      Owner(1117, "<text>", 14, 32, 400, 12),
      UpDown(492, 32),
  };
  // Each row holds one column's ids: heading, list box, sum field. They follow no common step, so
  // they are looked up here rather than computed. The main heading has 1003 because 1000 to 1002
  // belong to the column headings.
  const int ids[3][3] = {{1000, 1185, 1189}, {1001, 1186, 1190}, {1002, 1066, 1191}};
  const char* const heads[3] = {"<head><b> Rechnungsumsatz (Brutto)", "<head><b> Zahlungseingänge",
                                "<head><b> Artikelumsatz (Brutto)"};
  for (int c = 0; c < 3; ++c) {
    // The step of 169 is the width of 164 plus a gap of 5. The columns start at 14, 183 and 352,
    // and the last ends at 516, level with the main heading.
    const int x = 14 + c * 169;
    t.controls.push_back(Owner(ids[c][0], heads[c], x, 50, 164, 14));
    // Owner drawing with a fixed item height leaves the painting of the entries to the view. The
    // box ends at 258, and the sum field follows at 260.
    t.controls.push_back({ControlKind::kListBox, ids[c][1], "", x, 66, 164, 192,
                          plat::ui::kListOwnerDrawFixed | plat::ui::kStyleVScroll | plat::ui::kStyleBorder, 0, 0});
    t.controls.push_back(Placeholder(ids[c][2], x, 260, 164, 14));
  }
  return t;
}

DialogTemplate ArtikelPage() {
  DialogTemplate t{145, "Artikel", 250, 150, "MS Sans Serif", 8, plat::ui::kDialogChild, {}};
  // The labels for price and tax have ids of their own, unlike the other labels here, so code can
  // reach them, for instance to change their wording. The symbol list is owner-drawn for its
  // pictures, while the tax list is a plain one.
  t.controls = {
      Label("Symbol:", 7, 9, 70),
      Combo(1035, 80, 7, 110, kOwnerDrawCombo),
      Label("Artikelnummer:", 7, 26, 70),
      Edit(1060, 80, 24, 90, kField, 19),
      Label("Bezeichnung:", 7, 43, 70),
      Edit(1008, 80, 41, 163, kField, 39),
      Label("Preis (Netto):", 7, 60, 70, 1227),
      Edit(1009, 80, 58, 70, kAmount),
      Button(1170, "Brutto-Eingabe", 156, 57, 64),
      Label("zuzüglich MwSt.:", 7, 77, 70, 1226),
      Combo(1090, 80, 75, 90),
      Check(1010, "Preis und Stückzahl nachfragen", 80, 94, 163),
      Label("Lagerbestand:", 7, 111, 70),
      Edit(1011, 80, 109, 70, kAmount),
  };
  return t;
}

DialogTemplate SonderpreisPage() {
  DialogTemplate t{210, "Sonderpreise", 250, 150, "MS Sans Serif", 8, plat::ui::kDialogChild, {}};
  // Two equal blocks, the second 63 units below the first. The ids do not run in step: check box
  // 1278 belongs to price 1 and 1277 to price 2, while the groups are 1270 and 1271 and the prices
  // 1269 and 1272. Code must name each id instead of adding an offset.
  t.controls = {
      Check(1278, "Sonderpreis 1 verwenden", 7, 9, 200),
      Label("für Gruppe:", 17, 26, 60),
      Combo(1270, 80, 24, 120),
      Label("Preis (Netto):", 17, 43, 60, 1279),
      Edit(1269, 80, 41, 70, kAmount),
      Button(1274, "Brutto-Eingabe", 156, 40, 64),
      Check(1277, "Sonderpreis 2 verwenden", 7, 72, 200),
      Label("für Gruppe:", 17, 89, 60),
      Combo(1271, 80, 87, 120),
      Label("Preis (Netto):", 17, 106, 60, 1280),
      Edit(1272, 80, 104, 70, kAmount),
      Button(1275, "Brutto-Eingabe", 156, 103, 64),
  };
  return t;
}

DialogTemplate ZahlungEdit() {
  DialogTemplate t{167, "Zahlung eingeben", 220, 122, "MS Sans Serif", 8, 0, {}};
  // Ids 1 and 2 are the standard OK and Cancel commands, so Enter and Esc work as in other
  // dialogs. The heading's id -1 marks a control that code does not address.
  t.controls = {
      Owner(-1, "<head><b> Zahlung eingeben", 7, 7, 206, 14),
      Label("Offen:", 7, 29, 50, 1136),
      Owner(1131, "<text>", 60, 29, 153, 10),
      Label("Datum:", 7, 45, 50),
      Edit(1132, 60, 43, 60),
      Label("Notiz:", 7, 61, 50),
      Edit(1133, 60, 59, 153, kField, 39),
      Label("Zahlart:", 7, 77, 50),
      Combo(1135, 60, 75, 90, kOwnerDrawCombo),
      Label("Betrag:", 7, 93, 50),
      Edit(1134, 60, 91, 70, kAmount),
      Button(1, "OK", 109, 105, 50, ControlKind::kDefPushButton),
      Button(2, "Abbrechen", 163, 105, 50),
  };
  // Replaces the height of 122 given above, so this is the value that counts when controls are
  // moved.
  t.cy = 126;
  return t;
}

DialogTemplate ZahlungListPage() {
  DialogTemplate t{169, "Zahlungen", 300, 170, "MS Sans Serif", 8, plat::ui::kDialogChild, {}};
  // The first four buttons stand 3 units apart; the print button follows after 7, set off from the
  // commands that change payments, and ends at 293 like the list.
  t.controls = {
      {ControlKind::kListView, 1023, "", 7, 7, 286, 118, kReport, 0, 0},
      Placeholder(1024, 7, 126, 286, 13),
      Button(1051, "&Neue Zahlung", 7, 147, 54),
      Button(1030, "&Bearbeiten", 64, 147, 54),
      Button(1053, "&Löschen", 121, 147, 54),
      Button(1130, "&Stornieren", 178, 147, 54),
      Button(1129, "&Drucken", 239, 147, 54),
  };
  return t;
}

DialogTemplate MahnungPage() {
  DialogTemplate t{176, "Mahnungen", 300, 170, "MS Sans Serif", 8, plat::ui::kDialogChild, {}};
  t.controls = {
      Label("Mahnstufe:", 7, 9, 80),
      Combo(1162, 90, 7, 110),
      Label("Mahngebühr:", 7, 26, 80),
      Edit(1156, 90, 24, 70, kAmount),
  };
  const char* const names[5] = {"Zahlungserinnerung:", "1.Mahnung:", "2.Mahnung:", "3.Mahnung:", "4.Mahnung:"};
  for (int n = 0; n < 5; ++n) {
    // Level n sits 17 units below the one before, so the labels run from 49 to 117.
    t.controls.push_back(Label(names[n], 7, 49 + n * 17, 80));
    // The date fields get ids 1157 to 1161, one per level. The fee has 1156 and the level list
    // 1162, so a sixth level would collide with the list and needs another id range.
    t.controls.push_back(Edit(1157 + n, 90, 47 + n * 17, 60));
  }
  return t;
}

DialogTemplate Zeitraum() {
  DialogTemplate t{162, "Zeitraum", 180, 86, "MS Sans Serif", 8, 0, {}};
  t.controls = {
      Owner(1000, "<head><b> Zeitraum wählen", 7, 7, 166, 14),
      Owner(1001, "<text>von:", 7, 30, 30, 10),
      Edit(1122, 40, 28, 60),
      Owner(1002, "<text>bis:", 7, 47, 30, 10),
      Edit(1123, 40, 45, 60),
      Button(1, "OK", 69, 65, 50, ControlKind::kDefPushButton),
      Button(2, "Abbrechen", 123, 65, 50),
  };
  return t;
}

// Menus 130, 133 and 163 share these entries, so the output commands keep the same ids and wording
// in each.
std::vector<MenuItem> Ausgabe() {
  return {{"Liste &drucken", 32805, {}}, {"&Html-Datei", 32831, {}}, {"&Textdatei", 32832, {}}, {"&CSV-Datei", 32835, {}}};
}


// Used in the payments menu and in popup 180. The ids have gaps, for example from 32861 to 32866
// and from 32870 to 32995, so code cannot turn an id into a payment type by subtracting the first
// one.
std::vector<MenuItem> Zahlarten() {
  return {{"&Alle Zahlarten", 32858, {}},  {"&Bar", 32860, {}},      {"Ü&berweisungen", 32861, {}},
          {"&Lastschrift", 32866, {}},     {"&EC-Karte", 32867, {}}, {"&Kreditkarte", 32868, {}},
          {"Sch&eck", 32869, {}},          {"&Gutscheine", 32870, {}}, {"&Nachnahme", 32995, {}},
          {"G&utschriften", 32997, {}}};
}

// Status prompts of the views' own commands, with the toolbar label after the line break.
constexpr struct {
  int id;
  const char* text;
} kPrompts[] = {
    {32793, "Neuen Artikel anlegen\nNeu"},
    {32810, "Zeitraum der Liste wählen\nZeitraum"},
    {32872, "Nur Zahlungen einer Zahlart zeigen\nZahlart"},
    {32880, "Gewählte Zahlung stornieren\nStorno"},
    {32894, "Umsätze eines Monats zeigen\nMonat"},
    {32895, "Umsätze eines Jahres zeigen\nJahr"},
};

void AddMenus(plat::ui::Module& m) {
  m.AddMenu({130, {Popup("&Artikel", {{"&Neu", 32793, {}}, {"&Bearbeiten", 32776, {}}, {"&Löschen", 32795, {}}}),
                   Popup("A&usgabe", Ausgabe()), tpl::AnsichtPopup("A&nsicht", {}), tpl::HilfePopup()}});
  // The context menu repeats the commands of the article menu above as a separate list, so a
  // change to one has to be made in the other too.
  m.AddMenu({131, {Popup("", {{"&Neu", 32793, {}}, {"&Bearbeiten", 32776, {}}, {"&Löschen", 32795, {}}})}});
  m.AddMenu({163, {Popup("", Ausgabe())}});
  // 32776 and 32795 mean edit and delete here as in the article menu. The ids are shared between
  // views, so the view that receives the command decides what it acts on.
  m.AddMenu({133, {Popup("&Journal", {{"&Zeitraum wählen...", 32810, {}}, {"Zahlung &bearbeiten", 32776, {}},
                                     {"Zahlung(en) &löschen", 32795, {}}, {"Zahlung &stornieren", 32880, {}}}),
                   Popup("&Ausgabe", Ausgabe()), tpl::AnsichtPopup("&Ansicht", Zahlarten()), tpl::HilfePopup()}});
  m.AddMenu({180, {Popup("", Zahlarten())}});
  // The context menu of a payment leaves out the choice of period, which concerns the whole list.
  m.AddMenu({196, {Popup("", {{"Zahlung &bearbeiten", 32776, {}}, {"Zahlung(en) &löschen", 32795, {}},
                             {"Zahlung &stornieren", 32880, {}}})}});
  m.AddMenu({166, {Popup("&Statistik", {{"&Rechnungsumsatz drucken", 32899, {}}, {"&Zahlungseingänge drucken", 32901, {}},
                                       {"&Artikelumsatz drucken", 32903, {}}}),
                   tpl::AnsichtPopup("&Ansicht", {{"&Monatsansicht", 32894, {}}, {"&Jahresansicht", 32895, {}}}),
                   tpl::HilfePopup()}});
  m.AddMenu({182, {Popup("", {{"&Rechnungsumsatz drucken", 32899, {}}, {"&Zahlungseingänge drucken", 32901, {}},
                             {"&Artikelumsatz drucken", 32903, {}}})}});
}

}  // namespace

void AddListenResources(plat::ui::Module& m) {
  // Each template is built by its function and handed to the module; a new dialog has to be added
  // to this list, or it will not be registered.
  for (DialogTemplate (*make)() : {ArtikelView, ZahlungenView, StatistikView, ArtikelPage, SonderpreisPage, ZahlungEdit,
                                   ZahlungListPage, MahnungPage, Zeitraum})
    m.AddDialog(make());
  AddMenus(m);
  // A 0 separates groups of buttons. 32773 (back) opens each of the three toolbars and 57664
  // (info) closes it. Toolbar and bitmap share an id, so the pictures have to follow the order of
  // the buttons.
  m.AddToolbar({4, 4, 22, 20, {32773, 0, 32793, 32776, 32795, 0, 32826, 0, 57664}});
  m.AddToolbar({133, 133, 22, 20, {32773, 0, 32810, 32872, 0, 32776, 32795, 32880, 0, 32826, 0, 57664}});
  m.AddToolbar({166, 166, 22, 20, {32773, 0, 32894, 32895, 0, 32826, 0, 57664}});
  m.AddBitmap(4, rechnung_art_toolbar_artikel_png());
  m.AddBitmap(133, rechnung_art_toolbar_zahlungen_png());
  m.AddBitmap(166, rechnung_art_toolbar_statistik_png());
  for (const auto& p : kPrompts) m.AddString(p.id, p.text);
  // The statistics template has the number 186 too; the two do not clash, because dialogs and
  // bitmaps are registered separately.
  m.AddBitmap(186, kBalkenPng);
  m.AddString(146, "Artikel");
  m.AddString(170, "Zahlungen");
}
