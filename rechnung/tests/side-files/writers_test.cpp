// Every kind of writer of "rechnung.dat" against a running copy of the program
// whose caches hold the file: another copy counting in the same count file, one
// without a count file, one whose count file is its own (as a copy on another
// PC has), another copy after the count file was replaced or cut short, and
// another copy on a clock that never ticks. Each makes one change (a document
// renumbered, re-dated into December, deleted, a new invoice in a free slot, a
// document given to another customer); then the running copy saves a document
// of its own. After it, the running copy and a new program answer as a program
// that finds no side file and so builds every answer from the record files: the
// number check, the next numbers, December's journal with its sums, each
// customer's documents and the dunning view with its sums.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "business_records.h"
#include "core/data_path.h"
#include "core/record_store.h"
#include "data/beleg_index.h"
#include "data/rechnung.h"
#include "data/tables.h"
#include "other_copy.h"
#include "platform/clock.h"
#include "platform/shared_counters.h"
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
    const std::string answers = Answers();
    return messages.texts.empty() ? answers : answers + "\nmessages: " + testsupport::Joined(messages.texts);
  });
}

// The running copy in a child: it answers once (its caches are loaded), then
// saves its own document ('s') or answers again ('a') when told.
class RunningCopy {
 public:
  RunningCopy() {
    int to[2], from[2];
    if (::pipe(to) != 0 || ::pipe(from) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(to[1]);
      ::close(from[0]);
      Serve(to[0], from[1]);
    }
    ::close(to[0]);
    ::close(from[1]);
    to_ = to[1];
    from_ = from[0];
    ready_ = Reply() == "ready";
  }
  ~RunningCopy() {
    Ask('q');
    ::close(to_);
    ::close(from_);
    int status = 0;
    if (pid_ > 0) ::waitpid(pid_, &status, 0);
  }
  RunningCopy(const RunningCopy&) = delete;
  RunningCopy& operator=(const RunningCopy&) = delete;

  std::string Ask(char what) const {
    if (::write(to_, &what, 1) != 1) return "copy gone";
    return Reply();
  }
  // Whether the copy had loaded its caches before it was asked anything.
  bool Ready() const { return ready_; }

 private:
  std::string Reply() const {
    std::string report;
    char c = 0;
    while (::read(from_, &c, 1) == 1 && c != '\0') report += c;
    return report;
  }

  [[noreturn]] static void Serve(int in, int out) {
    testsupport::RecordingSink messages;
    StartOfProgram();
    Answers();
    if (::write(out, "ready", 6) != 6) ::_exit(1);
    for (char what = 0; ::read(in, &what, 1) == 1 && what != 'q';) {
      std::string report;
      if (what == 's') {
        CRechnung r;
        if (r.Load(kEigenes) != 1) report = "load failed";
        r.Bezahlt += 500;
        if (r.Save() != 1) report = "save failed";
      }
      if (what == 'a') report = Answers();
      if (!messages.texts.empty()) report += "\nmessages: " + testsupport::Joined(messages.texts);
      messages.texts.clear();
      report += '\0';
      if (::write(out, report.data(), report.size()) != static_cast<ssize_t>(report.size())) break;
    }
    ::_exit(0);
  }

  pid_t pid_ = -1;
  bool ready_ = false;
  int to_ = -1;
  int from_ = -1;
};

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
};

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

TEST_F(WritersTest, AfterAnyWritersChangeAndThisCopysSaveEveryAnswerIsThatOfTheFile) {
  const std::string count = g_RechnungDatei.ChangeCountPath();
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
  const auto run = [&](const Writer& w, const Change& c, bool stopped_clock) {
    const std::string step = std::string(w.name) + (stopped_clock ? " on a clock that never ticks" : "") + ", " + c.name;
    Restore();
    std::optional<testsupport::StoppedFileClock> stopped;
    if (stopped_clock) stopped.emplace();  // the copies forked from here meet it too
    // A writer that does not count dates the file anew with its write.
    if (!w.counts) testsupport::DateBack(g_RechnungDatei.GetPath());
    if (w.no_copy_counts) {
      fs::remove(count);
      fs::create_directory(count);
    }
    RunningCopy copy;
    ASSERT_TRUE(copy.Ready()) << step;
    {
      Store other(w.before().c_str());
      other.SetKeepExtern(1);
      c.write(other);
    }
    EXPECT_EQ(copy.Ask('s'), "") << step;
    const std::string running = copy.Ask('a');
    const std::string program = NewProgram(false);
    const std::string file = NewProgram(true);
    EXPECT_EQ(running, file) << step << ": the running copy";
    EXPECT_EQ(program, file) << step << ": a new program";
  };
  for (const Writer& w : writers)
    for (const Change& c : changes) run(w, c, false);
  for (const Writer* w : {&writers[0], &writers[4]})
    for (const Change& c : changes) run(*w, c, true);
}

}  // namespace
