// Text variables of dunning letters and mail texts.
#include <string>

#include "documents_env.h"

namespace {

// Checks how CRechnung::ReplaceTextVariables fills the placeholders of a text in place. Each test
// takes an invoice and a customer from the fixture's helpers, passes a letter date and compares
// the whole resulting text. Amounts come from the invoice, salutation and customer number from the
// address, and the payment deadline from the letter date plus a number of days.
class TextVariablesTest : public DocumentsTest {};

// One unit at 100.00 with 16 % VAT is 116.00; less the 16.00 paid, 100.00 stay open, and the
// deadline is 14 days after 25.12.2005.
TEST_F(TextVariablesTest, Table) {
  CRechnung r = Invoice();
  AddLine(r, "Ware", 100, 10000);  // 116.00 gross
  r.Bezahlt = 1600;
  r.Mahngeb = 300;
  struct Case {
    std::string text;
    int anrede;
    std::string name2;
    int anrede2;
    std::string expected;
  } cases[] = {
      {"<ANREDE>,", CAdresse::kHerr, "", 0, "Sehr geehrter Herr Beispiel,"},
      {"<ANREDE>", CAdresse::kFrau, "", 0, "Sehr geehrte Frau Beispiel"},
      {"<ANREDE>", CAdresse::kFirma, "", 0, "Sehr geehrte Damen und Herren"},
      {"<ANREDE>", CAdresse::kFirma, "Erika Maria Muster", CAdresse::kFrau, "Sehr geehrte Frau Muster"},
      {"<ANREDE>", CAdresse::kHerr, "Einzel", CAdresse::kHerr, "Sehr geehrter Herr Einzel"},
      {"bis <FRIST>", 0, "", 0, "bis 08.01.2006"},
      {"<RECHNUNGSNUMMER> vom <RECHNUNGSDATUM>", 0, "", 0, "7/05 vom 25.12.2005"},
      {"<OFFEN> + <MAHNGEBUEHREN> = <OFFEN GESAMT>", 0, "", 0, "100.00 EUR + 3.00 EUR = 103.00 EUR"},
      {"<KUNDENNUMMER> <KUNDENNUMMER>", 0, "", 0, "K-0815 K-0815"},
      {"<offen> bleibt", 0, "", 0, "<offen> bleibt"},
  };
  for (const Case& c : cases) {
    CAdresse kunde = Customer();
    kunde.Anrede = c.anrede;
    kunde.Name2 = c.name2;
    kunde.Anrede2 = c.anrede2;
    std::string text = c.text;
    EXPECT_EQ(r.ReplaceTextVariables(text, kunde, CDatum(25, 12, 2005)), 1);
    EXPECT_EQ(text, c.expected) << c.text;
  }
}

TEST_F(TextVariablesTest, EmptyValuesLeaveTheNameAndOverpaidShowsTheFees) {
  CRechnung r = Invoice();
  r.Date.Clear();
  AddLine(r, "Ware", 100, 10000);
  // Overpaying does not reduce the fees: 116.00 less 200.00 is -84.00, yet the total shows the
  // 5.00 of fees, not -79.00.
  r.Bezahlt = 20000;
  r.Mahngeb = 500;
  CAdresse kunde = Customer();
  kunde.Kundennummer.clear();
  std::string text = "<RECHNUNGSDATUM>|<KUNDENNUMMER>|<OFFEN GESAMT>|<FRIST>";
  Set("Frist", "10");
  r.ReplaceTextVariables(text, kunde, CDatum(1, 2, 2026));
  EXPECT_EQ(text, "<RECHNUNGSDATUM>|<KUNDENNUMMER>|5.00 EUR|11.02.2026");
}

// The largest amount open with fees on top: the total is their sum, beyond the
// range of one amount.
TEST_F(TextVariablesTest, TheTotalOfTheLargestAmountOpenAndItsFeesIsTheirSum) {
  CRechnung r = Invoice();
  AddLine(r, "Ware", 100, 1851279000);  // 18,512,790.00 net: 21,474,836.40 gross
  // In cents 2147483640 are open, 7 below the 32-bit maximum, so adding these 1000 needs a wider
  // type.
  r.Mahngeb = 1000;
  std::string text = "<OFFEN> + <MAHNGEBUEHREN> = <OFFEN GESAMT>";
  r.ReplaceTextVariables(text, Customer(), CDatum(25, 12, 2005));
  EXPECT_EQ(text, "21474836.40 EUR + 10.00 EUR = 21474846.40 EUR");
}

}  // namespace
