// The working files beside the record files in daten/ (the count files, the
// document index "rechnung.dat.idx" and the customer extract "adress.dat.idx")
// only ever spare a scan. Two copies of
// the program work on one folder: one that runs since before (its caches
// loaded), and one that appends or saves and is killed just before or just
// after any of its writes, or that appends, saves, deletes or compacts while the
// other copy saves between two of its writes. The file system's clock moves in
// whole seconds, and the folder's last change lies far enough behind when the
// copies load it, so that their caches and side files prove themselves until
// the operation's first write. After each, a new
// program and the running copy answer the number check, list the documents of
// customers and of a month, name the customers and give the next numbers as a
// full scan of the record files does, and the running copy's new invoices and
// customer take numbers that no record in use carries (an invoice keeps its
// number when none carries it). A restore over a folder whose side files stay,
// killed just after any write from the last one beside its targets on, is read
// as what it left.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "business_records.h"
#include "core/backup.h"
#include "core/data_path.h"
#include "core/record_store.h"
#include "core/restore_journal.h"
#include "data/adresse.h"
#include "data/beleg_index.h"
#include "data/kunden_auszug.h"
#include "data/rechnung.h"
#include "data/rechnung_kopf.h"
#include "data/tables.h"
#include "editor/editor_ports.h"
#include "editor/rechnung_nummer.h"
#include "other_copy.h"
#include "running_copy.h"
#include "platform/file.h"
#include "platform/write_points.h"
#include "testsupport/faults.h"
#include "testsupport/file_clock.h"
#include "testsupport/program_folder.h"
#include "testsupport/recording_sink.h"

