// The administration model on a fresh data folder: slots used and unused,
// editing through the field list, the slot number kept, cancelling, putting back
// into use, a failed save showing what is stored, reorganising and the developer
// import.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/data_path.h"
#include "core/message_sink.h"
#include "data/adresse.h"
#include "data/artikel.h"
#include "data/tables.h"
#include "platform/clock.h"
#include "testsupport/odd_files.h"
#include "ui_program_folder.h"
#include "views/admin/admin_model.h"

namespace {

namespace fs = std::filesystem;

// Tests the administration model on files in a program folder of its own, registered here before
// the tests run. The usual path is ChooseTable, which fills the rows, then BeginEdit for a slot,
// texts set in the returned field list, and SaveEdit. Slots are counted from 0 and a deleted
// record keeps its slot, so rows and file positions match until Reorganize. The tables are shared
// by the whole program, so SetUp resets them and empties the data folder each time.
[[maybe_unused]] ::testing::Environment* const kFolder =
    testenv::AddUiProgramFolder("admin-", "rechnung_admin_tests", {.program_module = true});

// A file that cannot be opened gives an empty string, so comparing before and after also works
// while a table has no file yet.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Looks for the name in this one list and not in the groups nested below it; -1 means not found.
// Callers that use the result directly as an index rely on the field being there.
int NodeIndex(CFieldList& list, const std::string& name) {
  for (int i = 0; i < list.GetCount(); ++i)
    if (list.GetName(i) == name) return i;
  return -1;
}

class AdminModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed clock keeps times stored in the records the same from run to run. It applies to the
    // whole process, so TearDown has to release it.
    const plat::LocalTime t{2026, 12, 15, 10, 0, 0, 0};
    plat::SetFixedTime(&t);
    // Reset comes before the folder is removed, so that the tables keep no state from the previous
    // test's files.
    for (CDatenDatei* table : {&g_AdressDatei, &g_ArtikelDatei}) table->Reset();
    fs::remove_all(GetDataPath(""));
    fs::create_directories(GetDataPath(""));
    model_.SetPorts({[this](const std::string& s) { messages_.push_back(s); }});
  }
  void TearDown() override { plat::SetFixedTime(nullptr); }
  // Three customers; the middle one deleted.
  void ThreeCustomers() {
    for (const char* name : {"Anna", "Bernd", "Clara"}) {
      CAdresse k;
      k.SetName(name);
      ASSERT_TRUE(k.Append());
    }
    CAdresse k;
    ASSERT_TRUE(k.Load(1));
    // The record is marked unused and its content stays, giving the pattern the tests build on:
    // slots 0 and 2 in use, slot 1 not.
    ASSERT_TRUE(k.Delete(-1));
  }

  CAdminModel model_;
  std::vector<std::string> messages_;
};

TEST_F(AdminModelTest, ListsUsedAndUnusedSlotsAndPutsThemBackIntoUse) {
  ThreeCustomers();
  // A command that stands for no table is refused.
  EXPECT_FALSE(model_.ChooseTable(4711));
  ASSERT_TRUE(model_.ChooseTable(ID_ADMIN_KUNDEN));
  ASSERT_GE(model_.Columns().size(), 4u);
  EXPECT_EQ(model_.Columns()[0], "Belegt");
  EXPECT_EQ(model_.Columns()[1], "Dnr");
  ASSERT_EQ(model_.Rows().size(), 3u);
  // The image shows the state of a slot: 102 in use, 101 unused.
  const int images[] = {102, 101, 102};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(model_.Rows()[i].image, images[i]);
    EXPECT_EQ(model_.Rows()[i].slot, i);
    EXPECT_EQ(model_.Rows()[i].cells.size(), model_.Columns().size());
  }
  // The name of a deleted record can still be read, which is what makes putting it back into use
  // worthwhile.
  EXPECT_EQ(model_.Rows()[1].cells[NodeIndex(*model_.BeginEdit(1), "Name")], "Bernd");
  // Slot 0 is in use already; a selection may mix both states.
  model_.PutBackIntoUse({0, 1});
  EXPECT_EQ(model_.Rows()[1].image, 102);
  CAdresse k;
  ASSERT_TRUE(k.Load(1));
  EXPECT_EQ(k.Belegt, 1);
}

