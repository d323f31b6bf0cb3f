// The document index of the run answers as a scan of "rechnung.dat" would after
// every change of this copy and of another running copy (within one grain of
// the clock too); after any change the look-ups read the file until the change
// lies far enough behind, then the index answers from memory, and a new program
// takes it from the side file while that fits the record file.
#include "data/beleg_index.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <set>
#include <vector>

#include "business_env.h"
#include "business_records.h"
#include "editor/rechnung_nummer.h"
#include "platform/file.h"
#include "testsupport/faults.h"
#include "testsupport/file_clock.h"
#include "testsupport/recording_sink.h"
#include "other_copy.h"
#include "scan_counter.h"

namespace {

namespace fs = std::filesystem;

using testenv::AddDokument;

const CDatum kVon(1, 12, 2026), kBis(31, 12, 2026);

std::vector<unsigned char> FileBytes(const std::string& path) {
  plat::File f;
  f.Open(path, plat::File::Access::Read);
  std::vector<unsigned char> bytes(static_cast<std::size_t>(f.Length()));
  f.Read(bytes.data(), bytes.size());
  return bytes;
}

using testenv::ScanCounter;

class BelegIndexTest : public BusinessTest {
 protected:
  using Take = std::function<bool(const CRechnung&)>;

  // Slots of the documents in use that take accepts, by a scan of the file.
  static std::vector<int> Scanned(const Take& take) {
    std::vector<int> slots;
    CRechnung r;
    while (r.ReadNext(nullptr, 0))
      if (take(r)) slots.push_back(r.Dnr);
    return slots;
  }
  static std::vector<int> OfCustomer(std::int32_t kunde) {
    std::vector<int> slots;
    GetBelegIndex().ForEachOfCustomer(kunde, [&](CRechnung& r) { slots.push_back(r.Dnr); }, [&] { slots.clear(); });
    return slots;
  }
  static std::vector<int> InPeriod() {
    std::vector<int> slots;
    GetBelegIndex().ForEachInPeriod(kVon, kBis, [&](CRechnung& r) { slots.push_back(r.Dnr); }, [&] { slots.clear(); });
    return slots;
  }
  static std::vector<int> Invoices() {
    std::vector<int> slots;
    GetBelegIndex().ForEachInvoice([&](CRechnung& r) { slots.push_back(r.Dnr); }, [&] { slots.clear(); });
    return slots;
  }

  static void ExpectAsScanned(const char* step) {
    for (std::int32_t kunde = 1; kunde <= 3; ++kunde)
      EXPECT_EQ(OfCustomer(kunde), Scanned([kunde](const CRechnung& r) { return r.iKundennummer == kunde; }))
          << step << ", customer " << kunde;
    const auto invoice = [](const CRechnung& r) { return r.Typ != CRechnung::kAngebot; };
    EXPECT_EQ(InPeriod(), Scanned([&](const CRechnung& r) {
                return invoice(r) && !r.Date.IsBefore(kVon) && !r.Date.IsAfter(kBis);
              }))
        << step;
    EXPECT_EQ(Invoices(), Scanned(invoice)) << step;
    std::set<std::int32_t> taken;
    for (int slot : Scanned(invoice)) {
      CRechnung r;
      ASSERT_EQ(r.Load(slot), 1);
      taken.insert(r.Extern);
    }
    for (std::int32_t n = 0; n <= 14; ++n)
      EXPECT_EQ(GetBelegIndex().NummerVergeben(n, -1), taken.count(n) == 1) << step << ", number " << n;
  }