namespace {

namespace fs = std::filesystem;

class SideFilesFolder : public testsupport::ProgramFolderEnvironment {
 public:
  SideFilesFolder() : ProgramFolderEnvironment("side-files-") {}
};
[[maybe_unused]] ::testing::Environment* const kFolder = ::testing::AddGlobalTestEnvironment(new SideFilesFolder);

// 250 documents of 4200 bytes: a file of more than 1 MB, whose number cache
// keeps a side file. Slot 248 is free, so an append keeps the file's length
// and a compaction moves the last document. Document i is customer i % 50 + 1's.
constexpr int kDokumente = 250;
constexpr int kFreierSlot = 248;
constexpr int kKunden = 50;
constexpr int kGespeichert = 7;  // the document the killed copy saves
constexpr int kAndererSlot = 3;  // the document the running copy saves meanwhile
constexpr std::int32_t kNeueNummer = 5001;    // the killed copy's new invoice
constexpr std::int32_t kUmnummeriert = 5002;  // the number it saves kGespeichert with
constexpr std::int32_t kAndereNummer = 6001;  // the number the running copy saves kAndererSlot with
constexpr std::int32_t kNeuerKunde = 3;       // the killed copy's new invoice is this customer's
constexpr std::int32_t kEntscheider = 2;      // the new invoices after each step are this customer's

std::int32_t Nummer(int slot) { return 1001 + slot; }
std::int32_t KundeOf(int slot) { return 1 + slot % kKunden; }
// Names of one length, so a rename keeps the file's length.
std::string KundenName(int i, char c = 'e') { return std::string("Kund") + c + " " + std::to_string(10 + i); }

// Every file of daten/ with its bytes and its modification time.
struct Datei {
  std::string path;
  std::vector<unsigned char> bytes;
  std::int64_t mtime_ns = 0;
};

std::vector<Datei> Aufnehmen() {
  std::vector<Datei> dateien;
  for (const auto& entry : fs::directory_iterator(GetDataPath(""))) {
    Datei d;
    d.path = entry.path().string();
    plat::File f;
    f.Open(d.path, plat::File::Access::Read);
    d.bytes.resize(static_cast<std::size_t>(f.Length()));
    f.Read(d.bytes.data(), d.bytes.size());
    d.mtime_ns = f.Stamp().mtime_ns;
    dateien.push_back(std::move(d));
  }
  return dateien;
}

// The folder as taken, each file made anew.
void Zuruecklegen(const std::vector<Datei>& dateien) {
  for (const auto& entry : fs::directory_iterator(GetDataPath(""))) fs::remove_all(entry.path());
  for (const Datei& d : dateien) {
    plat::File f;
    f.Open(d.path, plat::File::Access::ReadWrite, plat::File::Create::Truncate);
    f.Write(d.bytes.data(), d.bytes.size());
    f.SetModifiedTime(d.mtime_ns);
  }
}

// A slot as a full scan of the record file finds it.
struct Slot {
  int belegt = 0;
  std::int32_t nummer = 0;
  std::int32_t ext = 0;
  std::int32_t kunde = 0;
  int typ = 0;
  CDatum date;
};

// The documents are read without their lines.
template <class Record>
std::vector<Slot> Scan(const char* file) {
  testenv::OtherCopy<Record> store(file);
  std::vector<Slot> slots;
  Record r;
  while (store.ScanNext(r, nullptr, 1)) {
    Slot s;
    s.belegt = r.Belegt;
    s.nummer = r.Nummer;
    s.ext = r.Extern;
    if constexpr (std::is_same_v<Record, CRechnungKopf>) {
      s.kunde = r.iKundennummer;
      s.typ = r.Typ;
      s.date = r.Date;
    }
    slots.push_back(s);
  }
  store.Reset();
  return slots;
}

std::vector<Slot> Dokumente() { return Scan<CRechnungKopf>("rechnung.dat"); }
std::vector<Slot> Kunden() { return Scan<CAdresse>("adress.dat"); }

bool IstRechnung(const Slot& s) { return s.belegt == 1 && s.typ != CRechnung::kAngebot; }

std::set<std::int32_t> Vergeben(const std::vector<Slot>& dokumente) {
  std::set<std::int32_t> taken;
  for (const Slot& s : dokumente)
    if (IstRechnung(s)) taken.insert(s.ext);
  return taken;
}

std::vector<int> SlotsWhere(const std::vector<Slot>& slots, const std::function<bool(const Slot&)>& take) {
  std::vector<int> found;
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (take(slots[i])) found.push_back(static_cast<int>(i));
  return found;
}

std::string Slots(const std::vector<int>& slots) {
  std::string text;
  for (int s : slots) text += " " + std::to_string(s);
  return text;
}

// What number assignment gives by its rule: the first slot not in use, 1 + the
// largest Nummer (at least the slot count + 1), the first Extern from start that
// no slot carries.
std::string NextNumbers(const std::vector<Slot>& slots, std::int32_t start) {
  int slot = static_cast<int>(slots.size());
  std::int32_t largest = static_cast<std::int32_t>(slots.size());
  std::set<std::int32_t> ext;
  for (std::size_t i = slots.size(); i-- > 0;) {
    if (slots[i].belegt != 1) slot = static_cast<int>(i);
    largest = std::max(largest, slots[i].nummer);
    ext.insert(slots[i].ext);
  }
  for (start = std::max(start, 1); ext.count(start);) ++start;
  return std::to_string(slot) + "/" + std::to_string(largest + 1) + "/" + std::to_string(start);
}

std::string StoreNextNumbers(CDatenDatei& store, std::int32_t start) {
  std::int32_t nummer = 0;
  int slot = 0;
  if (!store.GetNextNumbers(&nummer, &start, &slot)) return "none";
  return std::to_string(slot) + "/" + std::to_string(nummer) + "/" + std::to_string(start);
}

// The numbers that the steps give, take away or move, and a few that stay.
std::vector<std::int32_t> Nummern() {
  return {Nummer(kGespeichert), Nummer(kAndererSlot), Nummer(kDokumente - 1), kNeueNummer, kUmnummeriert,
          kAndereNummer, Nummer(0), Nummer(kDokumente / 2), 0};
}

// What this program answers against what a full scan gives; empty when all agree.
std::string Pruefen() {
  std::string out;
  const std::vector<Slot> dokumente = Dokumente();
  const std::set<std::int32_t> taken = Vergeben(dokumente);
  for (std::int32_t n : Nummern())
    if (GetBelegIndex().NummerVergeben(n, -1) != (taken.count(n) == 1)) out += " number " + std::to_string(n) + ";";
  const auto listed = [&](const char* what, const std::vector<int>& index,
                          const std::function<bool(const Slot&)>& take) {
    const std::vector<int> scanned = SlotsWhere(dokumente, take);
    if (index != scanned) out += std::string(" ") + what + ":" + Slots(index) + " instead of" + Slots(scanned) + ";";
  };
  for (std::int32_t kunde : {kNeuerKunde, KundeOf(kGespeichert), KundeOf(kAndererSlot), KundeOf(kDokumente - 1)}) {
    std::vector<int> index;
    GetBelegIndex().ForEachOfCustomer(kunde, [&](CRechnung& r) { index.push_back(r.Dnr); }, [&] { index.clear(); });
    listed("customer's documents", index, [&](const Slot& s) { return s.belegt == 1 && s.kunde == kunde; });
  }
  const CDatum von(1, 12, 2026), bis(31, 12, 2026);
  std::vector<int> index;
  GetBelegIndex().ForEachInPeriod(von, bis, [&](CRechnung& r) { index.push_back(r.Dnr); }, [&] { index.clear(); });
  listed("December", index,
         [&](const Slot& s) { return IstRechnung(s) && !s.date.IsBefore(von) && !s.date.IsAfter(bis); });
  for (std::int32_t start : Nummern())
    if (StoreNextNumbers(g_RechnungDatei, start) != NextNumbers(dokumente, start))
      out += " next document numbers " + StoreNextNumbers(g_RechnungDatei, start) + " instead of " +
             NextNumbers(dokumente, start) + ";";
  const std::shared_ptr<const CKundenAuszug> auszug = AktuellerKundenAuszug();
  const CKundenAuszug scan = CKundenAuszug::AusDatei();
  const auto teile = [](const CKundenAuszug& a) {
    return std::vector<unsigned char>(a.Teile(), a.Teile() + a.GetCount() * CKundenAuszug::kTeilBytes);
  };
  if (teile(*auszug) != teile(scan) || auszug->NachName() != scan.NachName() || auszug->GetSlots() != scan.GetSlots())
    out += " customer extract;";
  const std::string kunden = NextNumbers(Kunden(), 1);
  if (StoreNextNumbers(g_AdressDatei, 1) != kunden)
    out += " next customer numbers " + StoreNextNumbers(g_AdressDatei, 1) + " instead of " + kunden + ";";
  return out;
}

// Records in use with the same Nummer, or invoices with the same number.
std::string Doppelt(const std::vector<Slot>& slots, bool rechnungen) {
  std::set<std::int32_t> nummern, externe;
  std::string out;
  for (const Slot& s : slots) {
    if (s.belegt != 1) continue;
    if (!nummern.insert(s.nummer).second) out += " Nummer " + std::to_string(s.nummer) + " twice;";
    if (rechnungen && s.typ != CRechnung::kAngebot && !externe.insert(s.ext).second)
      out += " invoice number " + std::to_string(s.ext) + " twice;";
  }
  return out;
}

// A new invoice for each number, appended as the editor appends it, and a new
// customer: an invoice keeps a number that no document in use carries, takes
// another for one that is carried, and lands in a free slot; no two records in
// use share a Nummer, no two invoices a number.
std::string Entscheiden(const std::vector<std::int32_t>& numbers) {
  std::string out;
  for (std::int32_t n : numbers) {
    const std::vector<Slot> vorher = Dokumente();
    const std::set<std::int32_t> taken = Vergeben(vorher);
    CRechnung r = testenv::NetDokument(kEntscheider, n, CDatum(20, 12, 2026), 700, 2);
    if (AppendNeueRechnung(r) != 1) {
      out += " append of " + std::to_string(n) + " failed;";
      continue;
    }
    const bool right = taken.count(n) ? r.Extern != n && taken.count(r.Extern) == 0 : r.Extern == n;
    if (!right) out += " " + std::to_string(n) + " became " + std::to_string(r.Extern) + ";";
    if (r.Dnr < static_cast<int>(vorher.size()) && vorher[static_cast<std::size_t>(r.Dnr)].belegt == 1)
      out += " slot " + std::to_string(r.Dnr) + " was in use;";
  }
  CAdresse kunde;
  kunde.SetName("Kunde neu");
  if (kunde.Append() != 1) out += " customer append failed;";
  return out + Doppelt(Dokumente(), true) + Doppelt(Kunden(), false);
}

// A start of the program (its messages are recorded by the caller): the
// editor's answer without a window, short lock waits, and what a start does first.
void StartOfProgram() {
  GetEditorPorts().message = [](const std::string&, unsigned) { return plat::kIdOk; };
  for (CDatenDatei* store : {&g_RechnungDatei, &g_AdressDatei}) store->SetLockTiming(5, 2000);
  RecoverRestore(GetDataPath(""));
}

// The loads of a program that has been working: the index, the extract and
// both number caches taken.
void Laden() {
  GetBelegIndex().NummerVergeben(kNeueNummer, -1);
  GetBelegIndex().ForEachOfCustomer(kNeuerKunde, [](CRechnung&) {}, [] {});
  AktuellerKundenAuszug();
  StoreNextNumbers(g_RechnungDatei, 1);
  StoreNextNumbers(g_AdressDatei, 1);
}

// The other copy's write between two writes of the first: another document
// renumbered and a customer renamed (a name of the same length), each saved.
void AndererSchreibt() {
  CRechnung r;
  r.Load(kAndererSlot);
  r.Extern = kAndereNummer;
  r.Save();
  CAdresse a;
  a.Load(1);
  a.SetName(KundenName(1, 'x'));
  a.Save();
}

using testenv::RunningCopy;
using testenv::WithMessages;

// What the running copy does when told: 'l' load, 'c' check, 'e' new invoices
// (taking the numbers given) and a customer, 's' the other copy's save between.
std::function<std::string(char)> RunningCopyDoes(const std::vector<std::int32_t>& numbers) {
  return [numbers](char what) {
    if (what == 'l') Laden();
    if (what == 'c') return Pruefen();
    if (what == 'e') return Entscheiden(numbers);
    if (what == 's') AndererSchreibt();
    return std::string();
  };
}

// What a new program answers, in a child of its own.
std::string NewProgram(const std::function<std::string()>& body) {
  return testsupport::InChild([&] {
    testsupport::RecordingSink messages;
    StartOfProgram();
    return WithMessages(body(), messages);
  });
}

// How the first copy's operation ends.
enum class Ende {
  kVorher,            // killed just before its k-th write
  kNachher,           // killed just after its k-th write
  kAndereDazwischen,  // the other copy saves just before its k-th write; it runs on to its end
};

const char* Name(Ende e) {
  switch (e) {
    case Ende::kVorher: return "killed before write ";
    case Ende::kNachher: return "killed after write ";
    case Ende::kAndereDazwischen: return "the other copy saved before write ";
  }
  return "";
}

// In the first copy: has the running copy save, and waits for it.
const RunningCopy* g_andere = nullptr;
void AndererSchreibtHook(void*) {
  const std::string report = g_andere->Ask('s');
  if (!report.empty()) ::_exit(3);
}

// Runs the operation in a child (a copy that has loaded its caches first) that
// ends as e says at its k-th write; true when it ended so. k 0: runs to its end
// and reports its write points in *total.
bool RunKilled(const std::function<void()>& op, Ende e, long k, const RunningCopy& andere, long* total = nullptr) {
  int report[2];
  if (::pipe(report) != 0) return false;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(report[0]);
    testsupport::RecordingSink messages;
    StartOfProgram();
    Laden();
    g_andere = &andere;
    if (k == 0) plat::StopAtWritePoint(0, 0);
    else if (e == Ende::kVorher) plat::StopAtWritePoint(k, testsupport::kStoppedAtWritePoint);
    else if (e == Ende::kNachher) plat::StopAfterWritePoint(k, testsupport::kStoppedAtWritePoint);
    else plat::CallAtWritePoint(k, &AndererSchreibtHook, nullptr);
    op();
    const long passed = plat::WritePointsPassed();
    (void)!::write(report[1], &passed, sizeof passed);
    ::_exit(messages.texts.empty() ? 0 : 2);
  }
  ::close(report[1]);
  long passed = -1;
  const bool got = ::read(report[0], &passed, sizeof passed) == sizeof passed;
  ::close(report[0]);
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return false;
  if (total) *total = got ? passed : -1;
  const bool killed = e != Ende::kAndereDazwischen;
  return WEXITSTATUS(status) == (k > 0 && killed ? testsupport::kStoppedAtWritePoint : 0);
}

