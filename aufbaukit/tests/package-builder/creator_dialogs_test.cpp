// The package builder's dialogs on screen: the main list, the three pages of
// the sheet, the entry dialog for several entries and the name dialog. Each
// writes its picture to the build folder's "setup-screens/".
#include <gtest/gtest.h>

#include <filesystem>

#include "creator/setup_info_edit.h"
#include "desktop_home.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/app.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_clicks.h"
#include "platform/ui/menu.h"
#include "platform/ui/modal_watch.h"
#include "res/aufbaukit_module.h"
#include "screens.h"
#include "setup/setup_store.h"
#include "testsupport/recording_sink.h"
#include "testsupport/temp_dir.h"
#include "ui/creator_dialog.h"
#include "ui/entry_dialogs.h"
#include "ui/info_pages.h"
#include "ui/list_ctrl_ex.h"
#include "ui/theme.h"

namespace {

namespace pui = plat::ui;

// Opens the real dialogs modally and looks at them from the inside. A callback is given to
// WhenModal before DoModal runs; it returns false for a window it is not meant for, and for its
// own window it reads the controls into local variables, saves a picture and ends the dialog with
// a command. The collected values are compared once DoModal has returned. The tests share the
// record filled in SetUp, and those of the main dialog also use the global g_SetupInfoDatei, which
// they empty first because it outlives a single test.
class CreatorDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::SetResourceModule(&AufbaukitModule());
    root_ = testsupport::MakeTempFolder("dialoge-");
    setup_test::WriteFile(root_ + "/release/version.htm", "118\n");
    setup_test::WriteFile(root_ + "/release/rechnung", "p");
    setup_test::WriteFile(root_ + "/handbuch/index.htm", "h");
    info_.SetName("Veltrano Rechnung");
    info_.Quellverzeichnis = root_;
    info_.Installationsverzeichnis = "C:\\Programme\\Veltrano\\Rechnung";
    info_.Unterverzeichnis[0] = "handbuch";
    info_.Unterverzeichnis[1] = "vorlagen";
    // Entries 0 and 1 point at a file and a folder created above, 2 and 3 at paths that do not
    // exist. The type column must therefore read "Datei", "Ordner" and twice "File not found".
    info_.Datei[0] = {root_ + "/release/rechnung", -1, 1};
    info_.Datei[1] = {root_ + "/handbuch", 0, 1};
    info_.Datei[2] = {root_ + "/fehlt/bankblz.dat", -1, 1};
    info_.Datei[3] = {root_ + "/release/libkontowerk.so", CSetupDatei::kSystemFolder, 0};
    // Set for entry 2 only, so that entries 0 to 2 disagree about it while all three have
    // Ueberschreiben 1. The entry dialog's test needs one mixed and one common value.
    info_.NurNeuere[2] = 1;
    info_.ZipName = "rechnung";
    info_.Bild = std::string(AUFBAUKIT_RES_DIR) + "/setup_kopf.png";
    info_.Autostart = 1;
    info_.DateiendungRegistrieren = 1;
    info_.Endung = ".vlr";
  }
  void TearDown() override {
    // With an error code a failed removal does not throw, so leftover files cannot turn a passed
    // test into a failed one.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  std::string root_;
  CSetupInfo info_;
};