  // Another copy reads the slot, changes the document and writes it back.
  static void OtherSaves(testenv::OtherCopy<CRechnung>& other, int slot, const std::function<void(CRechnung&)>& change) {
    CRechnung r;
    ASSERT_EQ(other.Read(slot, r), 1);
    change(r);
    ASSERT_EQ(other.Write(r), 1);
  }
  // The numbers of the invoices and credit notes in use, by a scan of the file.
  static std::set<std::int32_t> Taken() {
    std::set<std::int32_t> taken;
    CRechnung r;
    while (r.ReadNext(nullptr, 0))
      if (r.Typ != CRechnung::kAngebot) taken.insert(r.Extern);
    return taken;
  }
  // What a program answers after the step: each number's check, and the
  // documents of each customer, as a scan finds them.
  static void ExpectProgramAsScanned(CBelegIndex& program, const std::string& step) {
    const std::set<std::int32_t> taken = Taken();
    for (std::int32_t n = 0; n <= 14; ++n)
      EXPECT_EQ(program.NummerVergeben(n, -1), taken.count(n) == 1) << step << ", number " << n;
    for (std::int32_t kunde = 1; kunde <= 3; ++kunde) {
      std::vector<int> slots;
      program.ForEachOfCustomer(kunde, [&](CRechnung& r) { slots.push_back(r.Dnr); }, [&] { slots.clear(); });
      EXPECT_EQ(slots, Scanned([kunde](const CRechnung& r) { return r.iKundennummer == kunde; }))
          << step << ", customer " << kunde;
    }
  }
  static CRechnung Stored(int slot) {
    CRechnung r;
    EXPECT_EQ(r.Load(slot), 1) << slot;
    return r;
  }