class SideFilesTest : public ::testing::Test {
 protected:
  // The folder as a first program left it: the documents (every tenth a quote,
  // slot kFreierSlot deleted), the customers, and every side file written.
  static void SetUpTestSuite() {
    const std::string built = testsupport::InChild([] {
      testsupport::RecordingSink messages;
      StartOfProgram();
      for (int i = 0; i < kKunden; ++i) {
        CAdresse a;
        a.SetName(KundenName(i));
        a.Append();
      }
      for (int i = 0; i < kDokumente; ++i) {
        CRechnung r = testenv::NetDokument(KundeOf(i), Nummer(i), CDatum(10, 1 + i % 12, 2026), 100 + i, 2,
                                           i % 10 == 9 ? CRechnung::kAngebot : CRechnung::kRechnung);
        r.Append();
      }
      CRechnung weg;
      weg.Load(kFreierSlot);
      weg.Delete(-1);
      const testsupport::FileClock clock;
      clock.LetTimePass();
      Laden();
      return WithMessages("", messages);
    });
    ASSERT_EQ(built, "");
    for (const char* side : {"rechnung.dat.idx", "adress.dat.idx", "rechnung.dat.zaehler"})
      ASSERT_TRUE(fs::exists(GetDataPath(side))) << side;
    g_folder = new std::vector<Datei>(Aufnehmen());
  }
  static void TearDownTestSuite() {
    delete g_folder;
    g_folder = nullptr;
  }

