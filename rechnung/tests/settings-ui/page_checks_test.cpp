// The pages' own decisions: price-mode question, bank look-up and checks,
// printed labels and their reset, the dunning rows.
#include "platform/msgbox_flags.h"
#include "settings/settings_pages.h"
#include "settings/settings_strings.h"
#include "sheet_env.h"

namespace {

// Tests the decisions of the pages without opening a window: each function takes a plain value
// structure, changes it and returns its verdict. What would need a user or bank data comes in as a
// port, a function passed as argument. Answer builds such a port, which gives a fixed reply and
// counts the questions; the counter is held by pointer and must outlive it.
AskPort Answer(int answer, int* count) {
  return [answer, count](const std::string&, unsigned) {
    ++*count;
    return answer;
  };
}

TEST_F(SheetTest, PriceModeComboKeepsTheOldModeUnlessConfirmed) {
  int asked = 0;
  OptionPageValues o;
  EXPECT_EQ(ChangePriceMode(o, 1, Answer(plat::kIdCancel, &asked)), 0);
  EXPECT_EQ(ChangePriceMode(o, 1, Answer(plat::kIdOk, &asked)), 1);
  // Mode 1 is already in the values here, so the confirmed call before must have stored it, while
  // the cancelled one left 0.
  EXPECT_EQ(ChangePriceMode(o, 1, Answer(plat::kIdOk, &asked)), 1);  // no change: not asked
  EXPECT_EQ(asked, 2);
}

TEST_F(SheetTest, BankPageChecks) {
  struct Case {
    const char* blz;
    const char* inhaber;
    int message;
    int focus;
  };
  // An empty code passes, but one of seven digits is refused and the focus goes to its field.
  // "MÜLLER" is refused for its umlaut, the spelling with "UE" is accepted.
  const Case cases[] = {
      {"", "", 0, 0},
      {"3704004", "MUSTER", IDS_BLZ_FALSCH, 1033},
      {"37040044", "MÜLLER", IDS_UNGUELTIGE_ZEICHEN, 1036},
      {"37040044", "MUELLER", 0, 0},
  };
  for (const Case& c : cases) {
    BankPageValues b;
    b.blz = c.blz;
    b.inhaber = c.inhaber;
    b.bank = "Spar;kasse;";
    const PageCheck check = CheckBankPage(b);
    EXPECT_EQ(check.message, c.message) << c.blz << " " << c.inhaber;
    EXPECT_EQ(check.focus, c.focus) << c.blz << " " << c.inhaber;
    // Semicolons are taken out of the bank name even when the holder's name is refused. After a
    // wrong bank code the name is left unchecked here.
    if (c.message != IDS_BLZ_FALSCH) {
      EXPECT_EQ(b.bank, "Sparkasse");
    }
  }
}

TEST_F(SheetTest, BankLookUpFillsNameAndAddressOnlyForANewEightDigitCode) {
  int calls = 0;
  const BankLookUpPort look_up = [&](const std::string& blz, BankLookUpResult& found) {
    ++calls;
    if (blz != "37040044") return false;
    found = {"Commerzbank vormals Dresdner Bank Köln", "https://hbci.example/pintan"};
    return true;
  };
  BankPageValues b;
  // Carries the code last looked up from one call to the next; this is how a repeated code is
  // recognised and a name typed by the user survives.
  std::string last;
  b.blz = "3704004";
  EXPECT_FALSE(LookUpOwnBank(b, last, look_up));
  b.blz = "37040044";
  EXPECT_TRUE(LookUpOwnBank(b, last, look_up));
  // The name found is cut to 27 characters.
  EXPECT_EQ(b.bank, "Commerzbank vormals Dresdne");
  EXPECT_EQ(b.url, "https://hbci.example/pintan");
  b.bank = "eigene";
  EXPECT_FALSE(LookUpOwnBank(b, last, look_up));  // same code again: not looked up
  EXPECT_EQ(b.bank, "eigene");
  b.blz = "10000000";
  EXPECT_FALSE(LookUpOwnBank(b, last, look_up));  // unknown: fields stay
  EXPECT_EQ(b.bank, "eigene");
  // Only "37040044" and "10000000" reached the port; the seven-digit code and the repeated one
  // were turned away before.
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(LookUpOwnBank(b, last, nullptr));
}

TEST_F(SheetTest, RestoredLabelsAreTheDefaultsWithoutTheRatesOfTheFirstColumn) {
  FelderPageValues f;
  // Every label is changed first, so that the comparison with the defaults cannot succeed without
  // a reset.
  for (auto& n : f.namen) n = "eigen";
  int asked = 0;
  EXPECT_FALSE(RestoreFeldNamen(f, Answer(plat::kIdCancel, &asked)));
  EXPECT_EQ(f.namen[0], "eigen");
  EXPECT_TRUE(RestoreFeldNamen(f, Answer(plat::kIdOk, &asked)));
  for (int n = 0; n < FelderPageValues::kFelder; ++n) EXPECT_EQ(f.namen[n], DefaultFeldName(n));
  // The tax rate is added only for the row shown in the list; the restored names above equal the
  // defaults without it.
  EXPECT_EQ(FeldRowLabel(14), DefaultFeldName(14) + " 7.00 %");
  EXPECT_EQ(FeldRowLabel(15), DefaultFeldName(15) + " 16.00 %");
  EXPECT_EQ(MwstDruckenItems()[1], "Nur MwSt. 16.00 % auf Rechnung drucken");
}

TEST_F(SheetTest, DunningRowsAndLetterheadItems) {
  // The fee is kept in hundredths, so 250 shows as "2.50 EUR". The last member is 1 in both calls
  // and therefore does not decide between "Ja" and "Nein".
  EXPECT_EQ(MahnRow(1, {1, 21, 250, "", 1}), (std::array<std::string, 4>{"1.Mahnung", "21 Tag(e)", "2.50 EUR", "Ja"}));
  EXPECT_EQ(MahnRow(0, {0, 7, 0, "", 1})[3], "Nein");
  const auto items = BriefpapierItems();
  // Must stop the test on a wrong count, since the next line reads the first item.
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[0], "Kein Briefpapier");
}

}  // namespace
