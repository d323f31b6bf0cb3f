// The single transfer and debit through the loaded library: the payment block's
// checks, the text key sent and the status written back.
#include <cstring>

#include "exports_fixture.h"

namespace {

// The status starts at 9, a value neither outcome writes (1 for success, 2 for refusal), so a test
// can tell that the call set it. The amount is in cents. The copies into the fixed arrays are
// unbounded, so pass short literals.
HbciZahlungInfo Payment(const char* key, const char* tan) {
  HbciZahlungInfo p{};
  std::strcpy(p.szVerwendung1, "Rechnung 1");
  p.nBetrag = 150;
  p.nStatus = 9;
  std::strcpy(p.szTan, tan);
  std::strcpy(p.szTextschluessel, key);
  return p;
}

HbciKontoInfo Counterparty() {
  HbciKontoInfo c{};
  std::strcpy(c.szBlz, "87654321");
  std::strcpy(c.szKontonummer, "7654321");
  std::strcpy(c.szInhaber, "Erika Muster");
  return c;
}

// The first row is refused with a six-character TAN, the second with one of five. The last two
// show that the key depends on the export: "04" goes out as "51" for the transfer and as "04" for
// the debit.
TEST_F(ExportsTest, SinglePaymentsCheckTheirBlockAndSendTheTextKey) {
  struct Case {
    const char* export_name;
    const char* key;
    const char* tan;
    int result;
    const char* status_text;
    const char* key_sent;  // nullptr: nothing sent
  } cases[] = {
      {"HbciUeberweisung", "52", "123456", 0, "Zahlungsangaben fehlerhaft. Vorgang abgebrochen.", nullptr},
      {"HbciLastschrift", "05", "12345", 0, "Zahlungsangaben fehlerhaft. Vorgang abgebrochen.", nullptr},
      {"HbciUeberweisung", "04", "123456", 1, "Auftrag ausgeführt.", "51"},
      {"HbciLastschrift", "04", "123456", 1, "Auftrag ausgeführt.", "04"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.export_name) + " " + c.key + " " + c.tan);
    ClearSent();
    HbciKontoInfo own = Konto();
    HbciKontoInfo other = Counterparty();
    HbciZahlungInfo payment = Payment(c.key, c.tan);
    EXPECT_EQ(Fn<HbciZahlungFunction>(c.export_name)(&own, &other, &payment), c.result);
    EXPECT_EQ(payment.nStatus, c.result ? 1 : 2);
    EXPECT_EQ(plat::FromCp1252(payment.szStatusText), c.status_text);
    // A refused row looks for HKIDN, so it proves that not even a dialog opening was sent. The
    // result is tested first because key_sent is null in those rows and must not reach the string
    // comparison.
    const auto orders = SentWith(c.result ? (c.key_sent == std::string("51") ? "HKUEB" : "HKLAS") : "HKIDN");
    if (!c.key_sent) {
      EXPECT_TRUE(orders.empty());
      continue;
    }
    ASSERT_EQ(orders.size(), 1u);
    // 150 cents become "1,5": decimal comma, no trailing zero.
    EXPECT_NE(orders[0].segments[1].find("+1,5:EUR+" + std::string(c.key_sent) + "+000+"), std::string::npos)
        << orders[0].segments[1];
  }
}

TEST_F(ExportsTest, InvalidCounterpartyEndsWithoutStatusText) {
  HbciKontoInfo own = Konto();
  HbciKontoInfo other = Counterparty();
  // Seven digits instead of eight.
  std::strcpy(other.szBlz, "8765432");
  HbciZahlungInfo payment = Payment("05", "123456");
  EXPECT_EQ(Fn<HbciZahlungFunction>("HbciLastschrift")(&own, &other, &payment), 0);
  EXPECT_EQ(payment.nStatus, 2);
  EXPECT_STREQ(payment.szStatusText, "");
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
