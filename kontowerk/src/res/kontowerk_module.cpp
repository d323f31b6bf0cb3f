// The banking library's resource module: the templates of the account manager,
// the account data, PIN, TAN, message, statement and period dialogs, the image
// strip of the account list and the string table.
#include "res/kontowerk_module.h"

#include "kontowerk_art.h"
#include "res/kontowerk_strings.h"

namespace {

using plat::ui::ControlKind;
using plat::ui::ControlTemplate;
using plat::ui::DialogTemplate;
namespace pui = plat::ui;

// Builds the module in memory from C++ tables instead of a compiled resource script. Small helpers
// turn positions and texts into control templates, one function per dialog lists them, and Build
// adds the dialogs, the bitmap and the strings to a module. KontowerkModule keeps the single
// instance, and KontowerkString reads its texts from there. Control ids are the link to the dialog
// classes, so an id changed here must still match the commands handled there.
constexpr std::uint32_t kTab = pui::kStyleTabStop;

// Shifted down by 2 so that label and edit field of one line can be given the same y: with y 22
// the label covers 24 to 34 and the field, 12 high, 22 to 34. The id -1 marks a control that is
// not looked up.
ControlTemplate Label(const char* text, int x, int y, int cx = 70) {
  return {ControlKind::kStaticText, -1, text, x, y + 2, cx, 10, 0, 0, 0};
}
// The caption starts with a tag such as <head>, <html> or <text>. There is no tab stop, so the
// keyboard passes these controls by.
ControlTemplate Own(int id, const std::string& caption, int x, int y, int cx, int cy) {
  return {ControlKind::kOwnerDrawButton, id, caption, x, y, cx, cy, 0, 0, 0};
}
// The limit is the longest input the field takes; style adds to the tab stop and the sideways
// scrolling, for example digits only or password.
ControlTemplate Edit(int id, int x, int y, int cx, int limit, std::uint32_t style = 0) {
  return {ControlKind::kEdit, id, "", x, y, cx, 12, kTab | pui::kEditAutoHScroll | style, 0, limit};
}
// All buttons are 14 high. With def set it becomes the default button, the one Enter presses.
ControlTemplate Button(int id, const char* text, int x, int y, int cx, bool def = false) {
  return {def ? ControlKind::kDefPushButton : ControlKind::kPushButton, id, text, x, y, cx, 14, kTab, 0, 0};
}

// The list ends at 7 + 404 = 411, and the three notes below, 132 wide with gaps of 4, end there
// too. The buttons stand in a column from 419 to 497, which leaves the margin of 7. The list has
// no columns yet; OnInitDialog adds them. The caption of the refresh button is replaced at run
// time by RefreshCaption.
DialogTemplate Konten() {
  DialogTemplate t{IDD_KONTEN, "Kontenübersicht", 504, 244, "MS Sans Serif", 8, 0, {}};
  t.controls = {
      Own(IDC_KONTEN_HEAD, "<head><b> Hbci-Banking   Kontenübersicht", 0, 0, 504, 18),
      {ControlKind::kListView, IDC_KONTEN_LIST, "", 7, 24, 404, 142,
       kTab | pui::kStyleBorder | pui::kListViewSingleSel | pui::kListViewShowSelAlways, 0, 0},
      Button(IDC_KONTO_NEU, "&Neues Konto", 419, 24, 78),
      Button(IDC_KONTO_AENDERN, "Ä&ndern", 419, 42, 78),
      Button(IDC_KONTO_LOESCHEN, "&Löschen", 419, 60, 78),
      Button(IDC_KONTO_SYNC, "Syn&chronisieren", 419, 84, 78),
      Button(IDC_KONTO_UMSAETZE, "&Umsätze...", 419, 102, 78),
      Button(IDC_ALLE_AKTUALISIEREN, "&Alle aktualisieren", 419, 126, 78),
      Own(IDC_KONTEN_NOTE_SYNC,
          "<html><strong>Synchronisieren</strong><br>Ein neues Konto wird einmal mit der Bank abgeglichen, bevor "
          "es für das Onlinebanking genutzt werden kann.",
          7, 172, 132, 64),
      Own(IDC_KONTEN_NOTE_UMSATZ,
          "<html><strong>Umsätze</strong><br>Zeigt die gespeicherten Kontoumsätze des gewählten Kontos für einen "
          "Zeitraum an.",
          143, 172, 132, 64),
      Own(IDC_KONTEN_NOTE_ALLE,
          "<html><strong>Alle aktualisieren</strong><br>Holt Saldo und neue Umsätze aller Konten, die online "
          "aktualisiert werden.",
          279, 172, 132, 64),
      Button(1, "&Schliessen", 419, 222, 78, true),
  };
  return t;
}

// The limits for name (39), holder (27), bank code (8), account number (10), bank (39), both user
// ids (30) and PIN (6) equal the cuts in CKonto::Edit. Raise one here alone and the extra
// characters are lost on OK. Input lines are 16 apart, so a new one means moving all controls
// below it and the dialog height of 288.
DialogTemplate KontoEdit() {
  DialogTemplate t{IDD_KONTO_EDIT, "Kontodaten", 320, 288, "MS Sans Serif", 8, 0, {}};
  t.controls = {
      Own(-1, "<head><b> Kontodaten", 0, 0, 320, 16),
      Label("Bezeichnung:", 7, 22), Edit(IDC_EDIT_NAME, 82, 22, 150, 39),
      Own(-1, "<html>Frei wählbare Bezeichnung z.B. \"Geschäftskonto\".", 82, 36, 160, 24),
      Label("Kontoinhaber:", 7, 60), Edit(IDC_EDIT_INHABER, 82, 60, 150, 27),
      Label("Bankleitzahl:", 7, 76), Edit(IDC_EDIT_BLZ, 82, 76, 60, 8, pui::kEditDigits),
      Label("Kontonummer:", 7, 92), Edit(IDC_EDIT_KONTONUMMER, 82, 92, 80, 10, pui::kEditDigits),
      Label("Name der Bank:", 7, 108), Edit(IDC_EDIT_BANK, 82, 108, 150, 39),
      Label("Auszüge ab:", 7, 124), Edit(IDC_EDIT_AUSZUEGE_AB, 82, 124, 60, 10),
      {ControlKind::kAutoCheckBox, IDC_EDIT_ONLINE, "Konto online aktualisieren", 82, 142, 150, 10, kTab, 0, 0},
      Own(-1, "<head><b> Hbci-Daten:", 0, 160, 320, 16),
      Label("Benutzerkennung:", 7, 182), Edit(IDC_EDIT_BENUTZER, 82, 182, 150, 30),
      Label("Kunden-ID:", 7, 198), Edit(IDC_EDIT_KUNDEN_ID, 82, 198, 150, 30),
      Label("PIN:", 7, 214), Edit(IDC_EDIT_PIN, 82, 214, 60, 6, pui::kEditPassword),
      Label("Internetadresse:", 7, 230), Edit(IDC_EDIT_URL, 82, 230, 231, 499),
      Own(-1,
          "<html>Die Benutzerkennung und Kunden-ID entspricht oft der Kontonummer, bitte erkundigen Sie sich "
          "ansonsten bei Ihrer Bank.",
          7, 248, 306, 24),
      Button(1, "OK", 246, 22, 67, true),
      Button(2, "Abbrechen", 246, 40, 67),
  };
  return t;
}

// The four <text> controls are empty and have ids, so that the account's data can be put in at run
// time. Their y is given 2 lower than the label's, as Own does not add the shift that Label does:
// 46 beside 44. The buttons are centred, with 56 free on either side of the 230.
DialogTemplate Pin() {
  DialogTemplate t{IDD_PIN, "Pineingabe", 230, 148, "MS Sans Serif", 8, 0, {}};
  t.controls = {
      Own(-1, "<head><b>Pin eingeben", 0, 0, 230, 16),
      Own(-1, "<html>Bitte geben Sie den 5-stelligen Pin für das folgende Konto ein.", 7, 20, 216, 20),
      Label("Konto:", 7, 44), Own(IDC_PIN_NAME, "<text>", 72, 46, 151, 10),
      Label("Bank:", 7, 56), Own(IDC_PIN_BANK, "<text>", 72, 58, 151, 10),
      Label("Bankleitzahl:", 7, 68), Own(IDC_PIN_BLZ, "<text>", 72, 70, 151, 10),
      Label("Kontonummer:", 7, 80), Own(IDC_PIN_KONTONUMMER, "<text>", 72, 82, 151, 10),
      Label("PIN:", 7, 100), Edit(IDC_PIN_EDIT, 72, 100, 60, 6, pui::kEditPassword),
      Button(1, "OK", 56, 126, 55, true),
      Button(2, "Abbrechen", 119, 126, 55),
  };
  return t;
}

// The input takes up to 6 characters, digits only, and is not masked, unlike the PIN field. The
// account lines are 12 apart, and the second button ends at 198 + 55 = 253, 7 short of the width.
DialogTemplate Tan() {
  DialogTemplate t{IDD_TAN, "HBCI 2.2+", 260, 176, "MS Sans Serif", 8, 0, {}};
  t.controls = {
      Own(IDC_TAN_NOTE, "<html>", 7, 7, 246, 64),
      Label("BLZ:", 7, 76, 40), Own(IDC_TAN_BLZ, "<text>", 50, 78, 203, 10),
      Label("KTO:", 7, 88, 40), Own(IDC_TAN_KONTO, "<text>", 50, 90, 203, 10),
      Label("Inh.:", 7, 100, 40), Own(IDC_TAN_INHABER, "<text>", 50, 102, 203, 10),
      Label("Gesamt:", 7, 112, 40), Own(IDC_TAN_GESAMT, "<text>", 50, 114, 203, 10),
      Label("TAN:", 7, 132, 40), Edit(IDC_TAN_EDIT, 50, 132, 60, 6, pui::kEditDigits),
      Button(1, "OK", 136, 154, 55, true),
      Button(2, "Abbrechen", 198, 154, 55),
  };
  return t;
}

// The text control starts with a bare tag and is filled at run time. It is 112 high and ends at
// 119, 9 above the buttons, so a taller text area needs a taller dialog.
DialogTemplate Meldung() {
  DialogTemplate t{IDD_MELDUNG, "Meldung", 270, 150, "MS Sans Serif", 8, 0, {}};
  t.controls = {
      Own(IDC_MELDUNG_TEXT, "<html>", 7, 7, 256, 112),
      Button(IDC_MELDUNG_PROTOKOLL, "Protokoll anzeigen", 7, 128, 84),
      Button(1, "OK", 206, 128, 57, true),
  };
  return t;
}

// Unlike the account list, this one is owner-drawn: its rows are painted by code, so item texts
// alone show nothing. It also takes a single selection and keeps it visible without the focus.
DialogTemplate Umsatz() {
  DialogTemplate t{IDD_UMSATZ, "Kontoumsätze", 380, 262, "MS Sans Serif", 8, 0, {}};
  t.controls = {
      Own(-1, "<head><b>Kontoumsätze", 0, 0, 380, 16),
      Own(IDC_UMSATZ_HEADER, "<html>", 7, 20, 366, 24),
      {ControlKind::kListView, IDC_UMSATZ_LIST, "", 7, 48, 366, 184,
       kTab | pui::kStyleBorder | pui::kListViewSingleSel | pui::kListViewShowSelAlways | pui::kListViewOwnerDraw, 0,
       0},
      Button(IDC_UMSATZ_ZEITRAUM, "Zeitraum wählen...", 7, 240, 84),
      Button(IDC_UMSATZ_DRUCKEN, "&Drucken", 240, 240, 60),
      Button(1, "&Schliessen", 308, 240, 65, true),
  };
  return t;
}

// Both fields take 10 characters, enough for a date with a four-digit year and two separators. The
// digits style is left out, since it would refuse the separators.
DialogTemplate Zeitraum() {
  DialogTemplate t{IDD_ZEITRAUM, "Zeitraum", 184, 100, "MS Sans Serif", 8, 0, {}};
  t.controls = {
      Own(-1, "<head><b> Zeitraum einstellen", 0, 0, 184, 16),
      Label("Beginn:", 7, 26, 50), Edit(IDC_ZEITRAUM_BEGINN, 60, 26, 60, 10),
      Label("Ende:", 7, 44, 50), Edit(IDC_ZEITRAUM_ENDE, 60, 44, 60, 10),
      Button(1, "OK", 34, 78, 55, true),
      Button(2, "Abbrechen", 96, 78, 55),
  };
  return t;
}

pui::Module Build() {
  pui::Module m("kontowerk");
  // A new dialog must be added to this list, or its template is built nowhere. The elements of an
  // initializer list are const, so t is a copy, and that copy is what gets moved into the module.
  for (DialogTemplate t : {Konten(), KontoEdit(), Pin(), Tan(), Meldung(), Umsatz(), Zeitraum()})
    m.AddDialog(std::move(t));
  m.AddBitmap(IDB_KONTEN_IMAGES, kontowerk_art_konten_images_png());
  AddKontowerkStrings(m);
  return m;
}

}  // namespace

const plat::ui::Module& KontowerkModule() {
  // Built at the first call and kept until the program ends, so references stay valid. The
  // language lets one thread build it while others wait, which matters because the refresh worker
  // loads strings too. Build must not call KontowerkString, as that would enter this
  // initialisation again.
  static const plat::ui::Module module = Build();
  return module;
}

std::string KontowerkString(int id) { return KontowerkModule().LoadString(id); }

// Replaces the first placeholder and does not scan the inserted value, so a %s inside value stays
// as text. The value goes in as it is: EndMessage escapes the labels itself and joins them with
// <br> before passing them. A text without placeholder comes back unchanged.
std::string KontowerkString(int id, const std::string& value) {
  std::string text = KontowerkString(id);
  const std::size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, value);
  return text;
}