TEST_F(CreatorDialogs, MainListShowsOneRowPerRecordWithVersionAndDate) {
  g_SetupInfoDatei.DeleteAll();
  info_.ErstelltAm = CDatum(14, 12, 2026);
  ASSERT_TRUE(g_SetupInfoDatei.Append(info_));
  // This record gets nothing but a name. Without a version file the second column shows the note
  // instead of a number, and without a build date the third stays empty.
  CSetupInfo other;
  other.SetName("Porvello Formulare");
  ASSERT_TRUE(g_SetupInfoDatei.Append(other));
  CSetupCreatorDlg dlg(nullptr);
  std::vector<std::string> row0, row1;
  bool saved = false;
  pui::WhenModal([&](const pui::ModalWindow& m) {
    // Returning false leaves the callback waiting for its own window; true means that it has done
    // its work.
    if (m.window != &dlg) return false;
    for (int c = 0; c < 3; ++c) {
      row0.push_back(dlg.List()->GetCellText(0, c));
      row1.push_back(dlg.List()->GetCellText(1, c));
    }
    saved = setup_test::SaveScreen(dlg, "creator-main");
    // Must come last: the cells and the picture need the open dialog, and DoModal returns only
    // after the dialog has been ended.
    dlg.OnCommand(plat::kIdCancel);
    return true;
  });
  dlg.DoModal();
  EXPECT_TRUE(saved);
  EXPECT_EQ(row0, (std::vector<std::string>{"Veltrano Rechnung", "1.18", "14.12.2026"}));
  EXPECT_EQ(row1, (std::vector<std::string>{"Porvello Formulare", "version.htm fehlt", ""}));
}

// The main dialog with the sheet replaced: it records the name of the record
// it is given and is cancelled.
class RecordingCreatorDlg : public CSetupCreatorDlg {
 public:
  RecordingCreatorDlg() : CSetupCreatorDlg(nullptr) {}
  bool EditSetupInfo(CSetupInfo& info) override {
    edited = info.GetName();
    return false;
  }
  // Stays empty when the sheet is never asked for, so a command that reaches no record fails the
  // comparison as well.
  std::string edited;
};

// After a click on the name heading the first row on screen is another slot
// than the first row of the file; the commands act on the row on screen.
TEST_F(CreatorDialogs, CommandsActOnTheRowOnScreenAfterAHeadingClick) {
  // kDoubleClick is no command number but a marker that chooses the mouse instead of OnCommand;
  // the other two are passed to the dialog as they are.
  enum : int { kDoubleClick = -1, kEdit = 1002, kDelete = 1003 };
  for (int command : {kEdit, kDoubleClick, kDelete}) {
    SCOPED_TRACE(command);
    g_SetupInfoDatei.DeleteAll();
    // The slots are 0 Zeta, 1 Alpha, 2 Mitte. Sorted by name the rows read Alpha, Mitte, Zeta, so
    // row 0 is slot 1; a command that took the row number for the slot would hit Zeta.
    for (const char* name : {"Zeta Formulare", "Alpha Rechnung", "Mitte Kasse"}) {
      CSetupInfo info;
      info.SetName(name);
      ASSERT_TRUE(g_SetupInfoDatei.Append(info));
    }
    testsupport::RecordingSink sink;
    // Answers the question that Delete asks; with another answer the record would stay.
    sink.answer = plat::kIdYes;
    RecordingCreatorDlg dlg;
    std::vector<std::string> names;
    pui::WhenModal([&](const pui::ModalWindow& m) {
      if (m.window != &dlg) return false;
      CListCtrlEx& list = *dlg.List();
      EXPECT_TRUE(pui::ClickColumnHeading(list, 0));
      // Lets everything the click has queued run first, so that row 0 is picked from the sorted
      // list.
      pui::ProcessPendingEvents();
      if (command == kDoubleClick) {
        EXPECT_TRUE(pui::DoubleClickItem(list, 0));
      } else {
        list.SelectOnly(0);
        dlg.OnCommand(command);
      }
      pui::ProcessPendingEvents();
      // Read after the command, so that the deletion shows; the two remaining rows must still be
      // in sorted order.
      for (int i = 0; i < list.ItemCount(); ++i) names.push_back(list.GetCellText(i, 0));
      dlg.OnCommand(plat::kIdCancel);
      return true;
    });
    dlg.DoModal();
    if (command == kDelete) {
      EXPECT_EQ(names, (std::vector<std::string>{"Mitte Kasse", "Zeta Formulare"}));
      CSetupInfo gone;
      // Deleting frees the slot without removing it: record 1, the former Alpha, can still be read
      // but has Belegt 0.
      ASSERT_TRUE(g_SetupInfoDatei.Read(1, gone));
      EXPECT_EQ(gone.Belegt, 0);
    } else {
      EXPECT_EQ(dlg.edited, "Alpha Rechnung");
    }
  }
}

