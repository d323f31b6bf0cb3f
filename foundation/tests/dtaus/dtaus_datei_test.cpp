// The DTAUS writer: a golden file, text keys, currencies, an empty list, the
// character set and the refusal of items that cannot be written as they stand.
#include "core/dtaus_datei.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "core/dtaus_posten.h"
#include "testsupport/recording_sink.h"

namespace {

using Messages = testsupport::RecordingSink;

// Builds payment items, adds them to a CDtausDatei and compares the bytes it writes with records
// assembled by hand from padded pieces. The fixture supplies a valid own account and date, so a
// test changes just the part it is about. Bytes() renders into memory, while Write() goes to a
// path. Refusals are checked through the return value, the output left behind and the messages
// caught by a RecordingSink that must exist before the call.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string Zeros(int n) { return std::string(static_cast<std::size_t>(n), '0'); }
// The text must not be longer than n: a negative count turns into a huge size_t and the string
// constructor throws.
std::string Left(const std::string& s, int n) { return s + Blanks(n - static_cast<int>(s.size())); }

CDtausPosten Item(const char* blz, const char* kto, const char* holder, double amount, const char* text) {
  CDtausPosten p;
  p.Konto.SetBlz(blz);
  p.Konto.SetKto(kto);
  p.Konto.Inhaber = holder;
  p.Betrag = amount;
  p.Text = text;
  return p;
}

class Dtaus : public ::testing::Test {
 protected:
  Dtaus() {
    file.Konto.SetBlz("37040044");
    file.Konto.SetKto("532013000");
    file.Konto.Inhaber = "Musterfirma GmbH";
    file.Datum = CDatum(15, 12, 2026);
  }
  // ASSERT_EQ returns from this helper alone, so a failed add is recorded but the calling test
  // runs on.
  void Add(CDtausPosten p) { ASSERT_EQ(file.AddPosten(p), 1); }
  void AddTwo() {
    Add(Item("10020030", "2", "M\xC3\xBCller & S\xC3\xB6hne", 12.34, "Rechnung 1001 vom 01.12.26."));
    Add(Item("20030040", "9", "Meier (GmbH)", 100.0, "Rechnung 1002 vom 01.12.2026"));
  }
  std::string Bytes() {
    std::string out;
    // EXPECT rather than ASSERT, because ASSERT needs a function returning void.
    EXPECT_EQ(file.WriteDtaus(out), 1);
    return out;
  }
  CDtausDatei file;
};

TEST_F(Dtaus, GoldenFileWithTwoItems) {
  AddTwo();
  // The pieces add up to 128 bytes. The key letters start at offset 5 and the currency mark is the
  // last byte, offset 127; later tests pick out these offsets.
  const std::string a = "0128" "A" "LK" "37040044" + Zeros(8) + Left("MUSTERFIRMA GMBH", 27) + "151226" +
                        Blanks(4) + "0532013000" + Zeros(10) + Blanks(15) + Blanks(8) + Blanks(24) + "1";
  const std::string own = "37040044" "0532013000";
  // The leading 0187 counts the bytes up to and including the extension count "00". The purpose
  // has exactly 27 characters and fits without an extension; the rest is blank or zero filling up
  // to 256.
  const std::string c1 = "0187" "C" + Zeros(8) + "10020030" "0000000002" + Zeros(13) + "05" "000" " " +
                         Zeros(11) + own + "00000001234" + Blanks(3) + Left("MULLER & SOHNE", 27) + Blanks(8) +
                         Left("MUSTERFIRMA GMBH", 27) + "RECHNUNG 1001 VOM 01.12.26." + "1" + Blanks(2) +
                         "00" "00" + Blanks(27) + "00" + Blanks(27) + Blanks(11);
  // This purpose has 28 characters: 27 stay in the fixed part and the "6" moves to an extension.
  // An extension takes 2 + 27 = 29 bytes, so the length becomes 187 + 29 = 216 and the count "01".
  const std::string c2 = "0216" "C" + Zeros(8) + "20030040" "0000000009" + Zeros(13) + "05" "000" " " +
                         Zeros(11) + own + "00000010000" + Blanks(3) + Left("MEIER  GMBH", 27) + Blanks(8) +
                         Left("MUSTERFIRMA GMBH", 27) + "RECHNUNG 1002 VOM 01.12.202" + "1" + Blanks(2) +
                         "01" "02" + Left("6", 27) + "00" + Blanks(27) + Blanks(11);
  // Sums cover the two items and not the own account: accounts 2 + 9 = 11, bank codes 10020030 +
  // 20030040 = 30050070, amounts 1234 + 10000 = 11234 cents.
  const std::string e = "0128" "E" + Blanks(5) + "0000002" + Zeros(13) + "00000000000000011" +
                        "00000000030050070" + "0000000011234" + Blanks(51);
  ASSERT_EQ(a.size(), 128u);
  ASSERT_EQ(c1.size(), 256u);
  ASSERT_EQ(c2.size(), 256u);
  ASSERT_EQ(e.size(), 128u);
  const std::string bytes = Bytes();
  EXPECT_EQ(bytes, a + c1 + c2 + e);
  EXPECT_EQ(bytes[128 + 256 + 189], '6');  // the 28th purpose character opens the extension
  EXPECT_EQ(file.SumAmounts(), "0000000011234");
  EXPECT_EQ(file.SumAccounts(), Zeros(15) + "11");
  EXPECT_EQ(file.SumBankCodes(), "00000000030050070");
}

TEST_F(Dtaus, TextKeysAndCurrency) {
  // An unknown key such as "99" is written as "05", yet GetTextKey still returns what was set.
  const struct { const char* key; const char* a; const char* c; } cases[] = {
      {"51", "GK", "51"}, {"04", "LK", "04"}, {"05", "LK", "05"}, {"99", "LK", "05"}};
  Add(Item("10020030", "2", "A", 12.34, "x"));
  for (const auto& k : cases) {
    file.SetTextKey(k.key);
    const std::string bytes = Bytes();
    EXPECT_EQ(bytes.substr(5, 2), k.a) << k.key;
    EXPECT_EQ(bytes.substr(128 + 44, 2), k.c) << k.key;
    EXPECT_EQ(file.GetTextKey(), k.key);
  }
  // The currency is recognised in lower case too.
  file.SetCurrency("eur");
  EXPECT_EQ(Bytes()[127], '1');
  // With DM the amount moves to the other field: in the C record from offset 79 to 50, in the E
  // record from 64 to 17. The field left behind holds zeros, and the currency marks become blanks.
  file.SetCurrency("DM");
  const std::string dm = Bytes();
  EXPECT_EQ(dm[127], ' ');
  EXPECT_EQ(dm[128 + 182], ' ');
  EXPECT_EQ(dm.substr(128 + 50, 11), "00000001234");
  EXPECT_EQ(dm.substr(128 + 79, 11), Zeros(11));
  EXPECT_EQ(dm.substr(128 + 256 + 17, 13), "0000000001234");
  EXPECT_EQ(dm.substr(128 + 256 + 64, 13), Zeros(13));
}

TEST_F(Dtaus, EmptyListAndReset) {
  const std::string bytes = Bytes();
  // With no items, just the A and E records remain, 128 bytes each.
  ASSERT_EQ(bytes.size(), 256u);
  EXPECT_EQ(bytes.substr(128, 17), "0128E" + Blanks(5) + "0000000");
  // The four sum fields lie side by side: 13 + 17 + 17 + 13 = 60 digits.
  EXPECT_EQ(bytes.substr(128 + 17, 60), Zeros(60));
  file.SetCurrency("DM");
  file.SetTextKey("51");
  AddTwo();
  file.Reset();
  EXPECT_EQ(file.GetCurrency(), "EUR");
  EXPECT_EQ(file.GetTextKey(), "05");
  EXPECT_EQ(file.GetPosten().GetCount(), 0);
}

TEST_F(Dtaus, DocumentReferencesPrefixThePurpose) {
  CDtausPosten p = Item("10020030", "2", "A", 1, "Danke");
  p.Belegart = 2;
  p.Kennziffer = 3;
  p.Nummer = 4711;
  // The prefix is the letters for Belegart 2, then Kennziffer 3 and Nummer 4711 with nothing
  // between them, then a blank.
  EXPECT_EQ(p.BuildReference(), "APK34711 Danke");
  p.Nummer = -5;
  p.Text = std::string(49, 'x');
  // A negative number counts as 0. The prefix "APK30 " takes 6 characters, which leaves 48 of the
  // 49 for the text.
  EXPECT_EQ(p.BuildReference(), "APK30 " + std::string(48, 'x'));  // cut to 54
  p.Belegart = 8;
  // Belegart 8 has no prefix, so the text stands alone.
  EXPECT_EQ(p.BuildReference(), std::string(49, 'x'));
}

TEST_F(Dtaus, ItemsRoundTripThroughTheList) {
  CDtausPosten p = Item("10020030", "2", "M\xC3\xBCller", 12.34, "Zweck");
  p.Nummer = 17;
  p.Belegart = 7;
  p.Kennziffer = 4;
  Add(p);
  CDtausPosten back;
  ASSERT_EQ(file.GetPosten().Read(back, 0), 1);
  EXPECT_EQ(file.GetPosten().GetRecordSize(), CDtausPosten::kStoredSize);
  EXPECT_EQ(back.Nummer, 17);
  EXPECT_EQ(back.Konto.GetInhaber(), "M\xC3\xBCller");
  EXPECT_EQ(back.Belegart, 7);
  EXPECT_EQ(back.Kennziffer, 4);
  EXPECT_DOUBLE_EQ(back.Betrag, 12.34);
  EXPECT_EQ(back.GetText(), "Zweck");
}

TEST_F(Dtaus, PaymentsByIndex) {
  AddTwo();
  EXPECT_EQ(file.GetPostenCount(), 2);
  CDtausPosten p = Item("30040050", "3", "Schmidt", 5.0, "Neu");
  p.Dnr = 7;
  ASSERT_EQ(file.SetPosten(1, p), 1);
  // SetPosten writes the index into the caller's item as well, replacing the 7.
  EXPECT_EQ(p.Dnr, 1);
  CDtausPosten back;
  ASSERT_EQ(file.GetPosten(1, back), 1);
  EXPECT_EQ(back.Konto.GetInhaber(), "Schmidt");
  EXPECT_EQ(back.Dnr, 1);
  ASSERT_EQ(file.GetPosten(0, back), 1);
  EXPECT_EQ(back.Konto.GetBlz(), "10020030");
  // A marker that shows whether a failed read touches the caller's item. Index 2 equals the count
  // and is the first one past the end.
  back.Konto.Inhaber = "unverändert";
  for (int i : {-1, 2}) {
    EXPECT_EQ(file.GetPosten(i, back), 0) << i;
    EXPECT_EQ(back.Konto.GetInhaber(), "unverändert") << i;
    EXPECT_EQ(file.SetPosten(i, p), 0) << i;
  }
  EXPECT_EQ(file.GetPostenCount(), 2);
  EXPECT_EQ(p.Dnr, 1);
}

TEST_F(Dtaus, RefusesItemsThatWouldBeWrittenWrongly) {
  // 0.004 rounds to 0 cents and is refused like a plain zero. The setters keep up to 11 digits, so
  // a 9-digit bank code and an 11-digit account get as far as the writer, whose fields hold 8 and
  // 10.
  const struct { CDtausPosten item; const char* reason; } cases[] = {
      {Item("10020030", "2", "Null", 0.0, "a"), "größer als 0"},
      {Item("10020030", "2", "Minus", -5.0, "a"), "größer als 0"},
      {Item("10020030", "2", "Rund", 0.004, "a"), "größer als 0"},
      {Item("100200300", "2", "Blz", 1.0, "a"), "Bankleitzahl"},
      {Item("10020030", "12345678901", "Kto", 1.0, "a"), "Kontonummer"},
  };
  const std::string path = (std::filesystem::temp_directory_path() / "dtaus_refused").string();
  for (const auto& c : cases) {
    Messages messages;
    file.Reset();
    // A good item comes first, so the message has to name the position of the bad one, counted
    // from 1.
    Add(Item("10020030", "2", "Gut", 1.0, "ok"));
    Add(c.item);
    // Removed beforehand, so that a file found afterwards could only come from this Write.
    std::filesystem::remove(path);
    EXPECT_EQ(file.Write(path), 0) << c.reason;
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_NE(messages.texts[0].find("Posten 2 (" + c.item.Konto.GetInhaber()), std::string::npos) << messages.texts[0];
    EXPECT_NE(messages.texts[0].find(c.reason), std::string::npos) << messages.texts[0];
  }
}

TEST_F(Dtaus, RefusesSumsTooLongForTheirField) {
  // 5000 times 2147483647 cents is 10737418235000, which has 14 digits; the sum field holds 13.
  for (int i = 0; i < 5000; ++i) Add(Item("10020030", "2", "A", 21474836.47, "a"));  // largest stored amount
  Messages messages;
  // Old content shows that a refusal empties the output instead of leaving it as it was.
  std::string out = "old";
  EXPECT_EQ(file.WriteDtaus(out), 0);
  EXPECT_TRUE(out.empty());
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_NE(messages.texts[0].find("Summe"), std::string::npos);
}

TEST_F(Dtaus, RefusesAnOwnAccountTooLongForItsField) {
  Messages messages;
  std::string out;
  file.Konto.SetBlz("123456789");
  EXPECT_EQ(file.WriteDtaus(out), 0);
  // The bank code is made valid again, so that the second refusal is about the account number.
  file.Konto.SetBlz("12345678");
  file.Konto.SetKto("12345678901");
  EXPECT_EQ(file.WriteDtaus(out), 0);
  ASSERT_EQ(messages.texts.size(), 2u);
  EXPECT_NE(messages.texts[0].find("Eigenes Konto: Die Bankleitzahl"), std::string::npos);
  EXPECT_NE(messages.texts[1].find("Eigenes Konto: Die Kontonummer"), std::string::npos);
}

TEST_F(Dtaus, WritesTheFileAndReportsAnUnwritablePath) {
  AddTwo();
  const std::string path = (std::filesystem::temp_directory_path() / "dtaus0").string();
  // The new file has 128 + 256 + 256 + 128 = 768 bytes, so leftovers of the 2000 would show. The
  // temporary stream closes at the end of this statement, before Write opens the path.
  std::ofstream(path) << std::string(2000, 'z');  // an older, longer file is replaced
  ASSERT_EQ(file.Write(path), 1);
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), Bytes());
  std::filesystem::remove(path);
  Messages messages;
  EXPECT_EQ(file.Write("/no/such/folder/dtaus0"), 0);
  // An unwritable path gives 0 without a message, unlike a refused item.
  EXPECT_TRUE(messages.texts.empty());
}

}  // namespace
