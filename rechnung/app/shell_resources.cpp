// The shell's resources, registered into the program's module.
#include "app/shell_resources.h"

#include "platform/ui/app.h"
#include "rechnung_art.h"
#include "res/string_table.h"

namespace {

using plat::ui::ControlKind;
using plat::ui::DialogTemplate;
using plat::ui::MenuItem;

// Describes the shell's dialogs, main menu, shortcuts and texts as plain data and puts them into
// the module it is given. Small functions build the templates and tables, and AddShellResources
// hands them over together with the toolbar and the pictures. Ids tie this data to the code: the
// password dialogs look for control 1204, and message 227 is fetched by its number. They are bare
// numbers here, so a change to an enum elsewhere has to be repeated in the matching row by hand.
constexpr std::uint32_t kTab = plat::ui::kStyleTabStop;

// Dialog 154 is the one kModules names for module 4, which start-up shows first. It has the child
// style because a frame hosts it; the other three templates pass 0 there.
DialogTemplate StartScreen() {
  DialogTemplate t{154, "Hauptmenü", 530, 290, "MS Sans Serif", 8, plat::ui::kDialogChild, {}};
  const std::uint32_t icons =
      plat::ui::kListViewIcon | plat::ui::kListViewOneClick | plat::ui::kListViewSingleSel | plat::ui::kStyleBorder | kTab;
  // Control 7900 encloses the rest: it ends at 7 + 516 = 523 and so leaves a margin of 7 in the
  // width of 530. Control 1165 ends at 16 + 286 = 302 and the list starts at 307, so widening
  // either one means moving the other.
  t.controls = {
      {ControlKind::kOwnerDrawButton, 7900, "", 7, 7, 516, 276, 0, 0, 0},
      {ControlKind::kOwnerDrawButton, -1, "<head><b> Hauptmenü", 307, 15, 209, 12, 0, 0, 0},
      {ControlKind::kListView, 1023, "", 307, 28, 209, 247, icons, 0, 0},
      {ControlKind::kOwnerDrawButton, 1165, "", 16, 15, 286, 261, 0, 0, 0},
  };
  return t;
}

// The labels and the picture share the id -1 and cannot be told apart by id; the entry and the
// buttons have their own. Heading, entry and Abbrechen button all end at 193 (7 + 186, 36 + 157,
// 143 + 50), which leaves 7 of the 200 free.
DialogTemplate PinDialog() {
  DialogTemplate t{193, "Passwortabfrage", 200, 88, "MS Sans Serif", 8, 0, {}};
  t.controls = {
      {ControlKind::kOwnerDrawButton, -1, "<head><b> Passwortabfrage", 7, 7, 186, 12, 0, 0, 0},
      {ControlKind::kPicture, -1, "", 9, 27, 20, 20, 0, 132, 0},
      {ControlKind::kOwnerDrawButton, -1, "<text>Bitte geben Sie Ihr Kennwort ein:", 36, 26, 157, 10, 0, 0, 0},
      {ControlKind::kEdit, 1204, "", 36, 39, 157, 13, plat::ui::kEditPassword | plat::ui::kStyleBorder | kTab, 0, 0},
      {ControlKind::kDefPushButton, 1, "OK", 89, 66, 50, 14, kTab, 0, 0},
      {ControlKind::kPushButton, 2, "Abbrechen", 143, 66, 50, 14, kTab, 0, 0},
  };
  return t;
}

// The first entry has the id 1204 as in the password prompt. That works because control ids need
// to be unique only within their own dialog.
DialogTemplate PasswordEditDialog() {
  DialogTemplate t{194, "Kennwortschutz", 200, 106, "MS Sans Serif", 8, 0, {}};
  // One style value serves both entries, so the masking cannot differ between them.
  const std::uint32_t edit = plat::ui::kEditPassword | plat::ui::kStyleBorder | kTab;
  t.controls = {
      {ControlKind::kOwnerDrawButton, -1, "<head><b> Kennwort festlegen", 7, 7, 186, 12, 0, 0, 0},
      {ControlKind::kOwnerDrawButton, -1, "<text>Bitte geben Sie zweimal Ihr Kennwort ein:", 7, 25, 186, 10, 0, 0, 0},
      {ControlKind::kOwnerDrawButton, -1, "<text>Kennwort:", 7, 42, 55, 10, 0, 0, 0},
      {ControlKind::kEdit, 1204, "", 64, 40, 129, 13, edit, 0, 0},
      {ControlKind::kOwnerDrawButton, -1, "<text>Wiederholung:", 7, 59, 55, 10, 0, 0, 0},
      {ControlKind::kEdit, 1205, "", 64, 57, 129, 13, edit, 0, 0},
      {ControlKind::kDefPushButton, 1, "OK", 89, 84, 50, 14, kTab, 0, 0},
      {ControlKind::kPushButton, 2, "Abbrechen", 143, 84, 50, 14, kTab, 0, 0},
  };
  return t;
}

// CScreenLogoDlg reacts to 1220 and 1224 and exchanges its text with 1222. The path entry scrolls
// sideways, since a full path can be longer than the field; it ends at 57 + 140 = 197, just before
// the button at 201.
DialogTemplate ScreenLogoDialog() {
  DialogTemplate t{202, "Bildschirmlogo", 262, 130, "MS Sans Serif", 8, 0, {}};
  t.controls = {
      {ControlKind::kOwnerDrawButton, -1, "<head><b> Eigenes Bildschirmlogo festlegen", 7, 7, 248, 12, 0, 0, 0},
      {ControlKind::kOwnerDrawButton, -1,
       "<html>Hier können Sie ein eigenes Logo für den Hauptbildschirm festlegen. Das Logo muss als JPG oder "
       "GIF-Datei vorliegen.",
       7, 24, 248, 28, 0, 0, 0},
      {ControlKind::kOwnerDrawButton, -1, "<text>Logodatei:", 7, 62, 48, 10, 0, 0, 0},
      {ControlKind::kEdit, 1222, "", 57, 60, 140, 13, plat::ui::kStyleBorder | plat::ui::kEditAutoHScroll | kTab, 0, 0},
      {ControlKind::kPushButton, 1220, "&Auswahl...", 201, 59, 54, 14, kTab, 0, 0},
      {ControlKind::kPushButton, 1224, "&Standard-Logo verwenden", 7, 84, 110, 14, kTab, 0, 0},
      {ControlKind::kDefPushButton, 1, "OK", 151, 108, 50, 14, kTab, 0, 0},
      {ControlKind::kPushButton, 2, "Abbrechen", 205, 108, 50, 14, kTab, 0, 0},
  };
  return t;
}

// An empty text with id 0 makes the separator. The top-level menus also have id 0, but they carry
// a text and children.
MenuItem Separator() { return {"", 0, {}}; }

// The top-level entries only open their children, so they have no command id; the entries below
// carry the command to send. The status prompt of a command is the string with the same id: 32772
// belongs to "Adressen" here and to "Kundenadressen anzeigen und bearbeiten" in kStrings. A new
// command therefore needs its prompt there as well.
plat::ui::MenuResource MainMenu() {
  MenuItem programm{"&Programm", 0,
                    {{"&Adressen", 32772, {}},
                     {"A&rtikel", 32792, {}},
                     {"&Journal", 32808, {}},
                     {"&Zahlungen", 32843, {}},
                     {"&Mahnungen", 32847, {}},
                     {"&Statistik", 32891, {}},
                     {"&Lastschrifteinzug", 32905, {}},
                     {"K&undenliste", 32980, {}},
                     Separator(),
                     {"&Einstellungen", 32784, {}},
                     {"Daten &wiederherstellen", 32978, {}},
                     {"Daten si&chern", 32976, {}},
                     Separator(),
                     {"A&bschliessen", 32924, {}},
                     Separator(),
                     {"&Beenden", 57665, {}}}};
  MenuItem ansicht{"&Ansicht", 0,
                   {{"&Symbolleiste", 59392, {}}, {"Status&leiste", 59393, {}}, Separator(),
                    {"&Bildschirmlogo...", 32985, {}}}};
  MenuItem hilfe{"&Hilfe", 0, {{"&Handbuch", 32921, {}}}};
  return {128, {programm, ansicht, hilfe}};
}

// Rows are key, modifiers and command, and several keys may share a command: Left and Page Up both
// give 32779, Ctrl+C and Ctrl+Insert both give 0xE122. F6 appears twice and is told apart by Shift
// alone. PreTranslateMessage uses this table only while the address view is in the active window,
// so the keys have no effect in other modules.
std::vector<plat::ui::Accelerator> AddressAccelerators() {
  using namespace plat::ui;
  // With this base f + 5 equals kKeyF1 + 4, which is F5 because the function keys have consecutive
  // codes.
  const int f = kKeyF1 - 1;  // F1 + n - 1 is Fn
  return {
      {f + 5, 0, 32774},          {f + 2, 0, 32787},          {f + 7, 0, 32887},
      {kKeyLeft, 0, 32779},       {kKeyPageUp, 0, 32779},     {kKeyRight, 0, 32780},
      {kKeyPageDown, 0, 32780},   {f + 6, 0, 0xE650},         {f + 6, kModShift, 0xE651},
      {'C', kModCtrl, 0xE122},    {kKeyInsert, kModCtrl, 0xE122}, {'X', kModCtrl, 0xE123},
      {kKeyDelete, kModShift, 0xE123}, {'V', kModCtrl, 0xE125}, {kKeyInsert, kModShift, 0xE125},
      {'Z', kModCtrl, 0xE12B},    {kKeyBack, kModAlt, 0xE12B}, {'N', kModCtrl, 0xE100},
  };
}

// Titles of the modules have the id 2048 + number, so 2052 is the title of module 4 and a new
// module continues at 2060. The long texts are markup for the rich-text message box. Where one
// contains "%s", as 239 and 242 do, ShellText fills in its argument, and only at the first place,
// so a text can take one value at most.
constexpr strtab::StringEntry kStrings[] = {
    {101, "118"},
    {102, "8"},
    {128, "Rechnungsprogramm"},
    {197, "Grundeinstellung"},
    {2049, "Kunden"},
    {2050, "Artikel"},
    {2051, "Rechnungsjournal"},
    {2052, "Hauptmenü"},
    {2053, "Zahlungsprotokoll"},
    {2054, "Mahnung-Manager"},
    {2055, "Statistik"},
    {2056, "Lastschrifteinzug"},
    {2057, "Administration"},
    {2058, "Lieferungen"},
    {2059, "Kundenliste"},
    {227, "<strong>Kennwort falsch</strong><br>Das eingegebene Kennwort ist nicht korrekt."},
    {228, "<strong>Kennwörter stimmen nicht überein.</strong><br>Die eingegebenen Kennwörter stimmen nicht überein. "
          "Bitte wiederholen Sie die Eingabe, geben Sie zweimal Ihr neues Kennwort ein."},
    {238, "<strong>Fehler beim Sichern</strong><br>Beim Sichern der Daten ist ein Fehler aufgetreten. Bitte prüfen "
          "Sie, ob der Zielordner ggf. schreibgeschützt ist, oder wählen Sie einen anderen Zielordner."},
    {239, "<strong>Daten gesichert</strong><br>Die Daten wurden erfolgreich gesichert.<br>%s"},
    {240, "<strong>Daten wurden erfolgreich restauriert</strong><br>Die Daten wurden erfolgreich restauriert. Das "
          "Programm wird nun beendet. Bitte starten Sie das Programm dann wieder neu."},
    {241, "<strong>Fehler beim Wiederherstellen</strong><br>Beim Wiederherstellen der Daten ist ein Fehler "
          "aufgetreten, eventuell ist die Sicherungsdatei beschädigt. Vorgang wurde angebrochen."},
    {242, "<strong>Daten wiederherstellen</strong><br>Achtung, wenn Sie die Daten wiederherstellen, werden alle "
          "aktuellen Daten im Programm unwiederruflich überschrieben. Wollen Sie die Daten vom %s jetzt "
          "wiederherstellen?"},
    {243, "<strong>Keine Sicherungsdatei</strong><br>Die ausgewählte Datei ist keine Datensicherung vom "
          "Rechnungsprogramm."},
    {244, "<strong>Keine Sicherungsdatei</strong><br>Die ausgewählte Datei ist keine Datensicherungs-Datei."},
    {250, "<strong>Programm beenden und neu starten</strong><br>Die Änderungen werden erst beim nächsten Start des "
          "Programms sichtbar. Bitte beenden Sie jetzt das Rechnungsprogramm und starten Sie es dann erneut."},
    {287, "<strong>MwSt.-Satz umstellen?</strong><br>Ab dem 1. Jan. 2007 müssen die MwSt-Sätze in Deutschland "
          "geändert werden. Bitte denken Sie daran den neuen MwSt.-Satz in den Grundeinstellungen einzugeben. Ihre "
          "alten Rechnungen werden dadurch nicht verändert."},
    // Status prompts of the commands, with the toolbar label after the line break.
    {32772, "Kundenadressen anzeigen und bearbeiten\nKunden"},
    {32792, "Artikel anzeigen und bearbeiten\nArtikel"},
    {32808, "Rechnungsjournal anzeigen\nJournal"},
    {32843, "Zahlungsprotokoll anzeigen\nZahlungen"},
    {32847, "Fällige Mahnungen anzeigen\nMahnungen"},
    {32891, "Umsatzstatistik anzeigen\nStatistik"},
    {32905, "Lastschriften einziehen\nLastschrift"},
    {32980, "Kundenliste anzeigen\nKundenliste"},
    {32784, "Grundeinstellungen des Programms bearbeiten\nEinstellungen"},
    {32976, "Alle Daten in eine Sicherungsdatei schreiben\nSichern"},
    {32978, "Daten aus einer Sicherungsdatei wiederherstellen\nWiederherstellen"},
    {32924, "Programm abschliessen, bis das Kennwort eingegeben wird\nAbschliessen"},
    {32921, "Das Handbuch öffnen\nHandbuch"},
    {32985, "Eigenes Logo für den Hauptbildschirm festlegen\nLogo"},
    {57665, "Programm beenden\nBeenden"},
};

}  // namespace

