// The customer extract and its side file beside "adress.dat": a new program
// takes the customer lists from the side file only while it fits the record
// file and is whole, a save of this program within one grain of the clock is
// never hidden behind it, and a restored "adress.dat" is never read through it.
#include "data/kunden_auszug.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>

#include "accessor_env.h"
#include "scan_counter.h"
#include "core/backup.h"
#include "core/side_file.h"
#include "data/adresse.h"
#include "data/kunden_namen_liste.h"
#include "testsupport/file_clock.h"

namespace {

namespace fs = std::filesystem;

using testenv::ScanCounter;

// All an extract holds, to compare one with another.
struct Inhalt {
  std::vector<unsigned char> teile;
  std::vector<int> nach_name;
  int slots = 0;
  bool operator==(const Inhalt&) const = default;
};

Inhalt Of(const CKundenAuszug& a) {
  const unsigned char* teile = a.Teile();
  return {std::vector<unsigned char>(teile, teile + a.GetCount() * CKundenAuszug::kTeilBytes), a.NachName(),
          a.GetSlots()};
}

void Put32(std::string& bytes, std::size_t at, std::int32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * i));
}
void Put64(std::string& bytes, std::size_t at, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) bytes[at + i] = static_cast<char>(v >> (8 * i));
}
std::int32_t Get32(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return static_cast<std::int32_t>(v);
}

class KundenAuszugTest : public AccessorTest {
 protected:
  // Five customers, the third deleted again; once they lay behind, a first
  // program wrote the side file.
  void SetUp() override {
    AccessorTest::SetUp();
    std::error_code ec;
    fs::remove(CKundenAuszug::SeitendateiPfad(), ec);
    for (const char* name : {"Zahn", "adler", "Öhme", "Adler", "Berg"}) {
      CAdresse a;
      a.SetName(name);
      ASSERT_TRUE(a.Append());
      nummern_.push_back(a.Nummer);
    }
    CAdresse weg;
    ASSERT_TRUE(weg.LoadByNummer(nummern_[2]));
    ASSERT_TRUE(weg.Delete(-1));
    clock_.LetTimePass();
    CKundenAuszuege first;
    first.Aktuell();
    ASSERT_TRUE(fs::exists(CKundenAuszug::SeitendateiPfad()));
  }

  static std::string NameIn(const std::shared_ptr<const CKundenAuszug>& auszug, std::int32_t nummer) {
    return CKundenNamenListe(auszug).GetName(nummer);
  }
  // Saves the customer under a new name of the same length, so the file keeps its length.
  static void Rename(std::int32_t nummer, const std::string& name) {
    CAdresse a;
    ASSERT_TRUE(a.LoadByNummer(nummer));
    a.SetName(name);
    ASSERT_TRUE(a.Save());
  }

  testsupport::FileClock clock_;
  std::vector<std::int32_t> nummern_;
};

// Each check is a program of its own after the step. The header's fields, the
// slots and the order are changed with the check sums made to fit again, so that
// each check of the content is met on its own.
TEST_F(KundenAuszugTest, ANewProgramTakesTheSideFileOnlyWhileItFitsAndIsWhole) {
  const std::string side = CKundenAuszug::SeitendateiPfad();
  // The header: kind, record size, the state (length, times, device, inode,
  // count identity, count), three sections of (length, sum), the header's sum.
  constexpr std::size_t kLength = 8, kMtime = 16, kZaehler = 56, kSections = 68, kHeader = kSections + 3 * 16 + 8;
  constexpr std::size_t kSlots = kHeader + 4 * CKundenAuszug::kTeilBytes, kOrder = kSlots + 4 * 4;
  const Inhalt scanned = Of(CKundenAuszug::AusDatei());
  ASSERT_EQ(scanned.teile.size(), 4u * CKundenAuszug::kTeilBytes);
  // The sums of the sections and of the header made to fit the bytes again.
  const auto resum = [](std::string& b) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(b.data());
    std::size_t at = kHeader;
    for (std::size_t i = 0; i < 3; ++i) {
      const auto length = static_cast<std::size_t>(Get32(b, kSections + 16 * i));
      Put64(b, kSections + 16 * i + 8, CSideFile::Sum(bytes + at, length));
      at += length;
    }
    Put64(b, kHeader - 8, CSideFile::Sum(bytes, kHeader - 8));
  };
  using Patch = std::function<void(std::string&)>;
  const auto swap32 = [](std::string& b, std::size_t x, std::size_t y) {
    const std::int32_t v = Get32(b, x);
    Put32(b, x, Get32(b, y));
    Put32(b, y, v);
  };
  const struct {
    const char* step;
    Patch patch;
    bool resum;
    int scans;
  } steps[] = {
      {"as the first program left it", nullptr, false, 0},
      {"cut short", [](std::string& b) { b.pop_back(); }, false, 1},
      {"another kind", [](std::string& b) { b[0] = 'X'; }, false, 1},
      {"another record size", [](std::string& b) { Put32(b, 4, Get32(b, 4) + 1); }, true, 1},
      {"written for another length", [](std::string& b) { Put32(b, kLength, Get32(b, kLength) + 1464); }, true, 1},
      {"written for another modification time", [](std::string& b) { Put32(b, kMtime, Get32(b, kMtime) + 1); }, true, 1},
      {"written for another change count", [](std::string& b) { Put32(b, kZaehler, Get32(b, kZaehler) + 1); }, true, 1},
      {"a byte of a name damaged", [](std::string& b) { b[kHeader + 9] ^= 0x20; }, false, 1},
      {"a customer not in use", [](std::string& b) { b[kHeader] = 0; }, true, 1},
      {"bytes behind a name's end", [](std::string& b) { b[kHeader + 9 + 38] = 'x'; }, true, 1},
      {"slots out of order", [&](std::string& b) { swap32(b, kSlots, kSlots + 4); }, true, 1},
      {"a slot beyond the file", [](std::string& b) { Put32(b, kSlots + 12, 5); }, true, 1},
      {"a customer twice in the name order", [](std::string& b) { Put32(b, kOrder + 4, Get32(b, kOrder)); }, true, 1},
      {"equal names against file order", [&](std::string& b) { swap32(b, kOrder, kOrder + 4); }, true, 1},
      {"the name order not sorted", [&](std::string& b) { swap32(b, kOrder + 8, kOrder + 12); }, true, 1},
  };
  for (const auto& s : steps) {
    if (s.patch) {
      std::string bytes = ReadFile(side);
      s.patch(bytes);
      if (s.resum) resum(bytes);
      WriteFile(side, bytes);
    }
    ScanCounter counter;
    CKundenAuszuege program;
    const auto auszug = program.Aktuell();
    EXPECT_EQ(counter.scans, s.scans) << s.step;
    EXPECT_EQ(Of(*auszug), scanned) << s.step;
    EXPECT_EQ(NameIn(auszug, nummern_[3]), "Adler") << s.step;
    EXPECT_EQ(NameIn(auszug, nummern_[2]), "") << s.step;
  }
}

