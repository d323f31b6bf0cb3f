// Customer operations: the next free customer number, the free-text search and
// the field texts.
#include <gtest/gtest.h>

#include <vector>

#include "business_env.h"
#include "data/adresse.h"
#include "data/land_text.h"

namespace {

// Appends one customer per number, in list order. A failed ASSERT leaves only this helper; the
// calling test goes on.
void AddCustomers(const std::vector<std::string>& numbers) {
  for (const std::string& n : numbers) {
    CAdresse a;
    a.Kundennummer = n;
    ASSERT_TRUE(a.Append());
  }
}

}  // namespace

struct KundennummerCase {
  std::vector<std::string> numbers;
  std::int32_t start;
  // 0 means that no number from start upwards is free.
  std::int32_t expected;
};

class NextFreeKundennummer : public BusinessTest, public ::testing::WithParamInterface<KundennummerCase> {};

TEST_P(NextFreeKundennummer, SkipsTakenNumbers) {
  AddCustomers(GetParam().numbers);
  CAdresse a;
  EXPECT_EQ(a.NextFreeKundennummer(GetParam().start), GetParam().expected);
}

// Storage order does not matter: from 1, the customers 4, 2, 1 and 3 leave 5. Leading digits
// count, so "12abc" takes 12 and, with 13 taken too, the answer is 14, while "K7" does not take 7.
// The twenty-digit number counts as 2147483647, the top of int32, so a search from there finds
// nothing and gives 0, but 2147483646 is still free.
INSTANTIATE_TEST_SUITE_P(
    Adresse, NextFreeKundennummer,
    ::testing::Values(KundennummerCase{{"1", "2", "4"}, 1, 3}, KundennummerCase{{"1", "2", "4"}, 5, 5},
                      KundennummerCase{{"4", "2", "1", "3"}, 1, 5}, KundennummerCase{{"K7", "7"}, 7, 8},
                      KundennummerCase{{"K7"}, 7, 7}, KundennummerCase{{"K7", "x"}, 0, 1},
                      KundennummerCase{{}, 12, 12}, KundennummerCase{{"12abc", "13"}, 12, 14},
                      KundennummerCase{{"99999999999999999999"}, 2147483647, 0},
                      KundennummerCase{{"99999999999999999999"}, 2147483646, 2147483646}));

TEST_F(BusinessTest, NextFreeKundennummerIgnoresDeletedCustomers) {
  AddCustomers({"1", "2"});
  CAdresse a;
  // Slot 0 holds customer 1, the first one appended.
  ASSERT_TRUE(a.Load(0));
  ASSERT_TRUE(a.Delete(-1));
  EXPECT_EQ(a.NextFreeKundennummer(1), 1);
}

// A term may match any part of a field, as 555 does in 55501. Case folding covers umlauts in both
// directions, and an empty term matches.
TEST_F(BusinessTest, MatchFreeTextIgnoresCase) {
  CAdresse a;
  a.Memo = "kunde wünscht größere Lieferung";
  a.Konto.SetKto("55501");
  a.kontakt[4] = "info@example.org";
  a.zusatz[2] = "Ärztehaus";
  struct {
    const char* term;
    bool match;
  } cases[] = {{"WÜNSCHT", true}, {"GRÖßERE", true}, {"555", true},
               {"EXAMPLE.ORG", true}, {"ärzte", true}, {"Beispiel", false}, {"", true}};
  for (const auto& c : cases) EXPECT_EQ(a.MatchFreeText(c.term), c.match) << c.term;
}

TEST_F(BusinessTest, FeldTexts) {
  SetLandTextSource([](int i) { return i == 1 ? std::string("Österreich") : std::string(); });
  CAdresse a;
  a.Kundennummer = "4711";
  a.SetName("Firma");
  a.Name2 = "Ansprech";
  a.Strasse = "Weg 1";
  a.Stadt = "12345 Ort";
  a.Land = 1;
  for (int i = 0; i < 6; ++i) a.kontakt[i] = "k" + std::to_string(i);
  for (int i = 0; i < 3; ++i) a.zusatz[i] = "z" + std::to_string(i);
  a.Konto.SetBlz("10000000");
  a.Konto.SetKto("1234");
  a.Konto.Inhaber = "Inhaber";
  a.Konto.Bank = "Bank";
  // The position is the field kind, with 0 empty and 6 the country text. A new kind below
  // kFeldKinds needs its entry here, as the loop reads expected[kind] without a bounds check.
  const std::vector<std::string> expected = {"",   "4711", "Firma", "Ansprech", "Weg 1", "12345 Ort", "Österreich",
                                             "k0", "k1",   "k2",    "k3",       "k4",    "k5",        "z0",
                                             "z1", "z2",   "10000000", "1234",  "Inhaber", "Bank"};
  for (int kind = 0; kind < CAdresse::kFeldKinds; ++kind) EXPECT_EQ(a.GetFeldText(kind), expected[kind]) << kind;
  EXPECT_EQ(a.GetFeldText(-1), "Error");
  EXPECT_EQ(a.GetFeldText(20), "Error");
  // Without a source the country text is empty, though Land is still 1.
  SetLandTextSource(nullptr);
  EXPECT_EQ(a.GetFeldText(6), "");
}