// The desktop has no system menu: the dialog's context menu carries
// "&Info über Setup..." (command 16), which opens the About box.
TEST_F(CreatorDialogs, ContextMenuItemOpensTheAboutBox) {
  g_SetupInfoDatei.DeleteAll();
  CSetupCreatorDlg dlg(nullptr);
  const pui::Menu menu = dlg.ContextMenu();
  ASSERT_EQ(menu.Count(), 1);
  EXPECT_EQ(menu.Items().items[0].text, "&Info über Setup...");
  // The number comes from the menu itself, so the test follows the item the user would choose.
  const int command = menu.Items().items[0].id;
  EXPECT_TRUE(pui::PopupCommandState(dlg, command).enabled);
  std::string about, version;
  bool saved = false;
  pui::WhenModal([&](const pui::ModalWindow& m) {
    if (m.window != &dlg) return false;
    // Posted instead of called, so this callback has returned before the About box starts its own
    // modal loop.
    pui::PostCommand(dlg, command);
    return true;
  });
  // Takes the first window that exists and is not the main dialog, which is the About box. Both
  // callbacks are registered before DoModal, since nothing else runs while the dialogs are open.
  pui::WhenModal([&](const pui::ModalWindow& m) {
    if (!m.window || m.window == &dlg) return false;
    about = m.title;
    for (pui::Window* c : m.window->Children())
      if (c->Text().find("Version") != std::string::npos) version = c->Text();
    saved = setup_test::SaveScreen(*m.window, "creator-about");
    m.window->OnCommand(plat::kIdOk);
    // The main dialog is still open below the box. Its cancel is posted so that it is handled
    // after this callback; without it the outer DoModal would not return.
    pui::PostCommand(dlg, plat::kIdCancel);
    return true;
  });
  dlg.DoModal();
  EXPECT_EQ(about, "Info über aufbaukit");
  EXPECT_EQ(version, "aufbaukit Version 1.0");
  EXPECT_TRUE(saved);
}

TEST_F(CreatorDialogs, SheetPagesShowTheRecordAndOkWritesItBack) {
  CSetupInfoEdit edit;
  edit.Load(info_);
  CSetupInfoSheet sheet(edit, nullptr);
  std::vector<std::string> types;
  // A counter here, not a flag: each saved picture adds 1, and the three pages must give 3.
  int saved = 0;
  pui::WhenModal([&](const pui::ModalWindow& m) {
    if (m.window != &sheet) return false;
    saved += setup_test::SaveScreen(sheet, "creator-sheet-setupinfo");
    sheet.SetActivePage(1);
    for (int i = 0; i < sheet.Page1().List()->ItemCount(); ++i) types.push_back(sheet.Page1().List()->GetCellText(i, 1));
    saved += setup_test::SaveScreen(sheet, "creator-sheet-dateien");
    sheet.SetActivePage(2);
    saved += setup_test::SaveScreen(sheet, "creator-sheet-optionen");
    // If the control is not found the name stays "rechnung", and the check of ZipName below
    // reports it.
    if (pui::Window* zip = sheet.Page2().FindChild(IDC_ZIPNAME)) zip->SetText("neu");
    pui::PostCommand(sheet, plat::kIdOk);
    return true;
  });
  EXPECT_EQ(sheet.DoModal(), plat::kIdOk);
  EXPECT_EQ(saved, 3);
  EXPECT_EQ(types, (std::vector<std::string>{"Datei", "Ordner", "File not found", "File not found"}));
  // Starts as a copy of the record from before the sheet. ZipName shows that a change arrives
  // through edit, the path of entry 1 that an untouched value survives the way through the pages.
  CSetupInfo stored = info_;
  edit.StoreInto(stored);
  EXPECT_EQ(stored.ZipName, "neu");
  EXPECT_EQ(stored.Datei[1].Pfad, info_.Datei[1].Pfad);
}

