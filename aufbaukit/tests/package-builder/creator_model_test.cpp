// The builder's models: the version column, the entries of the "Dateien" page
// (closing up, "Main", editing several at once), and the main list's commands
// over "setupinfo.dat".
#include <gtest/gtest.h>

#include <filesystem>

#include "core/data_path.h"
#include "creator/creator_model.h"
#include "creator/info_entries.h"
#include "creator/setup_info_edit.h"
#include "fake_suite.h"
#include "platform/clock.h"
#include "setup/setup_info.h"
#include "setup/setup_store.h"
#include "testsupport/recording_sink.h"
#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Checks the builder's logic without any window. The version column is read from a file below the
// source folder; the entries are loaded or filled, changed in memory and written back by
// StoreInto; the main list's model works on the global record file and reaches the sheet through
// an editor interface, which a fake answers here. Tests that touch global state, the record file
// and the clock, set it up themselves, and the fixed clock is released again.
TEST(VersionText, PutsThePointBeforeTheLastTwoDigits) {
  const std::string root = testsupport::MakeTempFolder("version-");
  const struct {
    const char* first_line;  // nullptr: no file
    const char* shown;
  } cases[] = {{"118\n", "1.18"}, {"7\r\n", "7"}, {"12", "12"}, {"2034\nmehr", "20.34"}, {nullptr, "version.htm fehlt"}};
  CSetupInfo info;
  info.Quellverzeichnis = root;
  for (const auto& c : cases) {
    // Removed in each round, so that the case without a file does not find the one before it.
    // Removing a file that is not there is no error.
    fs::remove(root + "/release/version.htm");
    if (c.first_line) setup_test::WriteFile(root + "/release/version.htm", c.first_line);
    // Only the first line counts, without its line end: "118" gives "1.18" and "2034" gives
    // "20.34", while one or two digits stay as they are.
    EXPECT_EQ(VersionText(info), c.shown) << (c.first_line ? c.first_line : "none");
  }
  fs::remove_all(root);
}

CInfoEntries TenEntries() {
  CInfoEntries e;
  e.subfolders[0] = "hilfe";
  for (int i = 0; i < 10; ++i) {
    // Targets run -1, 0, 1 and repeat, Ueberschreiben alternates 0, 1. Entry 4 thus has target 0
    // and Ueberschreiben 0, and as the only one the flag in nur_neuere.
    e.entries[static_cast<std::size_t>(i)] = {"/q/datei" + std::to_string(i), i % 3 - 1, i % 2};
    e.nur_neuere[static_cast<std::size_t>(i)] = i == 4;
  }
  return e;
}

TEST(InfoEntries, DeletedEntriesCloseUpInTheirOrder) {
  CInfoEntries e = TenEntries();
  // Both numbers mean positions before the deletion. Removing 3 first and then counting anew would
  // take the former entry 6 instead of 5.
  e.Delete({3, 5});
  CSetupInfo info;
  e.StoreInto(info);
  const int kept[] = {0, 1, 2, 4, 6, 7, 8, 9};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(info.Datei[static_cast<std::size_t>(i)].Pfad, "/q/datei" + std::to_string(kept[i]));
    EXPECT_EQ(info.Datei[static_cast<std::size_t>(i)].Ziel, kept[i] % 3 - 1);
  }
  // Entry 4 has moved up to place 3, and its flag, kept in a separate array, must move with it.
  EXPECT_EQ(info.NurNeuere[3], 1);
  // The places behind the last entry return to their empty values, so no stale path or target is
  // left in the record.
  for (std::size_t i = 8; i < 100; ++i) {
    EXPECT_TRUE(info.Datei[i].Pfad.empty());
    EXPECT_EQ(info.Datei[i].Ziel, -1);
    EXPECT_EQ(info.Datei[i].Ueberschreiben, 1);
  }
}

TEST(InfoEntries, MainSwapsWithEntryZeroAndRowsShowTheRules) {
  CInfoEntries e = TenEntries();
  // A swap of whole entries including the flag: entry 4 brings target 0 to the front, and entry 0
  // takes its -1 to place 4.
  e.MakeMain(4);
  EXPECT_EQ(e.entries[0].Pfad, "/q/datei4");
  EXPECT_EQ(e.entries[0].Ziel, 0);
  EXPECT_EQ(e.nur_neuere[0], 1);
  EXPECT_EQ(e.entries[4].Pfad, "/q/datei0");
  EXPECT_EQ(e.entries[4].Ziel, -1);
  const std::vector<EntryRow> rows = e.Rows();
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[0].name, "datei4");
  EXPECT_EQ(rows[0].type, "File not found");
  EXPECT_EQ(rows[0].target, "hilfe");
  // Ueberschreiben 0 decides alone; the flag for newer files, which is set here, only shows once
  // overwriting is allowed.
  EXPECT_EQ(rows[0].overwrite, "Nein");
  e.entries[0].Ueberschreiben = 1;
  EXPECT_EQ(e.Rows()[0].overwrite, "Ja, wenn neuer");
  EXPECT_EQ(e.Rows()[1].overwrite, "Ja");
  EXPECT_EQ(e.Rows()[4].target, "");
}

