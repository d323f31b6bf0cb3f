// The take-over from older files built here byte by byte from their layouts:
// every field, the discount rules, slots without gaps, what is emptied and what
// stays, and the runs that must change nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/data_path.h"
#include "core/message_sink.h"
#include "core/record_stream.h"
#include "data/adresse.h"
#include "data/rechnung.h"
#include "data/tables.h"
#include "import/kelmar_import.h"
#include "import/kelmar_records.h"
#include "platform/clock.h"
#include "testsupport/faults.h"
#include "testsupport/odd_files.h"
#include "ui_program_folder.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// Builds older customer and document files in memory, runs the take-over on them and compares the
// new tables, the data folder and the messages with what is expected. The Put functions place
// single values at fixed offsets, Kunde and Rechnung assemble whole records from them, and
// WriteFile puts the records one after another into a file. The fixture fills the data folder with
// dummy files and WriteOld fills the older folder, so each run starts from a known state.
// RunKelmarImport gets its answers through the ports, while errors arrive at the message sink.
[[maybe_unused]] ::testing::Environment* const kFolder =
    testenv::AddUiProgramFolder("import-", "rechnung_import_tests", {.program_module = true});

// Writes the low byte first whatever the host's byte order; 1004 becomes EC 03 00 00. The cast to
// unsigned keeps the shift well defined for negative values.
void Put32(Bytes& b, std::size_t at, std::int32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(static_cast<std::uint32_t>(v) >> (8 * i));
}
void Put16(Bytes& b, std::size_t at, int v) {
  b[at] = static_cast<unsigned char>(v & 0xFF);
  b[at + 1] = static_cast<unsigned char>((v >> 8) & 0xFF);
}
// No terminating zero is written and no length is checked: the text ends at the zeros of the fresh
// buffer, or runs into the next field if it is too long.
void PutText(Bytes& b, std::size_t at, const std::string& s) { std::memcpy(b.data() + at, s.data(), s.size()); }
void PutDouble(Bytes& b, std::size_t at, double d) { std::memcpy(b.data() + at, &d, 8); }
void PutDate(Bytes& b, std::size_t at, int d, int m, int y) {
  b[at] = static_cast<unsigned char>(d);
  b[at + 1] = static_cast<unsigned char>(m);
  Put16(b, at + 2, y);
}
// Old amount: int16 whole units, int8 hundredths.
void PutMoney3(Bytes& b, std::size_t at, int units, int hundredths) {
  // 19 units and 99 hundredths become the bytes 13 00 63.
  Put16(b, at, units);
  b[at + 2] = static_cast<unsigned char>(hundredths);
}
// The head shared by both record layouts; the fields specific to each start at offset 60.
void Common(Bytes& b, std::int32_t in_use, std::int32_t nummer, const std::string& name, std::int32_t ext) {
  Put32(b, 0, in_use);
  Put32(b, 4, 77);
  Put32(b, 8, nummer);
  PutText(b, 12, name);
  Put32(b, 52, ext);
}

Bytes Kunde(std::int32_t in_use, std::int32_t nummer, const std::string& name) {
  Bytes b(952, 0);
  // The external number is kept apart from the internal one, so customer 4 must come out with
  // Extern 1004 and Kundennummer "1004", not with 4.
  Common(b, in_use, nummer, name, 1000 + nummer);
  Put32(b, 60, 1);
  PutText(b, 64, "Hauptstr. 1");
  PutText(b, 104, "12345 Musterstadt");
  PutText(b, 144, "030 111");
  PutText(b, 174, "030 222");
  // The last two contacts change places in the take-over: this one ends up in kontakt[3], and the
  // one at 234 in kontakt[2].
  PutText(b, 204, "0170 333");
  PutText(b, 234, "030 444");
  // Longer than the new memo takes: 399 of the 450 characters must remain.
  PutText(b, 264, std::string(450, 'm'));
  Put32(b, 764, 0);
  PutText(b, 768, "Karl Kontakt");
  // A valid date on purpose: the test expects GebDat to be unset even so.
  PutDate(b, 808, 1, 2, 1990);
  // The hyphen here and the blanks in the next field must be gone after the take-over, leaving
  // "123456" and "10020030".
  PutText(b, 812, "123-456");
  PutText(b, 824, "100 200 30");
  // This text fills its 30 bytes up to the next field with no zero at the end; the X marks the
  // character that must be cut. In the bank name below, Y and Z do the same after 27 characters.
  PutText(b, 834, std::string(29, 'i') + "X");
  PutText(b, 864, std::string(27, 'b') + "YZ");
  return b;
}