// Ids count separately for each kind of resource: 128 is at once a menu, a shortcut table, a
// toolbar, a bitmap, an icon and a string. The shortcut table must stay at 128, because
// PreTranslateMessage asks for that number, and the main window loads icon 128.
void AddShellResources(plat::ui::Module& m) {
  m.AddDialog(StartScreen());
  m.AddDialog(PinDialog());
  m.AddDialog(PasswordEditDialog());
  m.AddDialog(ScreenLogoDialog());
  m.AddMenu(MainMenu());
  m.AddAccelerators(128, AddressAccelerators());
  // The buttons are lock, settings and manual, with the same command ids as in the menu, so they
  // lead to the same handlers and prompts; the 0 between them is no command.
  m.AddToolbar({128, 128, 22, 20, {32924, 0, 32784, 32921}});
  strtab::AddTo(m, kStrings);
  m.AddBitmap(128, rechnung_art_toolbar_main_png());
  m.AddBitmap(130, rechnung_art_check_boxes_png());
  // The key picture is registered twice under 132, here as a bitmap and below as an icon; the
  // password prompt's picture control refers to that number.
  m.AddBitmap(132, rechnung_art_key_icon_png());
  m.AddBitmap(175, rechnung_art_start_icons_png());
  m.AddBitmap(178, rechnung_art_logo_png());
  m.AddIcon(128, rechnung_art_program_icon_png());
  m.AddIcon(132, rechnung_art_key_icon_png());
  // Start-up stores this id in g_idcHandCursor, as it stores bitmap 130 in g_idbChecked, so both
  // numbers have to change together with it.
  m.AddCursor(131, {rechnung_art_hand_cursor_png(), {12, 1}});
}
