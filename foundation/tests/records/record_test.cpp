// Base records: stored form, ranges and repair, copying.
#include <gtest/gtest.h>

#include <vector>

#include "core/record.h"
#include "core/record_stream.h"
#include "test_store.h"

namespace {

// Returns just the bytes the record wrote: the buffer is larger than any record here, and the
// stream position after storing marks the end.
std::vector<unsigned char> Stored(CRecord& r) {
  CRecordStream s(1024, CRecordStream::kStore);
  r.Serialize(s);
  return std::vector<unsigned char>(s.GetBuffer(), s.GetBuffer() + s.GetPosition());
}

}  // namespace

// Each type adds to the one before: 1 byte for Belegt, 4 each for Nummer and Extern (9), then 40
// for the name and 2 each for Typ and Symbol (53).
TEST(Record, StoredSizes) {
  CRecord plain;
  CNumberedRecord numbered;
  CNamedRecord named;
  EXPECT_EQ(Stored(plain).size(), 1u);
  EXPECT_EQ(Stored(numbered).size(), 9u);
  EXPECT_EQ(Stored(named).size(), 53u);
  EXPECT_EQ(named.Symbol, -1);
}

TEST(Record, GoldenNamedRecord) {
  CNamedRecord r;
  r.Belegt = 1;
  r.Dnr = 77;  // never stored
  r.Nummer = 0x01020304;
  r.Extern = -1;
  r.SetName("Größe");
  r.Typ = 2;
  r.Symbol = 999;
  // Numbers are stored low byte first, and ö and ß take one byte each in the file.
  std::vector<unsigned char> expected = {1, 4, 3, 2, 1, 0xFF, 0xFF, 0xFF, 0xFF, 'G', 'r', 0xF6, 0xDF, 'e'};
  // Zeros fill the name field, offsets 9 to 48; Typ and Symbol follow, 999 being 0x03E7.
  expected.resize(9 + 40, 0);
  expected.insert(expected.end(), {2, 0, 0xE7, 0x03});
  EXPECT_EQ(Stored(r), expected);

  CNamedRecord back;
  CRecordStream s(53, CRecordStream::kStore);
  r.Serialize(s);
  s.Restart(CRecordStream::kLoad);
  back.Serialize(s);
  EXPECT_EQ(back.GetName(), "Größe");
  EXPECT_EQ(back.Nummer, r.Nummer);
  EXPECT_EQ(back.Symbol, 999);
}

TEST(Record, NameKeepsAtMost39Characters) {
  CNamedRecord r;
  // 41 characters are given; the cut counts characters, so the 39th, "ä", stays whole.
  r.SetName(std::string(38, 'x') + "äöü");
  EXPECT_EQ(r.GetName(), std::string(38, 'x') + "ä");
  r.SetName("neu");
  const auto bytes = Stored(r);
  // "neu" ends at offset 11; the rest of the field must hold nothing of the longer name before it.
  for (int i = 12; i < 49; ++i) EXPECT_EQ(bytes[static_cast<std::size_t>(i)], 0) << i;
}

TEST(Record, ValidityAndRepair) {
  struct Case {
    const char* what;
    int belegt;
    std::int32_t nummer, ext;
    int name_len, typ, symbol;
    int valid;
    int belegt_after;
    std::int32_t nummer_after, ext_after;
    int name_len_after, typ_after, symbol_after;
  };
  // Limits are tested from both sides: Extern 999999 and Symbol 999 stay, 1000000 and 1000 become
  // -1. Repair returns 1 even when there was nothing to mend.
  const Case cases[] = {
      {"all in range", 1, 5, 999999, 39, 0, 999, 1, 1, 5, 999999, 39, 0, 999},
      {"belegt 7", 7, 5, -1, 3, 0, -1, 0, 1, 5, -1, 3, 0, -1},
      {"nummer -1", 0, -1, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, -1},
      {"nummer -5", 0, -5, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, -1},
      {"extern too big", 1, 1, 1000000, 0, 0, -1, 0, 1, 1, -1, 0, 0, -1},
      {"extern -2", 1, 1, -2, 0, 0, -1, 0, 1, 1, -1, 0, 0, -1},
      {"name without terminator", 1, 1, 1, 40, 0, -1, 0, 1, 1, 1, 39, 0, -1},
      {"typ and symbol", 1, 1, 1, 0, -3, 1000, 0, 1, 1, 1, 0, 0, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CNamedRecord r;
    r.Belegt = c.belegt;
    r.Nummer = c.nummer;
    r.Extern = c.ext;
    // Set directly, since SetName would already cut the 40th character.
    r.Name = std::string(static_cast<std::size_t>(c.name_len), 'n');
    r.Typ = c.typ;
    r.Symbol = c.symbol;
    EXPECT_EQ(r.IsValid(), c.valid);
    EXPECT_EQ(r.Repair(), 1);
    EXPECT_EQ(r.Belegt, c.belegt_after);
    EXPECT_EQ(r.Nummer, c.nummer_after);
    EXPECT_EQ(r.Extern, c.ext_after);
    EXPECT_EQ(static_cast<int>(r.Name.size()), c.name_len_after);
    EXPECT_EQ(r.Typ, c.typ_after);
    EXPECT_EQ(r.Symbol, c.symbol_after);
  }
}

TEST(Record, UnterminatedStoredNameIsRepaired) {
  std::vector<unsigned char> bytes(53, 0);
  bytes[0] = 1;
  for (int i = 9; i < 49; ++i) bytes[static_cast<std::size_t>(i)] = 'z';
  CRecordStream s(53, CRecordStream::kLoad);
  std::copy(bytes.begin(), bytes.end(), s.GetBuffer());
  CNamedRecord r;
  r.Serialize(s);
  EXPECT_EQ(r.IsValid(), 0);
  r.Repair();
  const auto stored = Stored(r);
  // Offset 48 is the field's last byte: repair gives up the 40th character for the terminator and
  // keeps the 39th.
  EXPECT_EQ(stored[48], 0);
  EXPECT_EQ(stored[47], 'z');
}

TEST(Record, CopyRecordAndCopyFrom) {
  TempDir dir;
  ItemStore store(dir.path());
  Item a(&store), b(&store);
  a.Belegt = 1;
  a.Dnr = 4;
  a.Nummer = 9;
  a.SetName("Alpha");
  a.Betrag = -250;
  a.Datum = CDatum(1, 2, 2003);
  // A value that differs from a's, so the 0 below shows it was overwritten.
  b.Typ = 5;
  ASSERT_EQ(b.CopyFrom(a), 1);
  EXPECT_EQ(b.GetName(), "Alpha");
  EXPECT_EQ(b.Betrag, -250);
  EXPECT_EQ(b.Typ, 0);
  EXPECT_EQ(b.Dnr, 4);
  EXPECT_TRUE(b.Datum.Equals(a.Datum));

  Item loose;  // no store: nothing to copy through
  EXPECT_EQ(loose.CopyFrom(a), 0);
  // Those bytes cover Belegt, Nummer and Extern; the name starts at offset 9 and stays empty.
  EXPECT_EQ(CopyRecord(loose, a, 9), 1);  // only the 9 base bytes fit
  EXPECT_EQ(loose.Nummer, 9);
  EXPECT_EQ(loose.GetName(), "");
}