// Anzahl counts whole pieces here, while the new line stores hundredths, so 3 becomes 300.
struct OldLine {
  int units, hundredths, anzahl;
  std::int32_t artikel;
};

Bytes Rechnung(std::int32_t in_use, std::int32_t nummer, const std::vector<OldLine>& lines, int is_amount,
               double rabatt) {
  Bytes b(960, 0);
  Common(b, in_use, nummer, "egal", 500 + nummer);
  PutDate(b, 60, 3, 4, 2001);
  // A day of 0xFF has to come out as a date that is not set, and the impossible 31.02.2001 below
  // as the last day of that month, 28.02.2001.
  PutDate(b, 64, 0xFF, 0, 0);
  PutDate(b, 68, 31, 2, 2001);
  Put32(b, 72, 1);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // A line takes 49 bytes: 40 of text, 3 of price, 2 of quantity and 4 of article number.
    // Fifteen lines end exactly at 815, where the discount starts, so a longer list would be
    // overwritten by it.
    const std::size_t at = 80 + i * 49;
    PutText(b, at, "Zeile " + std::to_string(i) + std::string(35, 'z'));
    PutMoney3(b, at + 40, lines[i].units, lines[i].hundredths);
    Put16(b, at + 43, lines[i].anzahl);
    Put32(b, at + 45, lines[i].artikel);
  }
  Put32(b, 815, is_amount);
  PutDouble(b, 819, rabatt);
  // 0.29 and the 19.99 below have no exact binary form, and times 100 they land just under 29 and
  // 1999. Cutting off instead of rounding would lose a hundredth.
  PutDouble(b, 827, 0.29);
  PutDouble(b, 943, 19.99);
  return b;
}

void WriteFile(const std::string& path, const std::vector<Bytes>& records) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const Bytes& r : records) out.write(reinterpret_cast<const char*>(r.data()), static_cast<std::streamsize>(r.size()));
}

