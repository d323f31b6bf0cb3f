// Every kind of writer of "rechnung.dat" against a running copy of the program
// that has loaded its caches: another copy counting in the same count file, one
// without a count file, one whose count file is its own (as a copy on another
// PC has), another copy after the count file was replaced or cut short, one
// after which an older count file is copied back, and copies where no count
// file can be made. The file system's clock moves in whole seconds. Each writer
// makes one change (a document renumbered, re-dated into December, deleted, a
// new invoice in a free slot, a document given to another customer) within the
// grain of the running copy's load, or after time has passed since the folder
// was written; then the running copy saves a document of its own. Or, for the
// writers that do not count in the running copy's count file, no save follows:
// the copy answers at once (within the grain of the state it loaded at, for the
// first kind of row), a second such writer deletes a document within the grain
// of the state that answer was read at, both setting the file's modification
// time back, and the copy answers again. After that, and again once time has
// passed, the running copy and a new program answer as a program that finds no
// side file and so builds every answer from the record files: the number check,
// the next numbers, December's journal with its sums, each customer's documents
// and the dunning view with its sums. A writer that does not count, timed
// between the writing calls of the running copy's save or right after it, is
// never taken for the copy's own write.
#include <gtest/gtest.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "business_records.h"
#include "core/data_path.h"
#include "core/record_store.h"
#include "data/beleg_index.h"
#include "data/beleg_index_datei.h"
#include "data/rechnung.h"
#include "data/tables.h"
#include "other_copy.h"
#include "running_copy.h"
#include "platform/clock.h"
#include "platform/shared_counters.h"
#include "platform/write_points.h"
#include "testsupport/faults.h"
#include "testsupport/file_clock.h"
#include "testsupport/recording_sink.h"
#include "views/journal/journal_model.h"
#include "views/mahnung/mahnung_model.h"