  static std::vector<Datei>* g_folder;
};

std::vector<Datei>* SideFilesTest::g_folder = nullptr;

// What the first copy does, and the numbers of new invoices after it;
// copy_first: the running copy answers before a new program, whose start
// finishes a restore that was stopped.
struct Operation {
  const char* name;
  std::function<void()> run;
  std::vector<std::int32_t> numbers;
  bool copy_first = false;
};

// After the step: a new program and the running copy answer as a scan, the
// second after the first has written side files at most (or, after a restore,
// finished it); then the running copy appends new invoices and a customer.
void ExpectAsScanned(const RunningCopy& andere, const Operation& op, const std::string& step) {
  const auto copy = [&] { EXPECT_EQ(andere.Ask('c'), "") << step << ": the copy running since before"; };
  if (op.copy_first) copy();
  EXPECT_EQ(NewProgram(Pruefen), "") << step << ": a new program";
  if (!op.copy_first) copy();
  EXPECT_EQ(andere.Ask('e'), "") << step << ": the running copy's new invoices";
}

const Operation kNeueRechnung{"a new invoice",
                              [] {
                                CRechnung r =
                                    testenv::NetDokument(kNeuerKunde, kNeueNummer, CDatum(15, 12, 2026), 900, 2);
                                AppendNeueRechnung(r);
                              },
                              {kNeueNummer}};