TEST_F(AdminModelTest, EditsFieldsAsTextNestedGroupsIncluded) {
  ThreeCustomers();
  ASSERT_TRUE(model_.ChooseTable(ID_ADMIN_KUNDEN));
  // Texts are converted on their way into the record: a name of 60 characters is cut to 39, "TRUE"
  // sets a flag whatever its case, and "yes" does not count as true.
  struct Case {
    const char* group;  // nullptr: a top-level field
    const char* field;
    std::string text;
  } cases[] = {
      {nullptr, "Name", std::string(60, 'x')},
      {"Gruppen", "gruppen[0]", "TRUE"},
      {"Gruppen", "gruppen[1]", "yes"},
  };
  CFieldList* list = model_.BeginEdit(2);
  ASSERT_NE(list, nullptr);
  for (const Case& c : cases) {
    CFieldList* target = list;
    if (c.group) {
      CFieldNode* group = list->GetNode(NodeIndex(*list, c.group));
      ASSERT_NE(group, nullptr);
      ASSERT_EQ(group->kind, CFieldNode::kGroup);
      // A group keeps its fields in a list of its own, so the index must be looked up there and
      // used with that list, not with the outer one.
      target = group->children.get();
    }
    const int i = NodeIndex(*target, c.field);
    ASSERT_GE(i, 0) << c.field;
    target->SetValue(i, c.text);
  }
  ASSERT_TRUE(model_.SaveEdit());
  CAdresse k;
  ASSERT_TRUE(k.Load(2));
  EXPECT_EQ(k.Name, std::string(39, 'x'));
  EXPECT_EQ(k.gruppen[0], 1);
  EXPECT_EQ(k.gruppen[1], 0);
  // The field list is still in use after SaveEdit, so saving must not invalidate the pointer that
  // BeginEdit returned.
  EXPECT_EQ(model_.Rows()[2].cells[NodeIndex(*list, "Name")], std::string(39, 'x'));
}

TEST_F(AdminModelTest, SlotNumberIsReadOnlyAndSavingKeepsTheSlot) {
  ThreeCustomers();
  ASSERT_TRUE(model_.ChooseTable(ID_ADMIN_KUNDEN));
  // The first stored record is kept as raw bytes. If the 0 entered as slot number below took
  // effect, the save would land on it.
  const std::string slot0 = FileBytes(GetDataPath("adress.dat")).substr(0, CAdresse::kStoredSize);
  CFieldList* list = model_.BeginEdit(2);
  ASSERT_NE(list, nullptr);
  const int dnr = NodeIndex(*list, "Dnr");
  EXPECT_FALSE(IsAdminFieldEditable(*list, dnr, true));
  EXPECT_TRUE(IsAdminFieldEditable(*list, NodeIndex(*list, "Name"), true));
  list->SetValue(dnr, "0");  // even a text put there does not move the record
  list->SetValue(NodeIndex(*list, "Name"), "Neu");
  ASSERT_TRUE(model_.SaveEdit());
  EXPECT_EQ(FileBytes(GetDataPath("adress.dat")).substr(0, CAdresse::kStoredSize), slot0);
  CAdresse k;
  ASSERT_TRUE(k.Load(2));
  EXPECT_EQ(k.Name, "Neu");
}

// A save that fails (here: the store writes nothing) leaves each row with what
// the slot holds: the name before the edit, the slot still unused.
TEST_F(AdminModelTest, AFailedSaveShowsWhatTheSlotHolds) {
  ThreeCustomers();
  ASSERT_TRUE(model_.ChooseTable(ID_ADMIN_KUNDEN));
  CFieldList* list = model_.BeginEdit(2);
  ASSERT_NE(list, nullptr);
  const int name = NodeIndex(*list, "Name");
  list->SetValue(name, "Neu");
  // Makes the store refuse to write without touching the file. The table outlives the test, so the
  // flag is taken back before the checks.
  g_AdressDatei.SetReadOnly(1);
  EXPECT_FALSE(model_.SaveEdit());
  model_.PutBackIntoUse({1});
  g_AdressDatei.SetReadOnly(0);
  EXPECT_EQ(model_.Rows()[2].cells[name], "Clara");
  EXPECT_EQ(model_.Rows()[1].image, 101);
}

