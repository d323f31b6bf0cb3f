// Return codes and balance amounts.
#include <gtest/gtest.h>

#include "hbci/balance_amount.h"
#include "hbci/return_code.h"
#include "hbci_test_support.h"

// "3920" splits into class 3, group 9 and the two-digit detail 20.
TEST(HbciReturnCode, ParsesFourDigitsOnly) {
  CHbciReturnCode code;
  ASSERT_EQ(code.Parse("3920", "Zugelassen"), 1);
  EXPECT_EQ(code.klass, 3);
  EXPECT_EQ(code.group, 9);
  EXPECT_EQ(code.detail, 20);
  EXPECT_EQ(code.text, "Zugelassen");
  // The same object is parsed again, so a refused code must overwrite the values left by "3920"
  // with class 9 and the fallback text.
  for (const char* bad : {"", "920", "39200", "9a10"}) {
    EXPECT_EQ(code.Parse(bad, "x"), 0) << bad;
    EXPECT_EQ(code.klass, 9);
    EXPECT_EQ(code.text, "Kein Rückmeldungscode vorhanden.");
  }
}

TEST(HbciReturnCode, ShowsCodeAndText) {
  RecordingSink sink;
  CHbciReturnCode code;
  code.Parse("9005", "Abbruch");
  code.Show();
  ASSERT_EQ(sink.texts.size(), 1u);
  EXPECT_EQ(sink.texts[0],
            "Es ist ein Fehler aufgetreten, die Bank hat folgende Meldung zurückgegeben:\n\n"
            "Fehlernummer: 9005\nMeldung: Abbruch");
}

// D makes the amount negative and letter case is ignored. "12,5" counts as 12,50 and gives -1250,
// dots are skipped, and a third decimal is refused. An empty amount succeeds as 0, but an empty or
// two-letter sign fails. 2147483647 cents is the largest int32_t, so one cent more fails.
TEST(HbciBalanceAmount, SignsDecimalsAndFailures) {
  struct Case { const char* sign; const char* amount; int result; int32_t cents; };
  const Case cases[] = {
      {"D", "12,5", 1, -1250}, {"C", "12", 1, 1200},     {"c", "0,07", 1, 7},     {"d", "1.234,56", 1, -123456},
      {"C", "12,345", 0, 0},   {"X", "12", 0, 0},        {"", "12", 0, 0},        {"CD", "12", 0, 0},
      {"C", "", 1, 0},         {"C", "21474836,47", 1, 2147483647},               {"C", "21474836,48", 0, 0},
  };
  for (const Case& c : cases) {
    int32_t cents = -1;
    EXPECT_EQ(ParseBalanceAmount(c.sign, c.amount, &cents), c.result) << c.sign << c.amount;
    // The output is compared on success alone; a refused amount promises nothing about it here.
    if (c.result) {
      EXPECT_EQ(cents, c.cents) << c.sign << c.amount;
    }
  }
}