namespace {

namespace fs = std::filesystem;

// 60 documents of customers 1 .. 6, one a month from January, every seventh a
// quote; slot kFrei deleted. Document i carries the number 1001 + i.
constexpr int kDokumente = 60;
constexpr int kKunden = 6;
constexpr int kFrei = 20;
constexpr int kUmnummeriert = 11, kUmdatiert = 22, kGeloescht = 35, kAndererKunde = 47;  // a December one
constexpr int kEigenes = 59;  // the document the running copy saves
constexpr std::int32_t kNeueNummer = 5001;
constexpr std::int32_t kKundeNeu = 4;

std::int32_t Nummer(int slot) { return 1001 + slot; }
int KundeOf(int slot) { return 1 + slot % kKunden; }
CDatum DatumOf(int slot) { return CDatum(1 + slot % 28, 1 + slot % 12, 2026); }

void StartOfProgram() {
  const plat::LocalTime today{2026, 12, 17, 10, 0, 0, 0};
  plat::SetFixedTime(&today);
  for (CDatenDatei* store : {&g_RechnungDatei, &g_AdressDatei}) store->SetLockTiming(5, 2000);
}

std::string Joined(const views::ViewList& list) {
  std::string text;
  for (const views::ViewRow& row : list.rows) {
    for (std::size_t i = 0; i < row.cells.size(); ++i) text += row.cells[i] + "|";
    text += "\n";
  }
  for (const std::string& f : list.footer) text += f + "|";
  return text;
}

std::string NextNumbers(CDatenDatei& store, std::int32_t start) {
  std::int32_t nummer = 0;
  int slot = 0;
  if (!store.GetNextNumbers(&nummer, &start, &slot)) return "none";
  return std::to_string(slot) + "/" + std::to_string(nummer) + "/" + std::to_string(start);
}

// Everything the answers of a program are made of, as text.
std::string Answers() {
  std::string text = "numbers:";
  for (int slot : {kUmnummeriert, kUmdatiert, kGeloescht, kAndererKunde, kEigenes, 0})
    text += GetBelegIndex().NummerVergeben(Nummer(slot), -1) ? " 1" : " 0";
  text += GetBelegIndex().NummerVergeben(kNeueNummer, -1) ? " 1" : " 0";
  text += "\nnext: " + NextNumbers(g_RechnungDatei, 1) + " " + NextNumbers(g_RechnungDatei, kNeueNummer) + " " +
          NextNumbers(g_AdressDatei, 1);
  for (std::int32_t kunde = 1; kunde <= kKunden; ++kunde) {
    std::string slots;
    GetBelegIndex().ForEachOfCustomer(
        kunde, [&](CRechnung& r) { slots += " " + std::to_string(r.Dnr); }, [&] { slots.clear(); });
    text += "\ncustomer " + std::to_string(kunde) + ":" + slots;
  }
  CJournalModel journal;
  journal.Refresh();
  text += "\nDecember:\n" + Joined(journal.List());
  CMahnungModel mahnung;
  mahnung.Refresh();
  text += "\ndunning:\n" + Joined(mahnung.List());
  return text;
}

// A program in a child of its own; reads: it finds no side file, so that every
// answer is built from the record files.
std::string NewProgram(bool reads) {
  return testsupport::InChild([&] {
    testsupport::RecordingSink messages;
    StartOfProgram();
    if (reads)
      for (const char* side : {"rechnung.dat.idx", "adress.dat.idx"}) fs::remove(GetDataPath(side));
    return testenv::WithMessages(Answers(), messages);
  });
}

// The running copy answers once (its caches are loaded), then, when told,
// saves its own document ('s'), answers again ('a'), lets time pass ('t'), or
// saves its own document with another writer's change timed into the save ('h',
// see g_timed).
void LoadedProgram() {
  StartOfProgram();
  Answers();
}
std::string SaveOwn() {
  CRechnung r;
  if (r.Load(kEigenes) != 1) return "load failed";
  r.Bezahlt += 500;
  return r.Save() == 1 ? "" : "save failed";
}
std::string SaveWithTimedWrite();
std::string RunningCopyDoes(char what) {
  if (what == 'a') return Answers();
  if (what == 't') testsupport::LetTimePass();
  if (what == 'h') return SaveWithTimedWrite();
  return what == 's' ? SaveOwn() : "";
}

using Store = testenv::OtherCopy<CRechnung>;

void Saves(Store& other, int slot, const std::function<void(CRechnung&)>& change) {
  CRechnung r;
  ASSERT_EQ(other.Read(slot, r), 1);
  change(r);
  ASSERT_EQ(other.Write(r), 1);
}

struct Writer {
  const char* name;
  bool counts;  // in the count file the running copy reads
  // Prepares the folder; the name under which the writer reaches "rechnung.dat".
  std::function<std::string()> before;
  bool no_copy_counts = false;  // as on a stick or share: no count file can be made for any copy
  std::function<void()> after = nullptr;  // after the writer's change
};

// The other writer's renumbering of a document, in place, as plain code (it
// also runs inside the running copy's save); false when it failed.
bool Renumbers(const std::string& file) {
  Store other(file.c_str());
  other.SetKeepExtern(1);
  CRechnung r;
  if (other.Read(kUmnummeriert, r) != 1) return false;
  r.Extern = kNeueNummer;
  return other.Write(r) == 1;
}

// The writer timed into the running copy's save: the name under which it
// reaches "rechnung.dat", and the write point of the save before which it
// renumbers (0: right after the save). Set before the running copy starts.
struct Timed {
  std::string file;
  long point = 0;
};
Timed g_timed;

void RenumberAtWritePoint(void*) {
  if (!Renumbers(g_timed.file)) ::_exit(3);
}

// "ran" when the writer ran at its write point, "" when the save has fewer.
std::string SaveWithTimedWrite() {
  if (g_timed.point > 0) plat::CallAtWritePoint(g_timed.point, &RenumberAtWritePoint, nullptr);
  const std::string saved = SaveOwn();
  const bool reached = g_timed.point == 0 || plat::WritePointsPassed() >= g_timed.point;
  plat::CallAtWritePoint(0, nullptr, nullptr);
  if (!saved.empty()) return saved;
  if (g_timed.point == 0 && !Renumbers(g_timed.file)) return "renumbering failed";
  return reached ? "ran" : "";
}

// "rechnung.dat" under another name, whose count file is of its own, or can
// not be made (a folder lies in its place).
std::string Linked(bool with_count) {
  const std::string link = GetDataPath("rechnung-b.dat");
  fs::create_hard_link(g_RechnungDatei.GetPath(), link);
  if (!with_count) fs::create_directory(link + CDatenDatei::kChangeCountSuffix);
  return "rechnung-b.dat";
}

struct Change {
  const char* name;
  std::function<void(Store&)> write;
};

class WritersTest : public ::testing::Test {
 protected:
  // The customers and documents, built by a first program in an empty data
  // folder (the program folder is this test program's); its side files stay.
  static void SetUpTestSuite() {
    Empty();
    const std::string built = testsupport::InChild([] {
      StartOfProgram();
      for (int i = 0; i < kKunden; ++i) testenv::AddKunde("Kunde " + std::to_string(i));
      for (int i = 0; i < kDokumente; ++i) {
        CRechnung r = testenv::NetDokument(KundeOf(i), Nummer(i), DatumOf(i), 1000 + 10 * i, 2,
                                           i % 7 == 6 ? CRechnung::kAngebot : CRechnung::kRechnung);
        if (r.Append() != 1) return std::string("append failed");
      }
      CRechnung weg;
      if (weg.Load(kFrei) != 1 || weg.Delete(-1) != 1) return std::string("delete failed");
      Answers();
      return std::string();
    });
    ASSERT_EQ(built, "");
    folder_ = new std::vector<std::pair<std::string, std::string>>;
    for (const auto& e : fs::directory_iterator(GetDataPath(""))) folder_->emplace_back(e.path(), Bytes(e.path()));
  }
  static void TearDownTestSuite() {
    delete folder_;
    Empty();
  }
  static void Empty() {
    for (const auto& e : fs::directory_iterator(GetDataPath(""))) fs::remove_all(e.path());
  }