const Operation kUmnummerieren{"an invoice renumbered",
                               [] {
                                 CRechnung r;
                                 r.Load(kGespeichert);
                                 r.Extern = kUmnummeriert;
                                 r.Save();
                               },
                               {kUmnummeriert, Nummer(kGespeichert)}};
const Operation kLoeschen{"an invoice deleted",
                          [] {
                            CRechnung r;
                            r.Load(kGespeichert);
                            r.Delete(-1);
                          },
                          {Nummer(kGespeichert)}};
const Operation kVerdichten{"the documents compacted",
                            [] {
                              CRechnung r;
                              r.Reorganize();
                            },
                            {Nummer(kDokumente - 1)}};
const Operation kUmbenennen{"a customer renamed",
                            [] {
                              CAdresse a;
                              a.Load(2);
                              a.SetName(KundenName(2, 'y'));
                              a.Save();
                            },
                            {}};
const Operation kNeuerKundeOp{"a new customer",
                              [] {
                                CAdresse a;
                                a.SetName("Kunde neu");
                                a.Append();
                              },
                              {}};

// Each operation ended each way at each of its writes, from the last back to
// the first, from the folder as it was, with a running copy that loaded it
// before. With rest: the writes before the first stop after which rest() holds
// leave what that stop leaves, and are not looked at.
void ForEachEnd(const std::vector<Datei>& folder, const std::vector<const Operation*>& ops,
                const std::vector<Ende>& ends, const std::function<bool()>& rest = nullptr) {
  const testsupport::FileClock clock(testsupport::FileClock::kSecond);  // every copy forked from here meets it
  for (const Operation* op : ops) {
    long total = -1;
    {
      Zuruecklegen(folder);
      clock.LetTimePass();
      RunningCopy andere(StartOfProgram, RunningCopyDoes(op->numbers));
      ASSERT_TRUE(RunKilled(op->run, Ende::kVorher, 0, andere, &total)) << op->name;
    }
    ASSERT_GT(total, 0) << op->name;
    for (Ende e : ends) {
      for (long k = total; k >= 1; --k) {
        const std::string step =
            std::string(op->name) + ", " + Name(e) + std::to_string(k) + " of " + std::to_string(total);
        Zuruecklegen(folder);
        clock.LetTimePass();
        RunningCopy andere(StartOfProgram, RunningCopyDoes(op->numbers));
        ASSERT_EQ(andere.Ask('l'), "") << step;
        EXPECT_TRUE(RunKilled(op->run, e, k, andere)) << step;
        const bool last = rest && rest();
        ExpectAsScanned(andere, *op, step);
        if (last) break;
      }
    }
  }
}