// A scan fills the store's number index on the way; an extract from the side
// file gives it the same, so that the customers of a list are loaded without a
// scan each.
TEST_F(KundenAuszugTest, CustomersAreLoadedWithoutAScanWhenTheListsCameFromTheSideFile) {
  g_AdressDatei.Reset();
  ScanCounter counter;
  CKundenAuszuege program;
  program.Aktuell();
  for (std::size_t i : {0u, 1u, 3u, 4u}) {
    CAdresse a;
    EXPECT_TRUE(a.LoadByNummer(nummern_[i])) << i;
  }
  CAdresse weg;
  EXPECT_FALSE(weg.LoadByNummer(nummern_[2]));
  EXPECT_EQ(counter.scans, 1);  // only the deleted customer's number is looked for
}

// On a clock of whole seconds, this program's save within one grain leaves the
// file's length and times as they were: neither the extract made before nor a
// side file is taken for it, until the save lies behind; then the scan that
// follows writes the side file for the next program.
TEST_F(KundenAuszugTest, ASaveOfThisProgramWithinOneGrainIsNeverHiddenBehindTheSideFile) {
  const testsupport::FileClock clock(testsupport::FileClock::kSecond);
  CKundenAuszuege program;
  const auto erste = program.Aktuell();
  Rename(nummern_[1], "ADLER");
  ScanCounter counter;
  const auto zweite = program.Aktuell();
  EXPECT_EQ(counter.scans, 1);
  EXPECT_EQ(NameIn(erste, nummern_[1]), "adler");
  EXPECT_EQ(NameIn(zweite, nummern_[1]), "ADLER");
  CKundenAuszuege next;
  EXPECT_EQ(NameIn(next.Aktuell(), nummern_[1]), "ADLER");
  EXPECT_EQ(counter.scans, 2);
  clock.LetTimePass();
  for (const int scans : {3, 3}) {
    CKundenAuszuege later;
    EXPECT_EQ(NameIn(later.Aktuell(), nummern_[1]), "ADLER");
    EXPECT_EQ(counter.scans, scans);
  }
}

// A restore writes "adress.dat" anew: its length is the backed-up file's and its
// time that of the restore, which on a file system with a coarse clock may be
// the time of the replaced file. The side file written for the replaced file
// goes with it, so a new program reads the restored customers.
TEST_F(KundenAuszugTest, ARestoredAdressDatIsNeverReadThroughTheSideFileOfTheReplacedOne) {
  const std::string adress = g_AdressDatei.GetPath();
  const std::string backup = GetProgramDir() + "kunden.bkp";
  ASSERT_EQ(CBackup().Create(GetDataPath(""), backup, 8), 1);
  Rename(nummern_[1], "Adlex");
  clock_.LetTimePass();
  {
    CKundenAuszuege program;
    ASSERT_EQ(NameIn(program.Aktuell(), nummern_[1]), "Adlex");
  }
  const auto changed = fs::last_write_time(adress);
  ASSERT_EQ(CBackup().Restore(backup, GetDataPath(""), nullptr), 1);
  fs::last_write_time(adress, changed);
  clock_.LetTimePass();
  CKundenAuszuege next;
  EXPECT_EQ(NameIn(next.Aktuell(), nummern_[1]), "adler");
}

// The side file is read a block of slots and of the order at a time: one of
// many blocks, names in no order, is taken whole without a scan.
TEST_F(KundenAuszugTest, ASideFileOfManyBlocksIsTakenWhole) {
  constexpr int kKunden = 10000;
  for (int i = 0; i < kKunden; ++i) {
    CAdresse a;
    a.Dnr = 5 + i;
    a.Belegt = 1;
    a.Nummer = 100 + i;
    a.SetName("Kunde " + std::to_string(i * 7919 % kKunden));
    ASSERT_EQ(g_AdressDatei.Write(a), 1);
  }
  const Inhalt scanned = Of(CKundenAuszug::AusDatei());
  clock_.LetTimePass();
  CKundenAuszuege first;
  first.Aktuell();
  ScanCounter counter;
  CKundenAuszuege program;
  EXPECT_EQ(Of(*program.Aktuell()), scanned);
  EXPECT_EQ(counter.scans, 0);
}

}  // namespace
