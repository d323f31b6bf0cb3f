// The bank account block: digit filtering and its split stored form.
#include "core/bank_konto.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/field_list.h"
#include "core/record_stream.h"

namespace {

TEST(BankKonto, SettersKeepTheDigitsOfTheFirst11Characters) {
  const struct { const char* text; const char* kept; } cases[] = {
      {"37040044   99", "37040044"},      // digits from the 12th character on are ignored
      {"370 400-44", "37040044"},
      {"12345678901234", "12345678901"},
      {"\xC3\xBC" "1234567890X9", "1234567890"},  // an umlaut is one character
      {"", ""},
  };
  for (const auto& c : cases) {
    CBankKonto k;
    k.SetBlz("999");
    k.SetBlz(c.text);
    EXPECT_EQ(k.GetBlz(), c.kept) << c.text;
    k.SetKto(c.text);
    EXPECT_EQ(k.GetKto(), c.kept) << c.text;
  }
}

TEST(BankKonto, StoredFormSplitsTheBankCode) {
  CBankKonto k;
  k.SetBlz("12345678901");
  k.SetKto("532013000");
  k.Inhaber = "M\xC3\xBCller & S\xC3\xB6hne GmbH und Co KG Berlin";  // longer than 29
  k.Bank = "Sparkasse";
  CRecordStream out(CBankKonto::kStoredSize, CRecordStream::kStore);
  k.Serialize(out);
  ASSERT_EQ(out.GetPosition(), 82);
  const char* b = reinterpret_cast<const char*>(out.GetBuffer());
  EXPECT_EQ(std::string(b, 10), "1234567890");
  EXPECT_EQ(std::string(b + 10, 12), std::string("532013000\0\0\0", 12));
  EXPECT_EQ(std::string(b + 22, 30), std::string("M\xFCller & S\xF6hne GmbH und Co KG", 29) + std::string(1, 0));
  EXPECT_EQ(std::string(b + 52, 9), "Sparkasse");
  EXPECT_EQ(b[61], '\0');
  EXPECT_EQ(std::string(b + 80, 2), std::string("1\0", 2));

  CRecordStream in(CBankKonto::kStoredSize, CRecordStream::kLoad);
  std::memcpy(in.GetBuffer(), out.GetBuffer(), 82);
  CBankKonto back;
  back.Serialize(in);
  EXPECT_EQ(back.GetBlz(), "12345678901");
  EXPECT_EQ(back.GetKto(), "532013000");
  EXPECT_EQ(back.GetInhaber(), "M\xC3\xBCller & S\xC3\xB6hne GmbH und Co KG");
  EXPECT_EQ(back.GetBank(), "Sparkasse");
}

// Each field reads up to its first zero and at most its size - 1 characters,
// into a block that held other texts before.
TEST(BankKonto, LoadedFieldsEndAtTheirZeroOrTheirLastCharacter) {
  unsigned char disk[CBankKonto::kStoredSize];
  std::memset(disk, '7', sizeof disk);                      // no zero anywhere
  std::memcpy(disk + 52, "Bank f\xFCr alle\0junk", 19);  // a zero inside, an umlaut before it
  CRecordStream in(CBankKonto::kStoredSize, CRecordStream::kLoad);
  std::memcpy(in.GetBuffer(), disk, sizeof disk);
  CBankKonto k;
  k.Blz = k.Kto = k.Inhaber = k.Bank = std::string(40, 'x');
  k.Serialize(in);
  EXPECT_EQ(k.GetBlz(), std::string(11, '7'));
  EXPECT_EQ(k.GetKto(), std::string(11, '7'));
  EXPECT_EQ(k.GetInhaber(), std::string(29, '7'));
  EXPECT_EQ(k.GetBank(), "Bank f\xC3\xBCr alle");
}

TEST(BankKonto, DescribesItsFourFields) {
  CBankKonto k;
  k.SetBlz("37040044");
  CFieldList list;
  k.DescribeFields(list);
  ASSERT_EQ(list.GetCount(), 4);
  EXPECT_EQ(list.GetName(0), "Blz");
  EXPECT_EQ(list.GetName(3), "Bank");
}

}  // namespace