TEST_F(SideFilesTest, AKillJustBeforeOrAfterAnyWriteOfAnAppendOrASaveMisleadsNoCopy) {
  ForEachEnd(*g_folder, {&kNeueRechnung, &kUmnummerieren, &kUmbenennen, &kNeuerKundeOp},
             {Ende::kVorher, Ende::kNachher});
}

TEST_F(SideFilesTest, AnotherCopysWriteBetweenAnyTwoWritesMisleadsNoCopy) {
  ForEachEnd(*g_folder, {&kNeueRechnung, &kUmnummerieren, &kLoeschen, &kVerdichten}, {Ende::kAndereDazwischen});
}

// A backup, then this program's changes that keep the record files' lengths
// (once they lie behind, its side files are written for them), then a restore of the backup over the folder,
// killed just after any of its writes (a kill just before one leaves what a
// kill after the one before leaves, the counts raised between aside, which only
// ever make a copy look again) back to the last write of the files beside their
// targets (before it, only less of them is written); the restored files keep
// the replaced ones' time, as a coarse clock may give them.
TEST_F(SideFilesTest, ARestoreOverSideFilesThatStayIsReadAsRestored) {
  Zuruecklegen(*g_folder);
  const std::string backup = GetProgramDir() + "sicherung.bkp";
  const std::string changed = NewProgram([&] {
    if (CBackup().Create(GetDataPath(""), backup, 8) != 1) return std::string("no backup");
    const testsupport::FileClock clock;
    clock.LetTimePass();
    Laden();
    for (const Operation* op : {&kNeueRechnung, &kUmnummerieren, &kLoeschen, &kUmbenennen}) op->run();
    clock.LetTimePass();
    Laden();
    return std::string();
  });
  ASSERT_EQ(changed, "");
  const Operation restore{"a restore", [&] { CBackup().Restore(backup, GetDataPath(""), nullptr); },
                          {kNeueNummer, kUmnummeriert, Nummer(kGespeichert)}, true};
  const auto writing_beside = [] {
    if (fs::exists(GetDataPath(kRestoreJournalName))) return false;
    for (const auto& entry : fs::directory_iterator(GetDataPath("")))
      if (entry.path().string().ends_with(RestoreSideName("", 0))) return true;
    return false;
  };
  ForEachEnd(Aufnehmen(), {&restore}, {Ende::kNachher}, writing_beside);
}

}  // namespace
