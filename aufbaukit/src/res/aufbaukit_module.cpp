// The installer's resource module: dialog templates in dialog units, strings
// and the embedded pictures.
#include "res/aufbaukit_module.h"

#include "aufbaukit_art.h"
#include "install/setup_texts.h"
#include "platform/msgbox_flags.h"

namespace {

namespace pui = plat::ui;
using pui::ControlKind;
namespace t = setup_text;

// Puts together one resource module in memory: Build lets the four Add functions enter dialogs and
// strings, then adds the pictures, and AufbaukitModule hands the result out. The tables are
// written through C and Page, which fill the template structures by position. Code that opens a
// dialog must use the same ids as the tables here, and a control number has a meaning only within
// its own dialog.
constexpr std::uint32_t kTab = pui::kStyleTabStop;

// The 0 in ninth place is the picture's resource id, so a control with a picture has to be written
// out in full, as in the About box. limit is the longest text an edit field takes.
pui::ControlTemplate C(ControlKind kind, int id, std::string caption, int x, int y, int cx, int cy,
                       std::uint32_t style = 0, int limit = 0) {
  return {kind, id, std::move(caption), x, y, cx, cy, style, 0, limit};
}

// Each page is a child dialog, made to sit inside a parent window. The default size is the
// wizard's; the builder's pages pass 320 x 150. Dialog units scale with the font, so another font
// would resize the controls.
pui::DialogTemplate Page(int id, std::string caption, std::vector<pui::ControlTemplate> controls, int cx = 330,
                         int cy = 150) {
  return {id, std::move(caption), cx, cy, "MS Sans Serif", 8, pui::kDialogChild, std::move(controls)};
}

void AddWizardPages(pui::Module& m) {
  // The terms box is read-only and has no tab stop, so Tab goes to the check box alone; the scroll
  // bar makes terms longer than the 104 units readable.
  m.AddDialog(Page(IDD_SETUPPAGE0, "Lizenzbedingungen",
                   {C(ControlKind::kStaticText, IDC_TEXT2, "", 7, 4, 316, 12),
                    C(ControlKind::kEdit, IDC_FIELD2, "", 7, 18, 316, 104,
                      pui::kEditMultiLine | pui::kEditReadOnly | pui::kStyleVScroll | pui::kStyleBorder),
                    C(ControlKind::kAutoCheckBox, IDC_FIELD3, t::kAccept, 7, 128, 316, 12, kTab)}));
  // IDC_LIST is an edit field here and IDC_FIELD3 a progress bar. The note, the text IDC_FIELD2
  // and the bar start hidden and have to be shown by code. A limit of 199 leaves one byte for the
  // ending zero in a 200-byte path.
  m.AddDialog(Page(IDD_SETUPPAGE1, "Installationsordner",
                   {C(ControlKind::kStaticText, IDC_TEXT1, "Das Programm wird in den folgenden Ordner installiert:",
                      7, 6, 316, 10),
                    C(ControlKind::kStaticText, IDC_TEXT2,
                      "Um das Programm in einen anderen Ordner zu installieren, geben Sie diesen hier ein.", 7, 18,
                      316, 10),
                    C(ControlKind::kEdit, IDC_LIST, "", 7, 34, 316, 13, kTab | pui::kStyleBorder | pui::kEditAutoHScroll,
                      199),
                    C(ControlKind::kStaticText, IDC_NOTE, t::kAlreadyInstalled, 7, 54, 316, 40, pui::kStyleHidden),
                    C(ControlKind::kStaticText, IDC_HINT, "Klicken Sie auf \"Weiter\", um die Dateien zu kopieren.", 7,
                      100, 316, 10),
                    C(ControlKind::kStaticText, IDC_FIELD2, "", 7, 114, 316, 10, pui::kStyleHidden),
                    C(ControlKind::kProgress, IDC_FIELD3, "", 7, 128, 316, 12, pui::kStyleHidden | pui::kProgressSmooth)}));
  m.AddDialog(Page(IDD_SETUPPAGE3, "Installation abgeschlossen",
                   {C(ControlKind::kStaticText, IDC_TEXT2, "", 7, 6, 316, 90),
                    C(ControlKind::kAutoCheckBox, IDC_AUTOSTART, t::kAutostartBox, 7, 110, 316, 12,
                      kTab | pui::kStyleHidden)}));
}

// These dialogs pass style 0 instead of kDialogChild, so unlike the pages they stand as windows of
// their own.
void AddCreatorDialogs(pui::Module& m) {
  m.AddDialog({IDD_ABOUTBOX, t::kAboutCaption, 170, 62, "MS Sans Serif", 8, 0,
               {{ControlKind::kPicture, -1, "", 11, 14, 21, 20, 0, IDR_MAINFRAME, 0},
                C(ControlKind::kStaticText, -1, t::kAboutVersion, 40, 18, 119, 8),
                C(ControlKind::kDefPushButton, plat::kIdOk, "OK", 113, 41, 50, 14, kTab)}});
  // Buttons 1001 to 1004 share their numbers with IDC_TEXT1 to IDC_FIELD2, which name other
  // controls elsewhere. "Erstellen" is the default button, the one Enter presses in Windows
  // dialogs.
  m.AddDialog({IDD_SETUPCREATOR, t::kCreatorCaption, 340, 180, "MS Sans Serif", 8, 0,
               {C(ControlKind::kListView, IDC_LIST, "", 7, 7, 270, 166, kTab | pui::kListViewSingleSel | pui::kStyleBorder),
                C(ControlKind::kPushButton, 1001, "&Neu", 283, 7, 50, 14, kTab),
                C(ControlKind::kPushButton, 1002, "&Bearbeiten", 283, 25, 50, 14, kTab),
                C(ControlKind::kPushButton, 1003, "&Löschen", 283, 43, 50, 14, kTab),
                C(ControlKind::kDefPushButton, 1004, "&Erstellen", 283, 67, 50, 14, kTab),
                C(ControlKind::kPushButton, plat::kIdCancel, "&Schliessen", 283, 159, 50, 14, kTab)}});
  m.AddDialog({IDD_NAME, "Bezeichnung ändern", 200, 60, "MS Sans Serif", 8, 0,
               {C(ControlKind::kStaticText, -1, "Neue Bezeichnung eingeben:", 7, 7, 186, 10),
                C(ControlKind::kEdit, IDC_FIELD, "", 7, 19, 186, 13, kTab | pui::kStyleBorder, 39),
                C(ControlKind::kDefPushButton, plat::kIdOk, "OK", 89, 39, 50, 14, kTab),
                C(ControlKind::kPushButton, plat::kIdCancel, "Abbrechen", 143, 39, 50, 14, kTab)}});
  // Both check boxes have a third, undetermined state, so a reader has to tell three values apart.
  // The combo box's 120 units include its opened list, as usual in Windows.
  m.AddDialog({IDD_EDITFILE, "Datei/Ordner ändern", 260, 100, "MS Sans Serif", 8, 0,
               {C(ControlKind::kStaticText, -1, "Dateiname:", 7, 9, 60, 10),
                C(ControlKind::kEdit, IDC_FIELD, "", 70, 7, 183, 13, kTab | pui::kStyleBorder | pui::kEditAutoHScroll, 199),
                C(ControlKind::kStaticText, -1, "Zielverzeichnis:", 7, 27, 60, 10),
                C(ControlKind::kComboBox, IDC_COMBO, "", 70, 25, 183, 120, kTab | pui::kComboDropDownList),
                C(ControlKind::kAutoThreeState, IDC_CHECK1, "Überschreiben", 70, 44, 183, 12, kTab),
                C(ControlKind::kAutoThreeState, IDC_CHECK2, "Nur falls keine neuere Datei vorhanden", 70, 58, 183, 12, kTab),
                C(ControlKind::kDefPushButton, plat::kIdOk, "OK", 149, 79, 50, 14, kTab),
                C(ControlKind::kPushButton, plat::kIdCancel, "Abbrechen", 203, 79, 50, 14, kTab)}});
}

// The path fields take 199 characters, one less than the 200 bytes stored for them. Raising a
// limit without widening the record would let in text that the stored form cannot hold.
void AddInfoPages(pui::Module& m) {
  m.AddDialog(Page(IDD_INFOPAGE0, "SetupInfo",
                   {C(ControlKind::kStaticText, -1, "Programmname:", 7, 9, 85, 10),
                    C(ControlKind::kEdit, IDC_FIELD, "", 95, 7, 218, 13, kTab | pui::kStyleBorder, 39),
                    C(ControlKind::kStaticText, -1, "Quellcodeverzeichnis:", 7, 27, 85, 10),
                    C(ControlKind::kEdit, IDC_FIELD2, "", 95, 25, 218, 13, kTab | pui::kStyleBorder | pui::kEditAutoHScroll, 199),
                    C(ControlKind::kStaticText, -1, "Installationsverzeichnis:", 7, 45, 85, 10),
                    C(ControlKind::kEdit, IDC_FIELD3, "", 95, 43, 218, 13, kTab | pui::kStyleBorder | pui::kEditAutoHScroll, 199),
                    C(ControlKind::kStaticText, -1, "Unterverzeichnisse:", 7, 63, 85, 10),
                    C(ControlKind::kListBox, IDC_LIST, "", 95, 61, 160, 80,
                      kTab | pui::kStyleBorder | pui::kStyleVScroll | pui::kListOwnerDrawFixed),
                    C(ControlKind::kPushButton, IDC_TEXT2, "&Bearbeiten", 263, 61, 50, 14, kTab),
                    C(ControlKind::kPushButton, IDC_BUTTON6, "&Löschen", 263, 79, 50, 14, kTab)},
                   320, 150));
  // Without kListViewSingleSel several entries can be marked at once, unlike in the creator's
  // list, and kListViewShowSelAlways keeps the marks visible while a button has the focus.
  m.AddDialog(Page(IDD_INFOPAGE1, "Dateien",
                   {C(ControlKind::kListView, IDC_LIST, "", 7, 7, 306, 116, kTab | pui::kStyleBorder | pui::kListViewShowSelAlways),
                    C(ControlKind::kPushButton, 1001, "&Dateien...", 7, 129, 54, 14, kTab),
                    C(ControlKind::kPushButton, 1004, "&Ordner...", 65, 129, 54, 14, kTab),
                    C(ControlKind::kPushButton, 1005, "Main", 123, 129, 54, 14, kTab),
                    C(ControlKind::kPushButton, 1002, "&Bearbeiten", 201, 129, 54, 14, kTab),
                    C(ControlKind::kPushButton, 1003, "&Löschen", 259, 129, 54, 14, kTab)},
                   320, 150));
  // The ending takes 4 characters, so ".txt" fits and ".jpeg" does not; with the zero that makes
  // the 5 stored bytes. The ZIP name stops at 8 characters although its slot has 10 bytes.
  m.AddDialog(Page(IDD_INFOPAGE2, "Optionen",
                   {C(ControlKind::kOwnerDrawButton, IDC_PREVIEW, "", 7, 7, 306, 40),
                    C(ControlKind::kStaticText, -1, "Image (500x60):", 7, 55, 70, 10),
                    C(ControlKind::kEdit, IDC_BILD, "", 80, 53, 175, 13, kTab | pui::kStyleBorder | pui::kEditAutoHScroll, 199),
                    C(ControlKind::kPushButton, IDC_BROWSE, "&Durchsuchen", 259, 53, 54, 14, kTab),
                    C(ControlKind::kStaticText, -1, "ZIP-Name:", 7, 73, 70, 10),
                    C(ControlKind::kEdit, IDC_ZIPNAME, "", 80, 71, 60, 13, kTab | pui::kStyleBorder, 8),
                    C(ControlKind::kAutoCheckBox, IDC_AUTOSTART, "in Autostart eintragen", 7, 91, 150, 12, kTab),
                    C(ControlKind::kAutoCheckBox, IDC_REGISTER, "Dateiendung registrieren", 7, 107, 110, 12, kTab),
                    C(ControlKind::kStaticText, -1, "Endung (z.B. \".txt\"):", 125, 109, 75, 10),
                    C(ControlKind::kEdit, IDC_ENDUNG, "", 203, 107, 40, 13, kTab | pui::kStyleBorder, 4),
                    C(ControlKind::kStaticText, -1, "DLL registrieren", 7, 127, 70, 10),
                    C(ControlKind::kEdit, IDC_DLL, "", 80, 125, 175, 13, kTab | pui::kStyleBorder, 39)},
                   320, 150));
}

void AddStrings(pui::Module& m) {
  // The numbers are the ids the strings are loaded by, so the wording of an entry may change but
  // not its number. 121 is entered separately because it has to be joined first, while this table
  // holds plain pointers.
  const std::pair<int, const char*> strings[] = {
      {101, t::kAboutItem},     {102, t::kEditSheetCaption}, {103, t::kEntryFull},     {104, t::kMainFolder},
      {105, t::kEntriesCount},  {106, t::kVersionMissing},   {107, t::kAskDelete},     {108, t::kInfoMissing},
      {109, t::kSheetCaption},  {111, t::kWelcome},          {112, t::kInstalling},    {113, t::kFolderError},
      {114, t::kCopyError},     {115, t::kMenuError},        {116, t::kBuilt},         {119, t::kDone},
      {120, t::kFinish},        {123, t::kWindowsFolderName}, {124, t::kSystemFolderName},
      {512, "Programmname"},    {513, "Aktuelle Version"},   {514, "Zuletzt erstellt"},
      {528, "Datei/Ordner"},    {529, "Typ"},                {530, "Zielordner"},      {531, "Überschreiben"},
  };
  for (const auto& [id, text] : strings) m.AddString(id, text);
  // The autostart paragraph brings no place of its own, so string 121 has the three "%s" places of
  // kDone and needs the same three values as 119.
  m.AddString(121, std::string(t::kDone) + t::kDoneAutostart);
  m.AddString(122, t::kCopyFailed);
}

pui::Module Build() {
  pui::Module m("aufbaukit");
  AddWizardPages(m);
  AddCreatorDialogs(m);
  AddInfoPages(m);
  AddStrings(m);
  m.AddBitmap(IDB_LISTIMAGES, aufbaukit_art_list_images_png());
  m.AddIcon(IDR_MAINFRAME, aufbaukit_art_setup_icon_png());
  m.AddBitmap(IDR_MAINFRAME, aufbaukit_art_setup_icon_png());  // the About box's picture
  return m;
}

}  // namespace

const plat::ui::Module& AufbaukitModule() {
  // Built at the first call and kept until the program ends, so references to it stay good; C++
  // runs this initialisation once even when several threads call together.
  static const plat::ui::Module module = Build();
  return module;
}