// Maps each file name to its bytes, so comparing two snapshots also finds files that were added or
// removed.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(folder)) {
    std::ifstream in(e.path(), std::ios::binary);
    files[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

struct Messages : IMessageSink {
  int Show(const std::string& text, unsigned) override {
    texts.push_back(text);
    return 1;
  }
  std::vector<std::string> texts;
};

class KelmarImportTest : public ::testing::Test {
 protected:
  // Also called by hand at the start of each case in the loops below, to rebuild both folders. It
  // leaves sink_ and status_ filled, which is why those loops look at the last status.
  void SetUp() override {
    const plat::LocalTime t{2026, 12, 15, 10, 0, 0, 0};
    plat::SetFixedTime(&t);
    SetMessageSink(&sink_);
    // The tables are globals that outlive a test, so they are reset before the files under them
    // are replaced.
    for (CDatenDatei* table : {&g_AdressDatei, &g_RechnungDatei, &g_ArtikelDatei, &g_KundenZahlungDatei,
                               &g_EinzugDatei, &g_LieferungDatei, &g_LagerbuchDatei})
      table->Reset();
    fs::remove_all(GetDataPath(""));
    fs::create_directories(GetDataPath(""));
    old_ = GetProgramDir() + "alt";
    fs::remove_all(old_);
    fs::create_directories(old_);
    // Current data that the take-over must empty or keep.
    for (const char* name : {"adress.dat", "rechnung.dat", "kzahlung.dat", "einzug.dat", "lieferung.dat",
                             "artikel.dat", "lagerbuch.dat", "data.ini"})
      WriteFile(GetDataPath(name), {Bytes(300, 0x5A)});
  }
  void TearDown() override {
    SetMessageSink(nullptr);
    plat::SetFixedTime(nullptr);
  }
  void WriteOld() {
    // Only a first value of exactly 1 counts as in use: customers 4, 6 and 9 are taken over into
    // slots 0 to 2, while the records with 0 and 2 are skipped.
    WriteFile(old_ + "/kunden.dat", {Kunde(1, 4, "Erste GmbH"), Kunde(0, 5, "frei"), Kunde(1, 6, "Zweite"),
                                     Kunde(2, 7, "kaputt"), Kunde(0, 8, ""), Kunde(1, 9, "Dritte")});
    // The middle line has quantity 0 and must be dropped, so article 44 moves up to the second
    // position.
    WriteFile(old_ + "/rechnung.dat", {Rechnung(1, 11, {{19, 99, 3, 42}, {5, 0, 0, 43}, {10, 1, 2, 44}}, 0, 5.1)});
    WriteFile(old_ + "/kelmar.exe", {Bytes(4, 1)});
  }
  // Gives the same answer to every question and records the flags. The vector is held by pointer
  // and has to outlive the run.
  KelmarPorts Answer(std::vector<unsigned>* asked, int answer = 1) {
    return {[asked, answer](const std::string&, unsigned flags) {
              asked->push_back(flags);
              return answer;
            },
            [this](const std::string& s) { status_.push_back(s); }};
  }

  Messages sink_;
  std::string old_;
  std::vector<std::string> status_;
};

TEST_F(KelmarImportTest, PathsWithAndWithoutTrailingSeparator) {
  EXPECT_EQ(KelmarPath("/a/b", "kunden.dat"), "/a/b/kunden.dat");
  EXPECT_EQ(KelmarPath("/a/b/", "kunden.dat"), "/a/b/kunden.dat");
  EXPECT_EQ(KelmarPath("", "kunden.dat"), "/kunden.dat");
}

TEST_F(KelmarImportTest, CustomersAndDocumentsFieldByField) {
  WriteOld();
  const auto old_before = Snapshot(old_);
  std::vector<unsigned> asked;
  ASSERT_EQ(RunKelmarImport(old_, Answer(&asked)), 1);
  EXPECT_EQ(asked.size(), 1u);  // "kelmar.exe" is there: only the confirmation
  EXPECT_EQ(status_.back(), "Datenübernahme abgeschlossen.");
  EXPECT_EQ(Snapshot(old_), old_before);
  // Makes the count below come from the new file instead of the state held from before the
  // take-over.
  g_AdressDatei.Reset();
  ASSERT_EQ(g_AdressDatei.GetRecordCount(), 3);
  const std::int32_t nummern[] = {4, 6, 9};
  for (int slot = 0; slot < 3; ++slot) {
    CAdresse k;
    ASSERT_TRUE(k.Load(slot));
    EXPECT_EQ(k.Belegt, 1);
    EXPECT_EQ(k.Nummer, nummern[slot]);
  }
  CAdresse k;
  ASSERT_TRUE(k.Load(0));
  EXPECT_EQ(k.Name, "Erste GmbH");
  EXPECT_EQ(k.Extern, 1004);
  EXPECT_EQ(k.Kundennummer, "1004");
  EXPECT_EQ(k.Anrede, 1);
  EXPECT_EQ(k.Anrede2, 0);
  EXPECT_EQ(k.Strasse, "Hauptstr. 1");
  EXPECT_EQ(k.Stadt, "12345 Musterstadt");
  EXPECT_EQ(k.kontakt[0], "030 111");
  EXPECT_EQ(k.kontakt[1], "030 222");
  EXPECT_EQ(k.kontakt[2], "030 444");
  EXPECT_EQ(k.kontakt[3], "0170 333");
  EXPECT_EQ(k.Memo, std::string(399, 'm'));
  EXPECT_EQ(k.Name2, "Karl Kontakt");
  EXPECT_FALSE(k.GebDat.IsSet());
  EXPECT_EQ(k.Konto.Kto, "123456");
  EXPECT_EQ(k.Konto.Blz, "10020030");
  EXPECT_EQ(k.Konto.Inhaber, std::string(29, 'i'));
  EXPECT_EQ(k.Konto.Bank, std::string(27, 'b'));
  EXPECT_EQ(k.Land, 0);

  g_RechnungDatei.Reset();
  ASSERT_EQ(g_RechnungDatei.GetRecordCount(), 1);
  CRechnung r;
  ASSERT_TRUE(r.Load(0));
  EXPECT_EQ(r.Nummer, 11);
  EXPECT_EQ(r.Extern, 511);
  EXPECT_EQ(r.Typ, CRechnung::kRechnung);
  EXPECT_EQ(r.Date.Format(), "03.04.2001");
  EXPECT_FALSE(r.AuftragDate.IsSet());
  EXPECT_EQ(r.LieferDate.Format(), "28.02.2001");
  EXPECT_EQ(r.iKundennummer, 1);
  EXPECT_EQ(r.Porto, 29);
  EXPECT_EQ(r.Bezahlt, 1999);
  EXPECT_EQ(r.Rabatt, 510);
  const CRechnungPosten& a = r.Posten[0];
  EXPECT_EQ(a.Typ, CRechnungPosten::kArtikel);
  EXPECT_EQ(a.Name, "Zeile 0" + std::string(31, 'z'));
  EXPECT_EQ(a.Artikelnummer, "42");
  EXPECT_EQ(a.iArtikelnummer, 42);
  EXPECT_EQ(a.Anzahl, 300);
  EXPECT_EQ(a.Geliefert, 0);
  EXPECT_EQ(a.Preis, 1999);
  EXPECT_EQ(a.Mwst, 2);
  EXPECT_EQ(r.Posten[1].Anzahl, 200);
  EXPECT_EQ(r.Posten[1].iArtikelnummer, 44);
  EXPECT_EQ(r.Posten[1].Preis, 1001);
  EXPECT_EQ(r.Posten[2].Typ, CRechnungPosten::kLeer);
}

// KelmarRabatt returns hundredths of a percent. A percentage is scaled directly, 5.1 to 510; an
// amount is set against the sum of the lines, so 0.58 on 4 times 50.00 is 0.29 %, giving 29. An
// amount with a sum of zero must give 0, since there is nothing to divide by.
TEST_F(KelmarImportTest, DiscountRoundedToTheNearestHundredth) {
  struct Case {
    int is_amount;
    double rabatt;
    std::vector<OldLine> lines;
    std::int32_t expected;
  } cases[] = {
      {0, 5.0, {{1, 0, 1, 1}}, 500},         {0, 5.1, {{1, 0, 1, 1}}, 510},
      {1, 10.0, {{100, 0, 2, 1}}, 500},      {1, 4.10, {{100, 0, 1, 1}}, 410},
      {1, 0.58, {{50, 0, 4, 1}}, 29},        {1, 3.0, {}, 0},
      {1, 3.0, {{10, 0, 0, 1}}, 0},          {0, 0.0, {}, 0},
  };
  for (const Case& c : cases) {
    const Bytes bytes = Rechnung(1, 1, c.lines, c.is_amount, c.rabatt);
    // The record gets into the stream without a file: the buffer is filled in store mode, then
    // Restart switches to loading from its start.
    CRecordStream s(960, CRecordStream::kStore);
    std::memcpy(s.GetBuffer(), bytes.data(), bytes.size());
    s.Restart(CRecordStream::kLoad);
    CKelmarRechnung old;
    old.Serialize(s);
    // Reading must use up the whole record of 960 bytes, trailing bytes included.
    EXPECT_EQ(s.GetPosition(), 960);
    EXPECT_EQ(KelmarRabatt(old), c.expected) << c.rabatt << " amount " << c.is_amount;
  }
}

// The new customer and document files replace the current ones with their
// access bits; everything else stays as it is.
TEST_F(KelmarImportTest, PaymentsOrdersDeliveriesArticlesStockSettingsKept) {
  WriteOld();
  // 0640 is set explicitly so that the check at the end does not depend on the default bits of a
  // newly created file.
  for (const char* name : {"adress.dat", "rechnung.dat"}) fs::permissions(GetDataPath(name), fs::perms(0640));
  const auto before = Snapshot(GetDataPath(""));
  std::vector<unsigned> asked;
  ASSERT_EQ(RunKelmarImport(old_, Answer(&asked)), 1);
  const auto after = Snapshot(GetDataPath(""));
  for (const char* kept : {"kzahlung.dat", "einzug.dat", "lieferung.dat", "artikel.dat", "lagerbuch.dat", "data.ini"})
    EXPECT_EQ(after.at(kept), before.at(kept)) << kept;
  EXPECT_EQ(after.size(), before.size());  // no new file left beside them
  for (const char* name : {"adress.dat", "rechnung.dat"})
    EXPECT_EQ(fs::status(GetDataPath(name)).permissions(), fs::perms(0640)) << name;
}

// A disk that fills up while the documents are written: the take-over stops at
// the first failed write, says so, and leaves every current file as it was.
TEST_F(KelmarImportTest, AFullDiskStopsTheTakeOverAndKeepsTheCurrentFiles) {
  std::vector<Bytes> docs;
  for (int i = 0; i < 60; ++i) docs.push_back(Rechnung(1, 100 + i, {{1, 0, 1, 1}}, 0, 0));
  WriteOld();
  WriteFile(old_ + "/rechnung.dat", docs);
  const auto before = Snapshot(GetDataPath(""));
  // The size limit applies to a whole process, so the run happens in a child and its outcome comes
  // back as one string to compare.
  const std::string report = testsupport::InChild([&] {
    // The spare 100 bytes let the 21st of the 60 documents begin but not finish, so the failure
    // falls in the middle of a record.
    testsupport::LimitFileSize(20 * CRechnung::kStoredSize + 100);  // room for 20 documents
    std::vector<unsigned> asked;
    const int result = RunKelmarImport(old_, Answer(&asked));
    std::string texts;
    for (const std::string& t : sink_.texts) texts += t + "|";
    return std::to_string(result) + "|" + status_.back() + "|" + texts;
  });
  // Exactly one message is expected, which proves that writing stopped at the first failure
  // instead of reporting each remaining document.
  EXPECT_EQ(report, "0|Abgebrochen, die aktuellen Daten sind unverändert.|"
                    "Der folgende Fehler ist aufgetreten:\nFestplatte voll\n" + GetDataPath("rechnung.dat.tmp") + "|");
  EXPECT_EQ(Snapshot(GetDataPath("")), before);
}

// Only whole older records are taken over; the closing line counts the torn
// ones left out.
TEST_F(KelmarImportTest, TornOlderRecordsAreLeftOutAndCounted) {
  const Bytes doc = Rechnung(1, 11, {{1, 0, 1, 1}}, 0, 0);
  // Cut at 375 of 960 bytes, so it ends inside a line and cannot pass for a whole record.
  const Bytes torn_doc(doc.begin(), doc.begin() + 375);
  const struct {
    const char* what;
    std::vector<Bytes> kunden, rechnungen;
    int customers, documents;
    const char* status;
  } cases[] = {
      {"whole", {Kunde(1, 4, "A")}, {doc}, 1, 1, "Datenübernahme abgeschlossen."},
      {"document torn", {Kunde(1, 4, "A")}, {doc, torn_doc}, 1, 1,
       "Abgeschlossen, 1 unvollständiger Datensatz ausgelassen."},
      {"3-byte customer file", {Bytes{1, 0, 0}}, {doc}, 0, 1,
       "Abgeschlossen, 1 unvollständiger Datensatz ausgelassen."},
      {"both torn", {Kunde(1, 4, "A"), Bytes{1, 0, 0}}, {torn_doc}, 1, 0,
       "Abgeschlossen, 2 unvollständige Datensätze ausgelassen."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    WriteOld();
    WriteFile(old_ + "/kunden.dat", c.kunden);
    WriteFile(old_ + "/rechnung.dat", c.rechnungen);
    std::vector<unsigned> asked;
    // Torn records do not make the run fail: it returns 1, and only the closing line tells of
    // them.
    EXPECT_EQ(RunKelmarImport(old_, Answer(&asked)), 1);
    EXPECT_EQ(status_.back(), c.status);
    g_AdressDatei.Reset();
    g_RechnungDatei.Reset();
    EXPECT_EQ(g_AdressDatei.GetRecordCount(), c.customers);
    EXPECT_EQ(g_RechnungDatei.GetRecordCount(), c.documents);
  }
}

TEST_F(KelmarImportTest, MissingOrRefusedRunsChangeNothing) {
  // A missing "kelmar.exe" adds a question before the confirmation. Refusing the first question
  // ends the run, so that case counts one; agreeing with "kunden.dat" missing as well counts two,
  // because missing data files are reported only after the questions.
  struct Case {
    const char* missing;  // older file removed first, or nullptr
    bool with_exe;
    int answer;           // to every question
    std::size_t questions;
  } cases[] = {
      {"kunden.dat", true, 1, 1},   {"rechnung.dat", true, 1, 1}, {nullptr, false, 2, 1},
      {nullptr, true, 2, 1},        {"kunden.dat", false, 1, 2},
  };
  for (const Case& c : cases) {
    SetUp();
    WriteOld();
    if (c.missing) fs::remove(old_ + "/" + c.missing);
    if (!c.with_exe) fs::remove(old_ + "/kelmar.exe");
    const auto data_before = Snapshot(GetDataPath(""));
    const auto old_before = Snapshot(old_);
    std::vector<unsigned> asked;
    EXPECT_EQ(RunKelmarImport(old_, Answer(&asked, c.answer)), 0);
    EXPECT_EQ(asked.size(), c.questions);
    EXPECT_EQ(Snapshot(GetDataPath("")), data_before) << (c.missing ? c.missing : "refused");
    EXPECT_EQ(Snapshot(old_), old_before);
    if (c.missing) {
      ASSERT_EQ(sink_.texts.size(), 1u);
      EXPECT_NE(sink_.texts[0].find(c.missing), std::string::npos) << sink_.texts[0];
    }
    // SetUp keeps the collected texts, so they are cleared here for the next case to count its own
    // message alone.
    sink_.texts.clear();
  }
}

}  // namespace

namespace {

// An older file that is a FIFO, a device, a folder or beyond 256 MB is refused
// after the questions with a message naming it: the current data stay, the
// older files stay what they were.
TEST_F(KelmarImportTest, AnOlderFileThatIsNoRegularFileOrTooLargeChangesNothing) {
  for (const char* name : {"kunden.dat", "rechnung.dat"}) {
    for (const testsupport::OddFile& c : testsupport::OddFiles()) {
      SCOPED_TRACE(std::string(name) + ": " + c.what);
      SetUp();
      WriteOld();
      const std::string odd = old_ + "/" + name;
      fs::remove(odd);
      ASSERT_TRUE(c.make(odd));
      // The type is read without opening the file, since opening a FIFO for reading can block. For
      // the same reason no snapshot of the older folder is taken here.
      const auto type = fs::symlink_status(odd).type();
      const auto data_before = Snapshot(GetDataPath(""));
      std::vector<std::string> asked;
      const KelmarPorts ports{[&](const std::string& text, unsigned) {
                                asked.push_back(text);
                                return 1;
                              },
                              [this](const std::string& s) { status_.push_back(s); }};
      EXPECT_EQ(RunKelmarImport(old_, ports), 0);
      const std::string why = c.too_large ? " ist größer als 256 MB" : " ist keine gewöhnliche Datei";
      // The first text is the confirmation; the refusal comes through the same port as the second,
      // which is why the message sink has to stay empty.
      ASSERT_EQ(asked.size(), 2u);
      EXPECT_EQ(asked[1], "Die Datei " + odd + why +
                              " und wird nicht gelesen.\nDie aktuellen Kunden und Rechnungen sind unverändert.");
      EXPECT_EQ(status_.back(), "Abgebrochen, die aktuellen Daten sind unverändert.");
      EXPECT_TRUE(sink_.texts.empty());
      EXPECT_EQ(Snapshot(GetDataPath("")), data_before);
      EXPECT_EQ(fs::symlink_status(odd).type(), type);
      testsupport::RemoveOddFile(odd);
    }
  }
}

}  // namespace
