// Template 199, menus 197, 198 and 163 and toolbar 197 of the customer list;
// templates 200 (list options) and 216 (mass mail).
#include "platform/ui/resources.h"
#include "rechnung_art.h"
#include "views/ressourcen/template_parts.h"
#include "res/string_table.h"
#include "views/kundenliste/liste_dlg.h"

namespace {

using plat::ui::ControlKind;
using plat::ui::DialogTemplate;
using plat::ui::MenuItem;

// Describes the customer list's user interface as data: dialog templates, menus, toolbar and
// command texts. Small builder functions each return one finished resource, and AddListeResources
// hands them all to the module. Code and resources meet only through numbers: CListeDlg finds its
// controls, menus and commands by the ids used here, so an id must be changed on both sides. The
// same command id appears in several menus and on the toolbar, so that every way of calling it
// ends in the same handler. Nothing here keeps state.
constexpr std::uint32_t kTab = plat::ui::kStyleTabStop;

DialogTemplate ListeView() {
  DialogTemplate t{IDD_LISTE, "Kundenliste", 530, 290, "MS Sans Serif", 8, plat::ui::kDialogChild, {}};
  // The large button 7900 frames the others: with a margin of 7 on both sides, 530 leaves 516 for
  // its width. The list ends at 30 + 231 = 261 and the footer starts at 262, so a change of the
  // list's height must move the footer too. OnInitDialog replaces the list and the footer with its
  // own control classes by their ids.
  t.controls = {
      {ControlKind::kOwnerDrawButton, 7900, "", 7, 7, 516, 276, 0, 0, 0},
      {ControlKind::kOwnerDrawButton, 1000, "<head><b> Kundenliste", 15, 15, 500, 12, 0, 0, 0},
      {ControlKind::kListView, IDC_LISTE_LIST, "", 15, 30, 500, 231, tpl::kOwnerReport, 0, 0},
      {ControlKind::kOwnerDrawButton, IDC_LISTE_FOOTER, "", 15, 262, 500, 13, 0, 0, 0},
  };
  return t;
}

plat::ui::ControlTemplate Text(int id, const char* text, int x, int y, int cx) {
  // The "<text>" mark goes before the caller's text, which may bring further markup: "<b>Welche
  // ..." becomes "<text><b>Welche ...". The height is always 10, so a label is meant for one line.
  return {ControlKind::kOwnerDrawButton, id, std::string("<text>") + text, x, y, cx, 10, 0, 0, 0};
}

DialogTemplate ListenOption() {
  DialogTemplate t{IDD_LISTEN_OPTION, "Listenoptionen", 300, 248, "MS Sans Serif", 8, 0, {}};
  // OK must keep the id 1, the result that CListeDlg::Optionen takes as consent. The buttons end
  // at the right margin: 243 + 50 = 293, which is 300 less 7, with a gap of 4 between 239 and 243.
  t.controls = {
      {ControlKind::kOwnerDrawButton, 1000, "<head><b> Listenoptionen einstellen", 7, 7, 286, 14, 0, 0, 0},
      Text(1001, "<b>Welche Kunden sollen angezeigt werden?", 7, 26, 286),
      {ControlKind::kAutoCheckBox, IDC_LO_FILTER, "Nur diese Gruppen anzeigen:", 7, 39, 140, 10, kTab, 0, 0},
      {ControlKind::kCheckListBox, IDC_LO_GRUPPEN, "", 7, 51, 140, 92,
       plat::ui::kStyleVScroll | plat::ui::kStyleBorder | kTab, 0, 0},
      Text(1217, "Nur dieses Land anzeigen:", 155, 39, 138),
      {ControlKind::kComboBox, IDC_LO_LAND, "", 155, 51, 138, 120,
       plat::ui::kComboDropDownList | plat::ui::kComboOwnerDrawFixed | plat::ui::kStyleVScroll | kTab, 0, 0},
      Text(1002, "<b>Welche Kundendaten sollen in der Liste angezeigt werden?", 7, 150, 286),
      Text(1218, "Diese Daten anzeigen:", 7, 163, 140),
      {ControlKind::kCheckListBox, IDC_LO_SPALTEN, "", 7, 175, 286, 46,
       plat::ui::kStyleVScroll | plat::ui::kStyleBorder | kTab, 0, 0},
      {ControlKind::kDefPushButton, 1, "OK", 189, 228, 50, 14, kTab, 0, 0},
      {ControlKind::kPushButton, 2, "Abbrechen", 243, 228, 50, 14, kTab, 0, 0},
  };
  return t;
}

DialogTemplate RundmailDialog() {
  DialogTemplate t{IDD_RUNDMAIL, "Rundmail", 300, 220, "MS Sans Serif", 8, 0, {}};
  // The three closing buttons take their ids from Rundmail::End, so the result of DoModal can go
  // to FinishRundmail without translation. The message field takes the Enter key for new lines,
  // although "Versenden" is the default button.
  t.controls = {
      {ControlKind::kOwnerDrawButton, 1000, "<head><b> Rundmail versenden", 7, 7, 286, 14, 0, 0, 0},
      Text(1006, "Betreff:", 7, 29, 44),
      {ControlKind::kEdit, IDC_RM_BETREFF, "", 54, 27, 239, 12,
       kTab | plat::ui::kStyleBorder | plat::ui::kEditAutoHScroll, 0, 0},
      Text(1004, "Nachricht:", 7, 45, 44),
      {ControlKind::kEdit, IDC_RM_TEXT, "", 7, 57, 286, 114,
       kTab | plat::ui::kStyleBorder | plat::ui::kEditMultiLine | plat::ui::kStyleVScroll | plat::ui::kEditWantReturn, 0,
       0},
      {ControlKind::kComboBox, IDC_RM_ART, "", 7, 177, 110, 60, plat::ui::kComboDropDownList | kTab, 0, 0},
      {ControlKind::kPushButton, IDC_RM_ANREDE, "&Anrede einfügen", 121, 176, 70, 14, kTab, 0, 0},
      {ControlKind::kPushButton, ::Rundmail::kNurSpeichern, "Nur Speichern", 7, 200, 70, 14, kTab, 0, 0},
      {ControlKind::kPushButton, ::Rundmail::kAbbrechen, "Abbrechen", 189, 200, 50, 14, kTab, 0, 0},
      {ControlKind::kDefPushButton, ::Rundmail::kVersenden, "Versenden", 243, 200, 50, 14, kTab, 0, 0},
  };
  return t;
}

MenuItem Export() {
  // The popup itself has the id 0, and only its entries are commands. Their ids are those of the
  // list menu, so OnViewCommand needs no case of its own for the drop-down.
  return {"&Export", 0,
          {{"&Drucken", ID_LISTE_DRUCKEN, {}},
           {"&Html-Datei", ID_LISTE_HTML, {}},
           {"&Textdatei", ID_LISTE_TEXT, {}},
           {"&CSV-Datei", ID_LISTE_CSV, {}}}};
}

plat::ui::MenuResource ListeMenu() {
  // Entries with an empty text and the id 0 divide the groups. "Zurück" has an id that
  // CListeDlg::HasViewCommand does not claim, so the view does not handle it itself.
  MenuItem liste{"&Liste", 0,
                 {{"&Listenoptionen...", ID_LISTE_OPTIONEN, {}},
                  {"Adresse &bearbeiten", ID_LISTE_BEARBEITEN, {}},
                  {"&Kundendaten anzeigen", ID_LISTE_ANZEIGEN, {}},
                  {"&Rundmail versenden", ID_LISTE_RUNDMAIL, {}},
                  {"", 0, {}},
                  {"Liste &drucken", ID_LISTE_DRUCKEN, {}},
                  {"&Html-Datei", ID_LISTE_HTML, {}},
                  {"&Textdatei", ID_LISTE_TEXT, {}},
                  {"&CSV-Datei", ID_LISTE_CSV, {}},
                  {"", 0, {}},
                  {"Zurück", 32773, {}}}};
  return {IDR_LISTE_MENU, {liste}};
}

plat::ui::MenuResource KontextMenu() {
  // A short choice from the list menu for a click in the list. OnInitDialog attaches it by its id,
  // with the view's parent as the second argument.
  MenuItem popup{"Kontext", 0,
                 {{"Adresse &bearbeiten", ID_LISTE_BEARBEITEN, {}},
                  {"&Kundendaten anzeigen", ID_LISTE_ANZEIGEN, {}},
                  {"", 0, {}},
                  {"&Listenoptionen...", ID_LISTE_OPTIONEN, {}}}};
  return {IDR_LISTE_KONTEXT, {popup}};
}

// Each text has a long part and a short part with a newline between them; a new entry needs both.
constexpr strtab::StringEntry kStrings[] = {
    {ID_LISTE_OPTIONEN, "Spalten und Filter der Liste wählen\nOptionen"},
    // 32776 is every view's "Bearbeiten": one prompt that fits them all.
    {ID_LISTE_BEARBEITEN, "Den gewählten Eintrag bearbeiten\nBearbeiten"},
    {ID_LISTE_RUNDMAIL, "Allen gezeigten Kunden eine E-Mail senden\nRundmail"},
    {ID_LISTE_DROPDOWN, "Liste drucken oder exportieren\nExport"},
};

}  // namespace

void AddListeResources(plat::ui::Module& module) {
  module.AddDialog(ListeView());
  module.AddDialog(ListenOption());
  module.AddDialog(RundmailDialog());
  module.AddMenu(ListeMenu());
  module.AddMenu(KontextMenu());
  // Export() gives a single popup, wrapped here as a menu of its own because OnInitDialog ties
  // this id to the drop-down button.
  module.AddMenu({IDR_LISTE_EXPORT, {Export()}});
  // Menu, toolbar and bitmap share the number 197, and the constructor of CListeDlg passes it for
  // both of its resource arguments. A 0 in the list stands between groups of buttons and is no
  // command. The export commands have no buttons of their own and are reached through
  // ID_LISTE_DROPDOWN.
  module.AddToolbar({IDR_LISTE_MENU, IDR_LISTE_MENU, 22, 20,
                     {32773, 0, ID_LISTE_OPTIONEN, ID_LISTE_BEARBEITEN, ID_LISTE_RUNDMAIL, 0, ID_LISTE_DROPDOWN, 0,
                      57664}});
  module.AddBitmap(IDR_LISTE_MENU, rechnung_art_toolbar_kundenliste_png());
  strtab::AddTo(module, kStrings);
}
