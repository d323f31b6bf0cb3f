// The address sheet's model: the customer-number check, the duplicate-name
// warning, the bank look-up and search, and the copy back on OK.
#include "address_env.h"
#include "views/adressen/adress_sheet_model.h"

namespace {

// Puts the address sheet's model through its steps without a window. Each test stores the
// customers or banks it needs, writes texts into the model's values as if typed, and calls the
// step that follows, such as leaving a field or confirming. The return value and the messages
// collected by the fixture are then checked together, because a refusal must both stop the step
// and tell the user.
class SheetModelTest : public AddressTest {};

TEST_F(SheetModelTest, CustomerNumberCheck) {
  // Leading digits count as a number: "0012" and "12a" both read as 12 and clash with a stored
  // "12". "0" does not clash with "K-100", which has no leading number.
  struct Case {
    const char* stored;
    const char* entered;
    bool refused;
  } cases[] = {
      {"12", "0012", true},   {"12", "12", true},      {"K-100", "k-100", true},
      {"K-100", "M-200", false},  // neither begins with a digit: texts differ, so both are taken
      {"12", "12a", true},    {"12", "13", false},     {"K-100", "0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " / " + c.entered);
    // Each case needs a file holding just its own stored customer, so the fixture is set up again
    // inside the loop.
    SetUp();
    messages.clear();
    AddKunde(c.stored, "Vorhanden");
    CAdresse neu;
    CAdressSheetModel m(neu);
    m.values.Kundennummer = c.entered;
    EXPECT_EQ(m.CheckKundennummer(), !c.refused);
    EXPECT_EQ(messages.size(), c.refused ? 1U : 0U);
  }
}

TEST_F(SheetModelTest, OwnNumberIsKeptAndCancelChecksNothing) {
  AddKunde("12", "Andere");
  CAdresse self = Kunde("7", "Selbst");
  ASSERT_EQ(self.Append(), 1);
  CAdressSheetModel m(self);
  EXPECT_FALSE(m.neu);
  // The record's own number 7 is in the file too, but does not count as taken.
  EXPECT_TRUE(m.CheckKundennummer());
  m.values.Kundennummer = "12";
  EXPECT_FALSE(m.CheckKundennummer());
  EXPECT_NE(messages.at(0).find("Kundennummer bereits vorhanden"), std::string::npos);
  // The clashing 12 is still entered; cancelling alone lets the check pass, with no second
  // message.
  m.cancelled = true;
  EXPECT_TRUE(m.CheckKundennummer());
  EXPECT_EQ(messages.size(), 1U);
}

TEST_F(SheetModelTest, DuplicateNameWarningOncePerNewCustomer) {
  AddKunde("3", "Müller-Lüdenscheidt, K.", "Hans Meier");
  CAdresse neu;
  CAdressSheetModel m(neu);
  m.NameLeft("ab");
  m.NameLeft("Nobody");
  EXPECT_TRUE(messages.empty());
  // Case, hyphen, comma and full stop do not matter, as both sides are compared in reduced form.
  m.NameLeft("MÜLLER LÜDENSCHEIDT K");
  ASSERT_EQ(messages.size(), 1U);
  EXPECT_NE(messages[0].find("Nr.: 3<br>Müller-Lüdenscheidt, K.<br>Hans Meier<br>Hauptstraße 1<br>12345 Köln"),
            std::string::npos);
  // This matches the stored second name, but the model has already warned once and stays silent.
  m.NameLeft("hans.meier");
  EXPECT_EQ(messages.size(), 1U);
  CAdresse vorhanden;
  ASSERT_EQ(vorhanden.Load(0), 1);
  CAdressSheetModel edit(vorhanden);
  edit.NameLeft("Hans Meier");
  EXPECT_EQ(messages.size(), 1U);
  EXPECT_EQ(ReduceName("- ,.A"), "a");
}

TEST_F(SheetModelTest, BankCodeLookUp) {
  AddBank(37050198, "Sparkasse KölnBonn mit sehr langem Namen", "Köln");
  CAdresse neu;
  CAdressSheetModel m(neu);
  m.values.Konto.Blz = "3705019";
  EXPECT_FALSE(m.BankCodeLeft());
  EXPECT_EQ(m.values.Konto.Bank, "");
  m.values.Konto.Blz = "37050198";
  EXPECT_TRUE(m.BankCodeLeft());
  // The bank's name is longer than the field and arrives cut to its first 27 characters.
  EXPECT_EQ(m.values.Konto.Bank, "Sparkasse KölnBonn mit sehr");
  m.values.Konto.Bank = "Meine Sparkasse";
  // A bank name that is already filled in is never overwritten by the look-up.
  EXPECT_FALSE(m.BankCodeLeft());
  EXPECT_EQ(m.values.Konto.Bank, "Meine Sparkasse");
  m.values.Konto.Blz = "99999999";
  EXPECT_FALSE(m.BankCodeLeft());
  EXPECT_EQ(m.values.Konto.Bank, "Meine Sparkasse");
}

TEST_F(SheetModelTest, BankSearchStates) {
  AddBank(37050198, "Sparkasse KölnBonn", "Köln");
  AddBank(37040044, "Commerzbank", "Köln");
  AddBank(50050201, "Frankfurter Sparkasse", "Frankfurt am Main");
  CBankSuche s;
  EXPECT_FALSE(s.Search("", ""));
  EXPECT_FALSE(s.Search("Volksbank", ""));
  EXPECT_FALSE(s.InResult());
  ASSERT_EQ(messages.size(), 2U);
  EXPECT_NE(messages[0].find("Kein Name oder Ort"), std::string::npos);
  EXPECT_NE(messages[1].find("Keine Bank gefunden"), std::string::npos);
  ASSERT_TRUE(s.Search("", "KÖLN"));
  ASSERT_EQ(s.Rows().size(), 2U);
  EXPECT_EQ(s.Rows()[1].blz, "37040044");
  BankTreffer choice;
  EXPECT_FALSE(s.Accept(-1, choice));
  EXPECT_NE(messages.back().find("Keine Bank ausgewählt"), std::string::npos);
  ASSERT_TRUE(s.Accept(0, choice));
  EXPECT_EQ(choice.name, "Sparkasse KölnBonn");
  ASSERT_TRUE(s.Search("sparkasse", ""));
  // The term is found anywhere in the name, so "Frankfurter Sparkasse" counts as well.
  EXPECT_EQ(s.Rows().size(), 2U);
  s.Back();
  EXPECT_FALSE(s.InResult());
}

TEST_F(SheetModelTest, ApplyCutsFieldsAndWritesKnr) {
  struct Case {
    const char* nummer;
    std::int32_t knr;
  } cases[] = {{"0042", 42}, {"K-7", 0}, {"123456789012345678901", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nummer);
    CAdresse a;
    CAdressSheetModel m(a);
    m.values.Kundennummer = c.nummer;
    m.values.Strasse = std::string(45, 'x');
    m.values.Konto.Blz = "370 501 98";
    m.values.Memo = std::string(450, 'm');
    m.gruppen_opened = true;
    m.gruppen[5] = true;
    m.Apply(a);
    EXPECT_EQ(a.Kundennummer, std::string(c.nummer).substr(0, 19));
    EXPECT_EQ(a.Strasse.size(), 39U);
    EXPECT_EQ(a.Konto.Blz, "37050198");
    EXPECT_EQ(a.Memo.size(), 399U);
    EXPECT_TRUE(a.IsInGruppe(5));
    if (std::string(c.nummer).size() < 19) {
      // The file is not reset between cases: "K-7" must really write 0, or the 42 of the case
      // before would still stand.
      EXPECT_EQ(CIniSettings().GetInt("knr", -1), c.knr);
    }
  }
}

}  // namespace