  void SetUp() override {
    BusinessTest::SetUp();
    const CDatum dez(10, 12, 2026), nov(10, 11, 2026);
    AddDokument(1, 1, dez, 1000);
    AddDokument(2, 2, nov, 2000);
    AddDokument(1, 3, dez, 3000);
    AddDokument(3, 0, dez, 4000, CRechnung::kAngebot);
    AddDokument(2, 5, dez, 5000);
  }
};

TEST_F(BelegIndexTest, AnswersAsAScanAfterEveryChangeOfThisAndAnotherCopy) {
  const auto other_copy = [](const std::function<void(testenv::OtherCopy<CRechnung>&)>& change) {
    testenv::OtherCopy<CRechnung> other("rechnung.dat");
    other.SetKeepExtern(1);
    change(other);
    other.Later();
  };
  const auto other_saves = [&](int slot, const std::function<void(CRechnung&)>& change) {
    other_copy([&](testenv::OtherCopy<CRechnung>& other) { OtherSaves(other, slot, change); });
  };
  const struct {
    const char* step;
    std::function<void()> change;
  } steps[] = {
      {"as stored", [] {}},
      {"saved into another month", [] { CRechnung r = Stored(0); r.Date = CDatum(3, 11, 2026); ASSERT_EQ(r.Save(), 1); }},
      {"saved for another customer", [] { CRechnung r = Stored(2); r.iKundennummer = 3; ASSERT_EQ(r.Save(), 1); }},
      {"renumbered", [] { CRechnung r = Stored(4); r.Extern = 12; ASSERT_EQ(r.Save(), 1); }},
      {"a quote made an invoice", [] { CRechnung r = Stored(3); r.Typ = CRechnung::kRechnung; r.Extern = 4; ASSERT_EQ(r.Save(), 1); }},
      {"deleted", [] { CRechnung r = Stored(1); ASSERT_EQ(r.Delete(-1), 1); }},
      {"appended into the free slot", [] { AddDokument(2, 6, CDatum(20, 12, 2026), 600); }},
      {"appended behind the last", [] { AddDokument(1, 7, CDatum(21, 12, 2026), 700); }},
      {"deleted by its Nummer", [] { CRechnung r; ASSERT_EQ(r.Delete(Stored(5).Nummer), 1); }},
      {"appended by another copy",
       [&] {
         other_copy([](testenv::OtherCopy<CRechnung>& other) {
           CRechnung r = testenv::NetDokument(3, 8, CDatum(22, 12, 2026), 800, 2);
           ASSERT_EQ(other.Append(r), 1);
         });
       }},
      {"saved into another month by another copy",
       [&] {
         other_saves(4, [](CRechnung& r) {
           r.Date = CDatum(1, 1, 2027);
           r.Extern = 9;
         });
       }},
      {"deleted by another copy", [&] { other_saves(2, [](CRechnung& r) { r.Belegt = 0; }); }},
      {"reorganised by another copy",
       [&] {
         other_copy([](testenv::OtherCopy<CRechnung>& other) {
           CRechnung work;
           ASSERT_EQ(other.Reorganize(work), 1);
         });
       }},
      {"saved by this copy after the move", [] { CRechnung r = Stored(1); r.iKundennummer = 1; ASSERT_EQ(r.Save(), 1); }},
      {"appended by another copy, then saved by this one",
       [&] {
         other_copy([](testenv::OtherCopy<CRechnung>& other) {
           CRechnung r = testenv::NetDokument(2, 10, CDatum(23, 12, 2026), 900, 2);
           ASSERT_EQ(other.Append(r), 1);
         });
         CRechnung r = Stored(0);
         r.Extern = 11;
         ASSERT_EQ(r.Save(), 1);
       }},
  };
  for (const auto& s : steps) {
    s.change();
    ExpectAsScanned(s.step);
  }
}

// Where no count file can be used (a folder in its place), nothing proves the
// index current: each number check reads "rechnung.dat", skipping a quote, a
// deleted document and the document's own slot, and no side file is written.
TEST_F(BelegIndexTest, WithoutAUsableCountFileEachNumberCheckReadsTheFile) {
  const std::string count = g_RechnungDatei.ChangeCountPath(), side = g_RechnungDatei.GetPath() + ".idx";
  fs::remove(count);
  fs::remove(side);
  fs::create_directory(count);
  CRechnung weg = Stored(1);
  ASSERT_EQ(weg.Delete(-1), 1);
  const struct {
    std::int32_t nummer;
    int ausser;
    bool taken;
  } checks[] = {
      {1, -1, true}, {1, 0, false}, {1, 4, true}, {5, 4, false}, {5, -1, true},
      {2, -1, false},  // deleted
      {0, -1, false},  // a quote's
      {6, -1, false},
  };
  for (const auto& c : checks) {
    ScanCounter counter;
    EXPECT_EQ(GetBelegIndex().NummerVergeben(c.nummer, c.ausser), c.taken) << c.nummer << " outside " << c.ausser;
    EXPECT_EQ(counter.scans, 1) << c.nummer << " outside " << c.ausser;
  }
  EXPECT_FALSE(fs::exists(side));
  fs::remove(count);
}

// Every change, this copy's own as much as another copy's, makes each look-up
// read the file until the change lies far enough behind; then one more scan,
// and the index answers from memory.
TEST_F(BelegIndexTest, AfterEveryChangeLookUpsReadTheFileUntilTheChangeLiesBehind) {
  const testsupport::FileClock clock;
  const struct {
    const char* step;
    std::function<void()> change;
    std::int32_t nummer;
    bool vergeben;
  } steps[] = {
      {"appended", [] { AddDokument(2, 6, CDatum(20, 12, 2026), 600); }, 6, true},
      {"saved", [] { CRechnung r = Stored(5); r.Extern = 7; ASSERT_EQ(r.Save(), 1); }, 7, true},
      {"deleted", [] { CRechnung r = Stored(5); ASSERT_EQ(r.Delete(-1), 1); }, 7, false},
      {"appended into the free slot", [] { AddDokument(2, 8, CDatum(20, 12, 2026), 600); }, 8, true},
      {"appended by another copy",
       [] {
         testenv::OtherCopy<CRechnung> other("rechnung.dat");
         other.SetKeepExtern(1);
         CRechnung r = testenv::NetDokument(3, 9, CDatum(22, 12, 2026), 800, 2);
         ASSERT_EQ(other.Append(r), 1);
         other.Later();
       },
       9, true},
  };
  for (const auto& s : steps) {
    s.change();
    for (const int scans : {1, 1, -1, 1, 0, 0}) {
      if (scans < 0) {
        clock.LetTimePass();
        continue;
      }
      ScanCounter counter;
      EXPECT_EQ(GetBelegIndex().NummerVergeben(s.nummer, -1), s.vergeben) << s.step;
      EXPECT_EQ(counter.scans, scans) << s.step;
    }
  }
}

// A look-up that finds no index holding the file builds it with the one read
// that hands over its documents, whole (lines and all): the dunning view's
// (every invoice), the journal's (a period) and a customer's; so does the
// editor's proposal of a new number, whose read also gives the number. Right
// after a change each reads the file once; once the change lies behind, the
// first builds the index to keep, and the next reads no more than the
// documents it hands over (a stretch of the file, or a few records alone).
TEST_F(BelegIndexTest, ALookUpThatBuildsTheIndexReadsTheFileOnce) {
  const testsupport::FileClock clock;
  // What a scan of the file gives each look-up: slot and the first line's text.
  const auto scanned = [](const Take& take) {
    std::vector<std::pair<int, std::string>> docs;
    for (CRechnung r; r.ReadNext(nullptr, 0);)
      if (take(r)) docs.emplace_back(r.Dnr, r.Posten[0].Name);
    return docs;
  };
  using Docs = std::vector<std::pair<int, std::string>>;
  const auto invoice = [](const CRechnung& r) { return r.Typ != CRechnung::kAngebot; };
  const struct {
    const char* look_up;
    std::function<Docs()> run;
    std::function<Docs()> expected;
    int held_scans;  // once the index holds the file
  } look_ups[] = {
      {"every invoice",
       [] {
         Docs d;
         GetBelegIndex().ForEachInvoice([&](CRechnung& r) { d.emplace_back(r.Dnr, r.Posten[0].Name); }, [&] { d.clear(); });
         return d;
       },
       [&] { return scanned(invoice); }, 1},
      {"a period",
       [] {
         Docs d;
         GetBelegIndex().ForEachInPeriod(kVon, kBis, [&](CRechnung& r) { d.emplace_back(r.Dnr, r.Posten[0].Name); },
                                         [&] { d.clear(); });
         return d;
       },
       [&] {
         return scanned([&](const CRechnung& r) { return invoice(r) && !r.Date.IsBefore(kVon) && !r.Date.IsAfter(kBis); });
       },
       1},
      {"a customer's",
       [] {
         Docs d;
         GetBelegIndex().ForEachOfCustomer(2, [&](CRechnung& r) { d.emplace_back(r.Dnr, r.Posten[0].Name); },
                                           [&] { d.clear(); });
         return d;
       },
       [&] { return scanned([](const CRechnung& r) { return r.iKundennummer == 2; }); }, 0},
      {"a new number proposed",
       [] {
         CRechnung r;
         r.Extern = 1;
         EXPECT_EQ(GetBelegIndex().NummerVorschlagen(r), 1);
         return Docs{{r.Extern, ""}};
       },
       [] { return Docs{{4, ""}}; }, 0},
  };
  for (const auto& l : look_ups) {
    // Another copy gives the December invoice of customer 2 a line of its own.
    testenv::OtherCopy<CRechnung> other("rechnung.dat");
    OtherSaves(other, 4, [&](CRechnung& r) { r.Posten[0].Name = l.look_up; });
    other.Reset();
    for (const int scans : {1, 1, -1, 1, l.held_scans}) {
      if (scans < 0) {
        clock.LetTimePass();
        continue;
      }
      const Docs expected = l.expected();
      ScanCounter counter;
      EXPECT_EQ(l.run(), expected) << l.look_up;
      EXPECT_EQ(counter.scans, scans) << l.look_up;
    }
  }
}

// A save while another copy holds the guard (it is appending) is stored without
// a word; the index then finds the change at its next look-up.
TEST_F(BelegIndexTest, ASaveWhileAnotherCopyHoldsTheGuardIsStoredWithoutATimeOut) {
  ASSERT_TRUE(GetBelegIndex().NummerVergeben(5, -1));
  testsupport::RecordingSink messages;
  {
    testenv::OtherCopy<CRechnung> other("rechnung.dat");
    ASSERT_EQ(other.HoldGuard(), 1);
    CRechnung r = Stored(4);
    r.Extern = 13;
    EXPECT_EQ(r.Save(), 1);
    other.ReleaseGuard();
  }
  EXPECT_TRUE(messages.texts.empty()) << testsupport::Joined(messages.texts);
  ExpectAsScanned("saved under another copy's guard");
}

// Each check is a program of its own (a fresh index) after the step; the side
// file spares it the scan only while the record file is as the side file says.
// Changes the 4 bytes that start so many bytes before the end of a file.
void Spoil(const std::string& path, std::int64_t from_end) {
  plat::File f;
  f.Open(path, plat::File::Access::ReadWrite);
  ASSERT_TRUE(f.IsOpen());
  f.Seek(f.Length() + from_end);
  const unsigned char bytes[4] = {0xff, 0xfe, 0x7f, 0x01};
  f.Write(bytes, 4);
}

TEST_F(BelegIndexTest, ANewProgramTakesTheIndexFromTheSideFileWhileItFits) {
  const testsupport::FileClock clock;
  clock.LetTimePass();
  ASSERT_TRUE(GetBelegIndex().NummerVergeben(5, -1));
  const std::string side = g_RechnungDatei.GetPath() + ".idx";
  const struct {
    const char* step;
    std::function<void()> change;
    std::int32_t nummer;
    int scans;
  } steps[] = {
      {"as the first program left it", [] {}, 5, 0},
      {"saved by another copy",
       [] {
         testenv::OtherCopy<CRechnung> other("rechnung.dat");
         OtherSaves(other, 0, [](CRechnung& r) { r.Extern = 21; });
         other.Later();
       },
       21, 1},
      {"written again by that scan", [] {}, 21, 0},
      {"a new invoice appended by another program",
       [] {
         CRechnung r = testenv::NetDokument(2, 22, CDatum(20, 12, 2026), 600, 2);
         ASSERT_EQ(AppendNeueRechnung(r), 1);
       },
       22, 1},
      {"written again by that scan", [] {}, 22, 0},
      {"a side file cut short",
       [&] {
         plat::File f;
         f.Open(side, plat::File::Access::ReadWrite);
         f.SetLength(f.Length() - 1);
       },
       22, 1},
      {"a side file of another record size",
       [&] {
         plat::File f;
         f.Open(side, plat::File::Access::ReadWrite);
         f.Seek(4);
         const unsigned char size[4] = {1, 0, 0, 0};
         f.Write(size, 4);
       },
       22, 1},
      // The numbers lie before the 9 bytes of each slot.
      {"the highest number in a side file changed",
       [&] { Spoil(side, -8 - 9 * std::int64_t{g_RechnungDatei.GetRecordCount()}); }, 22, 1},
      {"a FIFO in its place",
       [&] {
         fs::remove(side);
         ASSERT_EQ(::mkfifo(side.c_str(), 0600), 0);
       },
       22, 1},
      {"the side file the scan wrote in its place", [] {}, 22, 0},
  };
  for (const auto& s : steps) {
    s.change();
    clock.LetTimePass();
    CBelegIndex program;
    ScanCounter counter;
    EXPECT_TRUE(program.NummerVergeben(s.nummer, -1)) << s.step;
    EXPECT_FALSE(program.NummerVergeben(s.nummer + 100, -1)) << s.step;
    EXPECT_EQ(counter.scans, s.scans) << s.step;
    std::vector<int> slots;
    program.ForEachOfCustomer(2, [&](CRechnung& r) { slots.push_back(r.Dnr); }, [&] { slots.clear(); });
    EXPECT_EQ(slots, Scanned([](const CRechnung& r) { return r.iKundennummer == 2; })) << s.step;
  }
}

// On a clock of whole seconds, another copy's writes within the grain of the
// index's fill keep the stamp of "rechnung.dat" as it was; so do writes after
// time has passed, as the change count shows them. A new program (which would
// take the side file) and this program's index answer as a scan after each.
TEST_F(BelegIndexTest, AnotherCopysWritesWithinOneGrainOrAfterTimePassedAreSeen) {
  using Other = testenv::OtherCopy<CRechnung>;
  const struct {
    const char* step;
    std::function<void(Other&)> write;
  } steps[] = {
      {"renumbered", [](Other& o) { OtherSaves(o, 4, [](CRechnung& r) { r.Extern = 12; }); }},
      {"a quote made an invoice", [](Other& o) { OtherSaves(o, 3, [](CRechnung& r) { r.Typ = CRechnung::kRechnung; r.Extern = 4; }); }},
      {"deleted", [](Other& o) { OtherSaves(o, 1, [](CRechnung& r) { r.Belegt = 0; }); }},
      {"saved for another customer", [](Other& o) { OtherSaves(o, 2, [](CRechnung& r) { r.iKundennummer = 3; }); }},
      {"appended into the free slot",
       [](Other& o) {
         CRechnung r = testenv::NetDokument(1, 13, CDatum(22, 12, 2026), 800, 2);
         ASSERT_EQ(o.Append(r), 1);
       }},
  };
  const testsupport::FileClock clock(testsupport::FileClock::kSecond);
  ASSERT_TRUE(GetBelegIndex().NummerVergeben(5, -1));
  for (const bool passed : {false, true}) {
    for (const auto& s : steps) {
      const std::string step = std::string(s.step) + (passed ? ", after time passed" : ", within the grain");
      if (passed) {
        clock.LetTimePass();
        ASSERT_TRUE(GetBelegIndex().NummerVergeben(1, -1));
      }
      Other other("rechnung.dat");
      other.SetKeepExtern(1);
      s.write(other);
      CBelegIndex program;
      ExpectProgramAsScanned(program, step + ", a new program");
      ExpectAsScanned(step.c_str());
    }
  }
}

// A new invoice appended by another program that stops before any of its
// writes: the next program's index, from the side file or from a scan, is that
// of the file as it was left.
TEST_F(BelegIndexTest, AnAppendStoppedAnywhereNeverLeavesAHalfWrittenSideFileTaken) {
  const testsupport::FileClock clock;
  clock.LetTimePass();
  ASSERT_TRUE(GetBelegIndex().NummerVergeben(5, -1));
  const std::string path = g_RechnungDatei.GetPath();
  const std::vector<std::string> files{path, path + ".idx", g_RechnungDatei.ChangeCountPath()};
  std::vector<std::vector<unsigned char>> bytes;
  for (const std::string& f : files) bytes.push_back(FileBytes(f));
  plat::File record;
  record.Open(path, plat::File::Access::Read);
  const plat::FileStamp stamp = record.Stamp();
  // The three files as they were, the record file with its stamp.
  const auto prepare = [&] {
    g_RechnungDatei.Reset();
    for (std::size_t i = 0; i < files.size(); ++i) {
      plat::File f;
      f.Open(files[i], plat::File::Access::ReadWrite);
      f.SetLength(0);
      f.Write(bytes[i].data(), bytes[i].size());
      if (i == 0) f.SetModifiedTime(stamp.mtime_ns);
    }
  };
  const long total = testsupport::ForEachWritePoint(
      prepare,
      [] {
        CRechnung r = testenv::NetDokument(2, 14, CDatum(20, 12, 2026), 600, 2);
        AppendNeueRechnung(r);
      },
      [&](long k, long n) {
        CBelegIndex program;
        ExpectProgramAsScanned(program, "stop before write point " + std::to_string(k) + " of " + std::to_string(n));
      });
  EXPECT_GE(total, 2);  // the count and the record
}

// A new document appended right after a change, while no state proves the
// index, costs one read of "rechnung.dat": the number check's scan tells the
// append the free slot and the numbers, also when the number is taken and the
// next free one replaces it.
TEST_F(BelegIndexTest, ANewDocumentRightAfterAChangeCostsOneReadOfTheFile) {
  const testsupport::FileClock clock(testsupport::FileClock::kSecond);
  CRechnung weg = Stored(1);
  ASSERT_EQ(weg.Delete(-1), 1);
  const struct {
    std::int32_t nummer, stored_as;
    int slot;
    std::int32_t laufend;  // Nummer
  } appends[] = {
      {3, 4, 1, 6},  // taken by slot 2: the next number no document carries
      {40, 40, 5, 7},
  };
  for (const auto& a : appends) {
    CRechnung r = testenv::NetDokument(2, a.nummer, CDatum(20, 12, 2026), 600, 2);
    ScanCounter counter;
    ASSERT_EQ(AppendNeueRechnung(r), 1);
    EXPECT_EQ(counter.scans, 1) << a.nummer;
    EXPECT_EQ(r.Extern, a.stored_as);
    const CRechnung stored = Stored(a.slot);
    EXPECT_EQ(stored.Extern, a.stored_as);
    EXPECT_EQ(stored.Nummer, a.laufend);
  }
  ExpectAsScanned("after both appends");
}

// Once the last change lies behind, the read that brings the index up to date
// also tells the number assignment what the file holds: the customer's
// documents shown, then a new document's number proposed, checked and appended
// cost one read of "rechnung.dat", and the document takes a number that none
// carried.
TEST_F(BelegIndexTest, TheIndexBuildAlsoGivesTheNextNewDocumentsNumbers) {
  const testsupport::FileClock clock;
  clock.LetTimePass();
  const std::vector<int> of_customer = Scanned([](const CRechnung& r) { return r.iKundennummer == 2; });
  std::set<std::int32_t> carried;
  for (CRechnung r; r.ReadNext(nullptr, 0);) carried.insert(r.Extern);
  ScanCounter counter;
  EXPECT_EQ(OfCustomer(2), of_customer);
  CRechnung r = testenv::NetDokument(2, 1, CDatum(20, 12, 2026), 600, 2);
  ASSERT_EQ(r.AssignExtern(), 1);
  ASSERT_EQ(AppendNeueRechnung(r), 1);
  EXPECT_EQ(counter.scans, 1);
  EXPECT_EQ(carried.count(r.Extern), 0u) << r.Extern;
  ExpectAsScanned("after the append");
}

// This program's writes are read from the file by each look-up until they lie
// far enough behind; the next look-up of documents then writes the side file
// for the file as it is, which a new program takes without a scan.
TEST_F(BelegIndexTest, OwnWritesReachTheSideFileOnceTheyLieBehind) {
  const testsupport::FileClock clock;
  CBelegIndex& index = GetBelegIndex();
  index.ForEachInvoice([](CRechnung&) {}, [] {});
  CRechnung r = Stored(4);
  {
    ScanCounter counter;
    for (std::int32_t nummer = 100; nummer < 110; ++nummer) {
      r.Extern = nummer;
      ASSERT_EQ(r.Save(), 1);
    }
    EXPECT_TRUE(index.NummerVergeben(109, -1));
    EXPECT_FALSE(index.NummerVergeben(108, -1));
    EXPECT_EQ(counter.scans, 2);
  }
  clock.LetTimePass();
  index.ForEachOfCustomer(9, [](CRechnung&) {}, [] {});
  CBelegIndex program;
  {
    ScanCounter counter;
    EXPECT_TRUE(program.NummerVergeben(109, -1));
    EXPECT_FALSE(program.NummerVergeben(108, -1));
    EXPECT_EQ(counter.scans, 0);
  }
  ExpectProgramAsScanned(program, "after this program's saves");
}

// The side file is read a block of entries and of numbers at a time: a new
// program finds the one document of a customer, and the one of a month, in the
// last of many blocks without a scan, the first through the side file's
// entries, the second through the index loaded whole.
TEST_F(BelegIndexTest, ASideFileOfManyBlocksIsTakenWhole) {
  constexpr int kDokumente = 3000;
  const CDatum januar(5, 1, 2027);
  for (int i = 0; i < kDokumente; ++i) {
    const std::int32_t kunde = i == kDokumente - 10 ? 9 : 1 + i % 3;
    CRechnung r = testenv::NetDokument(kunde, 1000 + i * 7 % kDokumente, i == kDokumente - 20 ? januar : kVon, 100, 2);
    r.Dnr = 5 + i;
    r.Belegt = 1;
    r.Nummer = 100 + i;
    ASSERT_EQ(g_RechnungDatei.Write(r), 1);
  }
  const testsupport::FileClock clock;
  clock.LetTimePass();
  {
    CBelegIndex builder;
    ASSERT_TRUE(builder.NummerVergeben(5, -1));
  }
  CBelegIndex program;
  std::vector<int> kunde, monat;
  {
    ScanCounter counter;
    program.ForEachOfCustomer(9, [&](CRechnung& r) { kunde.push_back(r.Dnr); }, [&] { kunde.clear(); });
    program.ForEachInPeriod(CDatum(1, 1, 2027), CDatum(31, 1, 2027), [&](CRechnung& r) { monat.push_back(r.Dnr); },
                            [&] { monat.clear(); });
    EXPECT_TRUE(program.NummerVergeben(1000 + kDokumente - 1, -1));
    EXPECT_EQ(counter.scans, 0);
  }
  EXPECT_EQ(kunde, std::vector<int>{5 + kDokumente - 10});
  EXPECT_EQ(monat, std::vector<int>{5 + kDokumente - 20});
  ExpectProgramAsScanned(program, "many blocks, loaded");
  CBelegIndex fresh;
  ExpectProgramAsScanned(fresh, "many blocks, from the side file");
}

}  // namespace