TEST_F(CreatorDialogs, EntryDialogShowsMixedValuesOfSeveralEntries) {
  CInfoEntries entries;
  entries.Load(info_);
  // The three entries have the targets -1, 0, -1, Ueberschreiben 1, 1, 1, and NurNeuere set for
  // the last only: mixed, common, mixed.
  const std::vector<int> selected = {0, 1, 2};
  EntryEdit edit = entries.EditOf(selected);
  CEditFileDlg dlg(nullptr, edit, entries.TargetItems());
  std::string path;
  // The start values are the opposite of what is expected, so a callback that never ran cannot
  // pass.
  bool path_enabled = true, saved = false;
  int combo = 0, overwrite = -1, newer = -1;
  pui::ButtonType overwrite_type{};
  pui::WhenModal([&](const pui::ModalWindow& m) {
    if (m.window != &dlg) return false;
    path = dlg.FindChild(IDC_FIELD)->Text();
    path_enabled = dlg.FindChild(IDC_FIELD)->IsEnabled();
    combo = dlg.Child<pui::ComboBox>(IDC_COMBO)->Selection();
    overwrite = dlg.Child<pui::Button>(IDC_CHECK1)->Check();
    overwrite_type = dlg.Child<pui::Button>(IDC_CHECK1)->Type();
    newer = dlg.Child<pui::Button>(IDC_CHECK2)->Check();
    saved = setup_test::SaveScreen(dlg, "creator-entry-dialog");
    // Done after the state has been read. Only this box is changed, so OK must write 0 for it and
    // leave the two mixed values mixed.
    dlg.Child<pui::Button>(IDC_CHECK1)->SetCheck(pui::kUnchecked);
    dlg.OnCommand(plat::kIdOk);
    return true;
  });
  EXPECT_EQ(dlg.DoModal(), plat::kIdOk);
  EXPECT_TRUE(saved);
  EXPECT_EQ(path, "3 Dateien/Ordner");
  EXPECT_FALSE(path_enabled);
  EXPECT_EQ(combo, -1);
  EXPECT_EQ(overwrite, pui::kChecked);  // all three replace
  // A common value gets a box with two states, so the user cannot set it to the undecided third
  // one.
  EXPECT_EQ(overwrite_type, pui::ButtonType::kAutoCheckBox);
  EXPECT_EQ(newer, pui::kIndeterminate);
  // The dialog writes into the caller's edit. The mixed markers must survive OK, because ApplyEdit
  // takes them to mean that each entry keeps its own value.
  EXPECT_EQ(edit.ziel, EntryEdit::kMixedTarget);
  EXPECT_EQ(edit.ueberschreiben, 0);
  EXPECT_EQ(edit.nur_neuere, EntryEdit::kMixed);
}

TEST_F(CreatorDialogs, NameDialogReturnsTheNewName) {
  CNameDlg dlg(nullptr, "handbuch");
  bool saved = false;
  pui::WhenModal([&](const pui::ModalWindow& m) {
    if (m.window != &dlg) return false;
    saved = setup_test::SaveScreen(dlg, "creator-name-dialog");
    dlg.FindChild(IDC_FIELD)->SetText("hilfe");
    dlg.OnCommand(plat::kIdOk);
    return true;
  });
  EXPECT_EQ(dlg.DoModal(), plat::kIdOk);
  EXPECT_TRUE(saved);
  // Name() is asked after the dialog has closed, so the text must have been taken over from the
  // field on OK.
  EXPECT_EQ(dlg.Name(), "hilfe");
}

}  // namespace
