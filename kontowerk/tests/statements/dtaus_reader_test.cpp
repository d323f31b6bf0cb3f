// Tests of the DTAUS reader against files made by this system's writer.
#include <gtest/gtest.h>

#include <string>

#include "core/dtaus_posten.h"
#include "fixed_today.h"
#include "statements/dtaus_reader.h"
#include "temp_file.h"

namespace {

// The A record fills the first 128 bytes, so the first C record starts here. The tests reach the
// second one 256 bytes later.
constexpr std::size_t kFirstC = 128;

CDtausPosten Item(const char* blz, const char* kto, const char* holder, double amount, const char* text) {
  CDtausPosten item;
  item.Konto.SetBlz(blz);
  item.Konto.SetKto(kto);
  item.Konto.Inhaber = holder;
  item.Betrag = amount;
  item.Text = text;
  return item;
}

// A file with the given items, written by CDtausDatei.
std::string Written(const char* currency, const char* key, std::vector<CDtausPosten> items) {
  CDtausDatei file;
  file.SetCurrency(currency);
  file.SetTextKey(key);
  file.Konto.SetBlz("10020030");
  file.Konto.SetKto("1234567");
  file.Konto.Inhaber = "Muster GmbH";
  file.Datum = CDatum(25, 12, 2005);
  for (auto& item : items) file.AddPosten(item);
  std::string bytes;
  // EXPECT is used because ASSERT needs a function that returns void. After a failure the caller
  // gets whatever bytes there are.
  EXPECT_EQ(file.WriteDtaus(bytes), 1);
  return bytes;
}

// A single short item keeps the layout fixed, so tests can patch fields at known offsets.
std::string OneItem() { return Written("EUR", "05", {Item("20010020", "987", "Anna", 12.34, "Miete")}); }

// Replaces as many bytes as the text has, so the fields behind it keep their offsets. The text
// must end inside the record it patches.
void Put(std::string& bytes, std::size_t at, const std::string& text) { bytes.replace(at, text.size(), text); }

// If the read fails, the test is marked as failed and an item with default values is returned.
CDtausPosten ItemAt(CDtausDatei& file, int i) {
  CDtausPosten item;
  EXPECT_TRUE(file.GetPosten().Read(item, i));
  return item;
}

using DtausReaderTest = FixedToday;

// The round trip is not literal: account numbers come back padded to ten digits, and names and
// purposes in capitals.
TEST_F(DtausReaderTest, ReadsWhatTheWriterWrote) {
  CDtausPosten referenced = Item("20010020", "987654", "Anna Muster", 12.34, "Rechnung vom 1.1.");
  // These three values are read back from a prefix of the purpose, as in APA142 for 1, 1 and 42,
  // and the text must return without it.
  referenced.Belegart = 1;
  referenced.Kennziffer = 1;
  referenced.Nummer = 42;
  // The text has 44 characters, so 27 fill the purpose field of the C record and the other 17 need
  // an extension.
  const CDtausPosten longer = Item("30020010", "55", "Bert", 1000, "Ein Verwendungszweck mit mehr als 27 Zeichen");
  const std::string bytes = Written("EUR", "51", {referenced, longer});
  CDtausDatei file;
  DtausFileStamp stamp;
  ASSERT_EQ(ReadDtausBytes("zahlungen.dta", bytes, file, stamp), 1);
  EXPECT_EQ(file.Konto.GetBlz(), "10020030");
  EXPECT_EQ(file.Konto.GetKto(), "0001234567");
  EXPECT_EQ(file.Konto.GetInhaber(), "MUSTER GMBH");
  EXPECT_EQ(file.GetCurrency(), "EUR");
  EXPECT_EQ(file.GetTextKey(), "51");
  // The A record holds a two-digit year, so the century depends on the fixed "today" of the
  // fixture.
  EXPECT_EQ(file.Datum.Format(), "25.12.2005");
  ASSERT_EQ(file.GetPosten().GetCount(), 2);
  const CDtausPosten first = ItemAt(file, 0);
  EXPECT_EQ(first.Konto.GetBlz(), "20010020");
  EXPECT_EQ(first.Konto.GetKto(), "0000987654");
  EXPECT_EQ(first.Konto.GetInhaber(), "ANNA MUSTER");
  EXPECT_DOUBLE_EQ(first.Betrag, 12.34);
  EXPECT_EQ(first.Belegart, 1);
  EXPECT_EQ(first.Kennziffer, 1);
  EXPECT_EQ(first.Nummer, 42);
  EXPECT_EQ(first.GetText(), "RECHNUNG VOM 1.1.");
  const CDtausPosten second = ItemAt(file, 1);
  EXPECT_DOUBLE_EQ(second.Betrag, 1000);
  EXPECT_EQ(second.Belegart, 0);
  EXPECT_EQ(second.GetText(), "EIN VERWENDUNGSZWECK MIT MEHR ALS 27 ZEICHEN");
}

TEST_F(DtausReaderTest, MarkFileInDeutscheMarkAndFromDisk) {
  const std::string bytes = Written("DEM", "04", {Item("20010020", "987", "Anna", 123.45, "Miete")});
  // 128 bytes for the A record, 256 for one C record and 128 for the E record.
  ASSERT_EQ(bytes.size(), 512u);
  const TempFile disk("dtaus.dta", bytes);
  CDtausDatei file;
  DtausFileStamp stamp;
  ASSERT_EQ(ReadDtausFile(disk.path(), file, stamp), 1);
  EXPECT_EQ(file.GetCurrency(), "DEM");
  EXPECT_EQ(file.GetTextKey(), "04");
  ASSERT_EQ(file.GetPosten().GetCount(), 1);
  EXPECT_DOUBLE_EQ(ItemAt(file, 0).Betrag, 123.45);
  EXPECT_EQ(ReadDtausFile(disk.path() + ".fehlt", file, stamp), 0);
}

TEST_F(DtausReaderTest, RefusedFiles) {
  const std::string two = Written("EUR", "05", {Item("1", "2", "A", 1, "X"), Item("3", "4", "B", 2, "Y")});
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::string mixed = two, unknown = two, huge = two;
  // Only the second item is changed; the first keeps key 05.
  Put(mixed, kFirstC + 256 + 44, "04");
  // Both items get the same key, so a refusal cannot come from the check for mixed keys.
  Put(unknown, kFirstC + 44, "99");
  Put(unknown, kFirstC + 256 + 44, "99");
  // 99999999999 cents is far above 2147483647, the largest int32 value.
  Put(huge, kFirstC + 79, "99999999999");
  const Case cases[] = {{"mixed text keys", mixed},
                        {"unknown text key", unknown},
                        {"amount beyond int32 cents", huge},
                        {"shorter than 512 bytes", two.substr(0, 511)},
                        {"shorter than an A record", two.substr(0, 100)}};
  for (const auto& c : cases) {
    CDtausDatei file;
    DtausFileStamp stamp;
    EXPECT_EQ(ReadDtausBytes("x", c.bytes, file, stamp), 0) << c.what;
    // A refused file leaves no items behind, even where the first item was valid, as with the
    // mixed keys.
    EXPECT_EQ(file.GetPosten().GetCount(), 0) << c.what;
  }
}

// The reference is AP, a document letter, one digit for the kind, then the number: APK30 gives
// type 2, kind 3, number 0. If it does not parse, the text stays whole, as when the number
// 9999999999 exceeds an int. Of a plain purpose filling all 54 characters, 48 are kept.
TEST_F(DtausReaderTest, DocumentReferenceInPurpose) {
  struct Case {
    const char* purpose;
    int type, kind, number;
    const char* text;
  };
  const Case cases[] = {
      {"APA142 MIETE JANUAR", 1, 1, 42, "MIETE JANUAR"},
      {"APK30 GUTSCHRIFT", 2, 3, 0, "GUTSCHRIFT"},
      {"APA142", 1, 1, 42, ""},
      {"APA7 TEXT", 0, 0, 0, "APA7 TEXT"},
      {"APA19999999999 TEXT", 0, 0, 0, "APA19999999999 TEXT"},
      {"ABC AP", 0, 0, 0, "ABC AP"},
      {"Gap 1 Miete", 0, 0, 0, "Gap 1 Miete"},
      {"123456789012345678901234567890123456789012345678901234", 0, 0, 0,
       "123456789012345678901234567890123456789012345678"},
      {"APA1123456789012345678901234567890123456789012345678901", 0, 0, 0,
       "APA112345678901234567890123456789012345678"},
  };
  for (const auto& c : cases) {
    std::string bytes = OneItem();
    // Padding makes both pieces full 27-character fields, so nothing of the old purpose "Miete"
    // remains.
    const std::string purpose = std::string(c.purpose) + std::string(54, ' ');
    Put(bytes, kFirstC + 155, purpose.substr(0, 27));
    // The second piece is not adjacent: the first field ends at offset 182 and the extension text
    // starts at 189.
    Put(bytes, kFirstC + 189, purpose.substr(27, 27));
    CDtausDatei file;
    DtausFileStamp stamp;
    ASSERT_EQ(ReadDtausBytes("x", bytes, file, stamp), 1) << c.purpose;
    const CDtausPosten item = ItemAt(file, 0);
    EXPECT_EQ(item.Belegart, c.type) << c.purpose;
    EXPECT_EQ(item.Kennziffer, c.kind) << c.purpose;
    EXPECT_EQ(item.Nummer, c.number) << c.purpose;
    EXPECT_EQ(item.GetText(), c.text) << c.purpose;
  }
}

TEST_F(DtausReaderTest, OldMarkFieldNulBlanksAndMissingDate) {
  std::string bytes = OneItem();
  // With the amount at offset 79 zero, the reader falls back to the one at offset 50, here 12345
  // for 123.45.
  Put(bytes, kFirstC + 79, "00000000000");
  Put(bytes, kFirstC + 50, "00000012345");
  // The length 6 keeps the two zero bytes, which must be trimmed from the name like blanks.
  Put(bytes, kFirstC + 93, std::string("ANNA\0\0", 6));
  // The last byte of the A record marks the currency; a blank there means DEM.
  Put(bytes, 127, " ");
  // A blank date leaves Datum unset but does not refuse the file.
  Put(bytes, 50, "      ");
  CDtausDatei file;
  DtausFileStamp stamp;
  ASSERT_EQ(ReadDtausBytes("x", bytes, file, stamp), 1);
  EXPECT_EQ(file.GetCurrency(), "DEM");
  EXPECT_FALSE(file.Datum.IsSet());
  const CDtausPosten item = ItemAt(file, 0);
  EXPECT_DOUBLE_EQ(item.Betrag, 123.45);
  EXPECT_EQ(item.Konto.GetInhaber(), "ANNA");
}

TEST_F(DtausReaderTest, FileNameGivesKindDateAndTime) {
  CDatum date;
  CUhrzeit time;
  int kind = -1;
  // After the underscore come two digits for the kind, eight for the date and four for the time:
  // 01, 25122005, 1430. The final 99 is accepted, so those digits are not checked as seconds.
  ASSERT_EQ(ParseDtausFileName("DTAUS_0125122005143099.txt", date, time, kind), 1);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(date.Format(), "25.12.2005");
  EXPECT_EQ(time.hour, 14);
  EXPECT_EQ(time.minute, 30);
  // A directory in front, kind 05, day 32, the year 1989, hour 24, minute 60, a short name and a
  // letter among the digits are each refused.
  for (const char* bad : {"/tmp/DTAUS_0125122005143099.txt", "DTAUS_0525122005143099", "DTAUS_0132122005143099",
                          "DTAUS_0125131989143099", "DTAUS_0125121989143099", "DTAUS_0125122005243099",
                          "DTAUS_0125122005146099", "DTAUS_012512200514", "DTAUS_0x25122005143099"}) {
    EXPECT_EQ(ParseDtausFileName(bad, date, time, kind), 0) << bad;
  }
  // The refused names must not have touched the kind from the successful call.
  EXPECT_EQ(kind, 1);

  // A name that follows the pattern gives the date instead of the A record.
  CDtausDatei file;
  DtausFileStamp stamp;
  // The A record says 25.12.2005, but the name wins with 01.02.2006. Its kind 02 and time 08:30 go
  // into the stamp.
  ASSERT_EQ(ReadDtausBytes("DTAUS_0201022006083000", OneItem(), file, stamp), 1);
  EXPECT_EQ(file.Datum.Format(), "01.02.2006");
  EXPECT_EQ(stamp.kind, 2);
  EXPECT_EQ(stamp.time.hour, 8);
}

TEST(DtausDocumentLetters, Table) {
  // The blank in front makes the position of a letter equal to its type, so A is 1 and P is 7.
  const std::string letters = " AKVBTXP";
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(GetDocumentType(letters[static_cast<std::size_t>(i)]), i);
  // Small letters are not accepted. The code is printed as a number so that the zero byte shows in
  // a failure.
  for (char c : {'a', 'Z', ' ', '\0', '1'}) EXPECT_EQ(GetDocumentType(c), 0) << int(c);
}

}  // namespace