TEST(InfoEntries, EditingSeveralSetsOnlyTheValuesThatAreNotMixed) {
  CInfoEntries e = TenEntries();
  const std::vector<int> three = {0, 1, 2};  // targets -1, 0, 1; overwrite 0, 1, 0
  EntryEdit edit = e.EditOf(three);
  EXPECT_EQ(edit.path, "3 Dateien/Ordner");
  EXPECT_EQ(edit.ziel, EntryEdit::kMixedTarget);
  EXPECT_EQ(edit.ueberschreiben, EntryEdit::kMixed);
  EXPECT_EQ(edit.nur_neuere, 0);
  edit.ueberschreiben = 1;
  // Turns a common value into a mixed one: ApplyEdit must then skip it just like the mixed target,
  // and must not write the display text in path into the entries.
  edit.nur_neuere = EntryEdit::kMixed;
  e.ApplyEdit(three, edit);
  for (int i : three) {
    EXPECT_EQ(e.entries[static_cast<std::size_t>(i)].Ziel, i % 3 - 1);
    EXPECT_EQ(e.entries[static_cast<std::size_t>(i)].Ueberschreiben, 1);
    EXPECT_EQ(e.entries[static_cast<std::size_t>(i)].Pfad, "/q/datei" + std::to_string(i));
  }
  EXPECT_EQ(e.TargetItems().size(), 13u);
  // Item 0 stands for target -1, so subfolder 0 is item 1, and the number shown behind its name
  // counts from 1.
  EXPECT_EQ(e.TargetItems()[1], "hilfe (1)");
  EXPECT_EQ(e.TargetItems()[12], "System-Verzeichnis");
}

TEST(InfoEntries, AddEntryTakesTheFirstFreeOneUntilAllAreUsed) {
  CInfoEntries e;
  for (int i = 0; i < 100; ++i) ASSERT_EQ(e.AddEntry("/q/f" + std::to_string(i)), 1);
  EXPECT_EQ(e.AddEntry("/q/zuviel"), 0);
  // An empty path alone makes an entry free. The target 3 left behind must not pass to the next
  // file, which starts with -1.
  e.entries[7].Pfad.clear();
  e.entries[7].Ziel = 3;
  EXPECT_EQ(e.AddEntry("/q/neu"), 1);
  EXPECT_EQ(e.entries[7].Pfad, "/q/neu");
  EXPECT_EQ(e.entries[7].Ziel, -1);
}

TEST(SetupInfoEdit, CarriesTheReservedPartsAndCutsTheFields) {
  CSetupInfo info;
  info.ReservedFlags[1] = 1;
  info.ReservedText[0] = 'R';
  CSetupInfoEdit edit;
  edit.Load(info);
  // Each text is longer than its field: 39 characters remain of the name, 8 of the archive name
  // and 4 of the extension, counting its point.
  edit.programmname = std::string(50, 'P');
  edit.zip_name = "viel_zu_lang";
  edit.endung = ".abcde";
  edit.StoreInto(info);
  EXPECT_EQ(info.GetName(), std::string(39, 'P'));
  EXPECT_EQ(info.ZipName, "viel_zu_");
  EXPECT_EQ(info.Endung, ".abc");
  EXPECT_EQ(info.ReservedFlags[1], 1);
  EXPECT_EQ(info.ReservedText[0], 'R');
}

// Answers the sheet with a fixed name, or cancels it.
struct FakeEditor : ISetupInfoEditor {
  // Empty means that the sheet is cancelled.
  std::string name;
  bool EditSetupInfo(CSetupInfo& info) override {
    if (name.empty()) return false;
    info.SetName(name);
    return true;
  }
};

TEST(CreatorModel, NewEditDeleteAndBuildWorkOnTheRecordFile) {
  g_SetupInfoDatei.DeleteAll();
  fs::remove_all(GetProgramDir() + "data0");  // a builder started in a fresh folder
  FakeEditor editor;
  CSetupCreatorModel model(editor);
  model.FillList();
  EXPECT_TRUE(model.Rows().empty());
  // The cancelled call must leave no record behind; the next New therefore still gets slot 0.
  EXPECT_EQ(model.New(), -1);  // cancelled
  editor.name = "Erstes";
  EXPECT_EQ(model.New(), 0);
  editor.name = "Zweites";
  EXPECT_EQ(model.New(), 1);
  editor.name = "Geändert";
  model.Edit(0);
  // No row is selected: nothing may be changed, and the call must not fail.
  model.Edit(-1);
  testsupport::RecordingSink sink;
  // The question comes each time, but only Yes deletes. Yes is last, so the record is still there
  // for the two refusals.
  for (int answer : {plat::kIdNo, plat::kIdCancel, plat::kIdYes}) {
    sink.answer = answer;
    model.Delete(1);
  }
  EXPECT_EQ(sink.texts.size(), 3u);
  EXPECT_EQ(sink.texts[0], "Soll die markierte SetupInfo-Datei wirklich vollständig gelöscht werden?");
  // The third button is the preset one, so Enter alone does not choose the first.
  EXPECT_EQ(sink.last_flags & plat::kMbDefMask, static_cast<unsigned>(plat::kMbDefButton3));
  model.FillList();
  ASSERT_EQ(model.Rows().size(), 1u);
  EXPECT_EQ(model.Rows()[0].name, "Geändert");
  EXPECT_EQ(g_SetupInfoDatei.GetRecordCount(), 2);  // the freed slot stays in the file

  // Fixes the day that Build enters as the build date, so that the column can be compared with a
  // constant text.
  const plat::LocalTime today{2026, 12, 15, 10, 0, 0, 0};
  plat::SetFixedTime(&today);
  const std::string root = testsupport::MakeTempFolder("model-");
  sink.answer = plat::kIdOk;
  EXPECT_TRUE(model.Build(0, setup_test::TestPackageSettings(root)).ok);
  model.FillList();
  EXPECT_EQ(model.Rows()[0].built, "15.12.2026");
  // Gives the real clock back to the tests that follow.
  plat::SetFixedTime(nullptr);
  fs::remove_all(root);
}

}  // namespace