  static std::string Bytes(const std::string& path) {
    plat::File f;
    f.Open(path, plat::File::Access::Read);
    std::string bytes(static_cast<std::size_t>(f.Length()), '\0');
    f.Read(bytes.data(), bytes.size());
    return bytes;
  }
  // The folder as the first program left it, each file made anew.
  static void Restore() {
    Empty();
    for (const auto& [path, bytes] : *folder_) {
      plat::File f;
      f.Open(path, plat::File::Access::ReadWrite, plat::File::Create::Truncate);
      f.Write(bytes.data(), bytes.size());
    }
  }

  static std::vector<std::pair<std::string, std::string>>* folder_;
};

std::vector<std::pair<std::string, std::string>>* WritersTest::folder_ = nullptr;

// Whether a side file of the document index was written for the file as it is
// now, so that a new program takes its answers from there.
bool IndexSideFileHolds() {
  CDatenDatei::FileState now;
  return g_RechnungDatei.ReadState(&now) && CBelegIndexDatei::NummerVergeben(now, kNeueNummer, -1).has_value();
}

TEST_F(WritersTest, AfterAnyWritersChangeWithOrWithoutThisCopysSaveEveryAnswerIsThatOfTheFile) {
  const std::string count = g_RechnungDatei.ChangeCountPath();
  std::string older_count;
  const Writer writers[] = {
      {"another copy", true, [] { return std::string("rechnung.dat"); }},
      {"another copy without a count file", false, [] { return Linked(false); }},
      {"a copy whose count file is its own", false, [] { return Linked(true); }},
      {"another copy after the count file was replaced", true,
       [&] {
         const std::string neu = GetDataPath("neu.zaehler");
         EXPECT_TRUE(plat::SharedCounters().Open(neu, 2, true, 0644));
         fs::rename(neu, count);
         return std::string("rechnung.dat");
       }},
      {"another copy where no copy has a count file", false, [] { return std::string("rechnung.dat"); }, true},
      {"another copy after the count file was cut short", true,
       [&] {
         fs::resize_file(count, 0);
         return std::string("rechnung.dat");
       }},
      {"another copy, then the count file as it was before copied back", true,
       [&] {
         older_count = Bytes(count);
         return std::string("rechnung.dat");
       },
       false,
       [&] {
         plat::File f;
         f.Open(count, plat::File::Access::ReadWrite);
         f.Write(older_count.data(), older_count.size());
       }},
  };
  const Change changes[] = {
      {"renumbered", [](Store& o) { Saves(o, kUmnummeriert, [](CRechnung& r) { r.Extern = kNeueNummer; }); }},
      {"re-dated into December", [](Store& o) { Saves(o, kUmdatiert, [](CRechnung& r) { r.Date = CDatum(5, 12, 2026); }); }},
      {"deleted", [](Store& o) { Saves(o, kGeloescht, [](CRechnung& r) { r.Belegt = 0; }); }},
      {"a new invoice in the free slot",
       [](Store& o) {
         CRechnung r = testenv::NetDokument(kKundeNeu, kNeueNummer, CDatum(9, 12, 2026), 777, 2);
         ASSERT_EQ(o.Append(r), 1);
         ASSERT_EQ(r.Dnr, kFrei);
       }},
      {"given to another customer", [](Store& o) { Saves(o, kAndererKunde, [](CRechnung& r) { r.iKundennummer = kKundeNeu; }); }},
  };
  // settled: time passes between the folder's writing and the running copy's
  // load, so that the copy's caches prove themselves until the change.
  // own_save: the running copy saves a document of its own after the change;
  // without it, the copy answers at once, a second writer of the same kind
  // deletes another document within the grain of the state that answer was
  // read at, and the copy answers again; both writers set the file's
  // modification time back to what it was.
  const auto run = [&](const Writer& w, const Change& c, bool settled, bool own_save) {
    const std::string step = std::string(w.name) + ", " + c.name +
                             (settled ? ", loaded after time passed" : ", within the grain") +
                             (own_save ? "" : ", no save of its own");
    const testsupport::FileClock clock(testsupport::FileClock::kSecond);  // the copies forked from here meet it
    Restore();
    if (w.no_copy_counts) {
      fs::remove(count);
      fs::create_directory(count);
    }
    if (settled) clock.LetTimePass();
    const testenv::RunningCopy copy(LoadedProgram, RunningCopyDoes);
    ASSERT_TRUE(copy.Started()) << step;
    const std::string name = w.before();
    const auto writes = [&](const std::function<void(Store&)>& write) {
      Store other(name.c_str());
      other.SetKeepExtern(1);
      if (own_save) write(other);
      else other.InOneTick(write);
    };
    writes(c.write);
    if (w.after) w.after();
    std::string file;
    if (own_save) {
      EXPECT_EQ(copy.Ask('s'), "") << step;
    } else {
      file = NewProgram(true);
      EXPECT_EQ(copy.Ask('a'), file) << step << ": the running copy, right after the change";
      writes([](Store& o) { Saves(o, kEigenes, [](CRechnung& r) { r.Belegt = 0; }); });
    }
    file = NewProgram(true);
    EXPECT_EQ(copy.Ask('a'), file) << step << (own_save ? ": the running copy" : ": the running copy, after the second");
    EXPECT_EQ(NewProgram(false), file) << step << ": a new program";
    clock.LetTimePass();
    EXPECT_EQ(copy.Ask('t'), "") << step;
    EXPECT_EQ(copy.Ask('a'), file) << step << ": the running copy, after time passed";
    EXPECT_EQ(IndexSideFileHolds(), !w.no_copy_counts) << step;
    EXPECT_EQ(NewProgram(false), file) << step << ": a new program, after time passed";
    EXPECT_EQ(copy.Ask('a'), file) << step << ": the running copy, again";
  };
  for (const bool settled : {false, true})
    for (const Writer& w : writers)
      for (const Change& c : changes) {
        run(w, c, settled, true);
        // A writer that counts shows in the count without a save; where no copy
        // can count, no state proves a cache at all.
        if (!w.counts && !w.no_copy_counts) run(w, c, settled, false);
      }
}

// A writer that does not count renumbers a document just before each writing
// call of the running copy's save, or right after the save, within one grain of
// the clock: the running copy and a new program answer as the file does.
TEST_F(WritersTest, AWriteTimedIntoThisCopysSaveIsNeverTakenForItsOwn) {
  const struct {
    const char* name;
    bool with_count;
  } writers[] = {{"a copy without a count file", false}, {"a copy whose count file is its own", true}};
  for (const auto& w : writers) {
    for (long point = 0;; ++point) {
      const std::string step = std::string(w.name) + (point == 0 ? ", right after the save"
                                                                  : ", before write point " + std::to_string(point));
      const testsupport::FileClock clock(testsupport::FileClock::kSecond);
      Restore();
      g_timed = {"rechnung-b.dat", point};
      const testenv::RunningCopy copy(LoadedProgram, RunningCopyDoes);
      ASSERT_TRUE(copy.Started()) << step;
      Linked(w.with_count);
      const std::string ran = copy.Ask('h');
      if (ran.empty()) break;  // the save has no more writing calls
      ASSERT_EQ(ran, "ran") << step;
      const std::string file = NewProgram(true);
      EXPECT_EQ(copy.Ask('a'), file) << step << ": the running copy";
      EXPECT_EQ(NewProgram(false), file) << step << ": a new program";
      ASSERT_LT(point, 10) << step;
    }
  }
}

}  // namespace