TEST_F(AdminModelTest, CancelledEditLeavesTheFileByteIdentical) {
  ThreeCustomers();
  ASSERT_TRUE(model_.ChooseTable(ID_ADMIN_KUNDEN));
  const std::string before = FileBytes(GetDataPath("adress.dat"));
  CFieldList* list = model_.BeginEdit(0);
  ASSERT_NE(list, nullptr);
  // The text goes into the record being edited; the file changes with SaveEdit at the earliest.
  list->SetValue(NodeIndex(*list, "Name"), "verworfen");
  // The edit dialog was cancelled: the model is not asked to save.
  model_.Fill();
  EXPECT_EQ(FileBytes(GetDataPath("adress.dat")), before);
}

TEST_F(AdminModelTest, ReorganiseRemovesDeletedSlots) {
  ThreeCustomers();
  ASSERT_TRUE(model_.ChooseTable(ID_ADMIN_KUNDEN));
  model_.Reorganize();
  // The unused slot is dropped and the file closes up, so Clara moves from slot 2 to slot 1 and
  // slot numbers noted earlier no longer hold.
  ASSERT_EQ(model_.Rows().size(), 2u);
  for (const AdminRow& row : model_.Rows()) EXPECT_EQ(row.image, 102);
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  // Binary mode keeps the written line ends as CR LF on every platform.
  std::ofstream out(path, std::ios::binary);
  for (const std::string& l : lines) out << l << "\r\n";
}

// Builds one line of the import list: 23 columns separated by tabs, empty unless given. The
// position must be below 23, as it is not checked.
std::string Columns(std::vector<std::pair<int, std::string>> cells) {
  std::vector<std::string> col(23);
  for (auto& [i, text] : cells) col[i] = text;
  std::string line;
  for (std::size_t i = 0; i < col.size(); ++i) line += (i ? "\t" : "") + col[i];
  return line;
}

TEST_F(AdminModelTest, DeveloperImportOpensEachFileBeforeDeletingAnything) {
  CArtikel alt;
  alt.SetName("Bestand");
  ASSERT_TRUE(alt.Append());
  const std::string folder = GetProgramDir() + "import/";
  fs::create_directories(folder);
  // Leaves the article list missing. The import has to notice this before it clears the article
  // table, or the existing record would be lost.
  fs::remove(folder + "Artikel.txt");
  const std::string before = FileBytes(GetDataPath("artikel.dat"));
  model_.DeveloperImport(folder);
  EXPECT_EQ(FileBytes(GetDataPath("artikel.dat")), before);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find("Artikel.txt"), std::string::npos);

  messages_.clear();
  // The first line is a heading and is skipped. "1,25" with a decimal comma becomes 125 cents, and
  // the second article, without a price, gets 0.
  WriteLines(folder + "Artikel.txt", {"Kopf", Columns({{0, "A-1"}, {3, "Schraube"}, {14, "0"}, {15, "1,25"}}),
                                      Columns({{0, "A-2"}, {3, "Mutter"}})});
  WriteLines(folder + "kunden.txt", {"Kopf", Columns({{0, "K7"}, {5, "frau"}, {6, "Abt. 3"}, {8, "Muster"}, {9, "Eva"},
                                                     {12, "Weg 1"}, {14, "a"}, {15, "1010"}, {16, "Wien"},
                                                     {17, "01"}, {18, "234"}, {21, "eva@example.org"}})});
  model_.DeveloperImport(folder);
  EXPECT_EQ(messages_, (std::vector<std::string>{"Artikel importiert", "Kunden importiert"}));
  CArtikel a;
  ASSERT_TRUE(a.Load(0));
  // The first slot now holds the imported article: the import replaces the old stock and does not
  // add to it. Nummer is given out from 1 in the order of the list.
  EXPECT_EQ(a.Name, "Schraube");
  EXPECT_EQ(a.Artikelnummer, "A-1");
  EXPECT_EQ(a.Nummer, 1);
  EXPECT_EQ(a.Preis[0], 125);
  EXPECT_EQ(a.Mwst, 2);
  ASSERT_TRUE(a.Load(1));
  EXPECT_EQ(a.Nummer, 2);
  EXPECT_EQ(a.Preis[0], 0);
  CAdresse k;
  ASSERT_TRUE(k.Load(0));
  EXPECT_EQ(k.Kundennummer, "K7");
  EXPECT_EQ(k.Anrede, 1);
  // Several columns are joined here: first name before surname, "a", "1010" and "Wien" into
  // "A-1010 Wien", and dialling code and number with a hyphen.
  EXPECT_EQ(k.Name, "Eva Muster");
  EXPECT_EQ(k.Name2, "Abt. 3");
  EXPECT_EQ(k.Stadt, "A-1010 Wien");
  EXPECT_EQ(k.Land, 1);
  EXPECT_EQ(k.kontakt[0], "01-234");
  EXPECT_EQ(k.kontakt[4], "eva@example.org");
}

// A FIFO, a device, a folder or a list beyond 16 MB in the place of either
// file is refused by name: nothing is imported from it, nothing of it deleted.
TEST_F(AdminModelTest, DeveloperImportRefusesWhatIsNoRegularFileOrTooLarge) {
  CArtikel alt;
  alt.SetName("Bestand");
  ASSERT_TRUE(alt.Append());
  const std::string folder = GetProgramDir() + "import/";
  fs::create_directories(folder);
  for (const char* name : {"Artikel.txt", "kunden.txt"}) {
    for (const testsupport::OddFile& c : testsupport::OddFiles()) {
      SCOPED_TRACE(std::string(name) + ": " + c.what);
      // Both lists are written anew each round, because the round before replaced one of them.
      // Just one is odd at a time, so the message can be tied to it.
      WriteLines(folder + "Artikel.txt", {"Kopf", Columns({{0, "A-1"}, {3, "Schraube"}})});
      WriteLines(folder + "kunden.txt", {"Kopf", Columns({{0, "K7"}, {8, "Muster"}})});
      const std::string odd = folder + name;
      fs::remove(odd);
      ASSERT_TRUE(c.make(odd));
      const std::string artikel = FileBytes(GetDataPath("artikel.dat"));
      const std::string kunden = FileBytes(GetDataPath("adress.dat"));
      messages_.clear();
      model_.DeveloperImport(folder);
      // Articles are imported first. If their list is refused, the whole import stops; if the
      // customer list is refused, the articles are already in, so the article file is compared in
      // the first case alone.
      const bool first = name == std::string("Artikel.txt");
      const std::string why = c.too_large ? " ist größer als 16 MB" : " ist keine gewöhnliche Datei";
      const std::string refused = "Die Datei " + odd + why + " und wird nicht gelesen.";
      const std::vector<std::string> expected =
          first ? std::vector<std::string>{refused + " Es wurde nichts importiert."}
                : std::vector<std::string>{"Artikel importiert", refused + " Die Kunden bleiben unverändert."};
      EXPECT_EQ(messages_, expected);
      if (first) {
        EXPECT_EQ(FileBytes(GetDataPath("artikel.dat")), artikel);
      }
      EXPECT_EQ(FileBytes(GetDataPath("adress.dat")), kunden);
      // What was made in place of the list may not be an ordinary file, so a matching helper
      // clears it away before the next round writes there.
      testsupport::RemoveOddFile(odd);
    }
  }
}

TEST(AdminImportFolder, DefaultsToDownloadInTheHomeFolder) {
  const std::string folder = AdminImportFolder();
  ASSERT_FALSE(folder.empty());
  // File names are appended directly to the folder, so it has to end with a slash.
  EXPECT_EQ(folder.back(), '/');
  EXPECT_NE(folder.find("Download"), std::string::npos);
}

}  // namespace
