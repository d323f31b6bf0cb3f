// The DTAUS payment file of the pending orders, read back with the DTAUS reader,
// and the booking of exactly the orders that went into it, each payment with its
// document's paid amount or not at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/dtaus_posten.h"
#include "banking/ls_buchung.h"
#include "data/kunden_zahlung.h"
#include "data/tables.h"
#include "einzug_env.h"
#include "statements/dtaus_reader.h"

namespace {

// Read in binary mode, because the payment file is compared byte for byte and its last record is
// found by position.
std::string ReadAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Collects the payments in the order in which they are stored. The tests rely on this when they
// match them with the orders by index.
std::vector<CKundenZahlung> Zahlungen() {
  std::vector<CKundenZahlung> out;
  CKundenZahlung z;
  while (z.ReadNext(nullptr, 0)) out.push_back(z);
  return out;
}

// One customer with three documents of 100, 200 and 300 euros and a pending order for each of 119,
// 238 and 357 euros, which is the amount plus 19 percent. Amounts are in cents.
class EinzugDatei : public EinzugTest {
 protected:
  void SetUp() override {
    EinzugTest::SetUp();
    kunde = AddKunde("Müller GmbH");
    const char* holders[] = {"MUELLER GMBH", "SCHMIDT", "MEIER"};
    for (int i = 0; i < 3; ++i) {
      docs[i] = AddDokument(kunde, i + 1, CDatum(1, 12, 2026), 10000 * (i + 1));
      CRechnung r = Dokument(docs[i]);
      // The mark shows that an order is pending for the document. Booking clears it, and the tests
      // read it to see whether a booking took place.
      r.Lastschrift = 1;
      ASSERT_TRUE(r.Save());
      // Only the second order has a second purpose line, so the tests cover both one line and two
      // lines joined.
      orders[i] = AddOrder(kunde, docs[i], 11900 * (i + 1), holders[i], "RN " + std::to_string(i + 1) + "/26 KN K-100",
                           i == 1 ? "DEZEMBER" : "");
    }
    // The file name that the save dialog returns; a test sets it to nullopt for a cancelled
    // dialog.
    save_path = path;
  }
  std::int32_t kunde = 0;
  std::int32_t docs[3] = {};
  CLsEinzug orders[3];
};

TEST_F(EinzugDatei, NoToTheQuestionWritesAllOrdersAndKeepsOrdersAndMarks) {
  CEinzugModel m(Ports());
  m.Refresh();
  // Answers are used in the order of the messages: "Nein" to the question about booking, then OK
  // to the report that the file was created.
  answers = {plat::kIdNo, plat::kIdOk};
  ASSERT_TRUE(m.DtausDatei());
  EXPECT_EQ(save_dialogs, std::vector<std::string>{"Bankdatei|dtaus0|| dtaus0"});
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[0].find("Sollen alle Lastschriften"), std::string::npos);
  EXPECT_EQ(messages[1], "<strong>DTAUS-Datei erstellt</strong><br>Die DTAUS-Datei wurde erfolgreich erstellt unter:<br>" +
                             path);

  const std::string bytes = ReadAll(path);
  CDtausDatei read;
  DtausFileStamp stamp;
  ASSERT_EQ(ReadDtausBytes("dtaus0", bytes, read, stamp), 1);
  std::string again;
  // Writing what was read has to reproduce the file, so nothing in it is lost or changed by the
  // reader.
  ASSERT_EQ(read.WriteDtaus(again), 1);
  EXPECT_EQ(again, bytes);  // what was read writes the same bytes
  ASSERT_EQ(read.GetPostenCount(), 3);
  // In the file the two purpose lines follow each other without a space, unlike in the name of the
  // booked payment.
  const char* texts[] = {"RN 1/26 KN K-100", "RN 2/26 KN K-100DEZEMBER", "RN 3/26 KN K-100"};
  for (int i = 0; i < 3; ++i) {
    CDtausPosten p;
    ASSERT_EQ(read.GetPosten(i, p), 1);
    // The reader gives euros as a floating-point number while the orders hold cents: 11900 becomes
    // 119.0.
    EXPECT_DOUBLE_EQ(p.Betrag, 119.0 * (i + 1)) << i;
    EXPECT_EQ(p.Konto.Blz, "10020030") << i;
    EXPECT_EQ(p.Konto.Kto, "0000004711") << i;  // as the record carries it
    EXPECT_EQ(p.Konto.Inhaber, orders[i].Konto.Inhaber) << i;
    EXPECT_EQ(p.Text, texts[i]) << i;
  }
  EXPECT_EQ(read.Konto.Blz, "37040044");
  EXPECT_EQ(read.Konto.Kto, "0532013000");
  EXPECT_EQ(read.GetTextKey(), "05");
  EXPECT_TRUE(read.Datum.Equals(CDatum(15, 12, 2026)));
  // The closing record takes up the last 128 bytes. It carries the number of payments and the
  // check sums over account numbers, bank codes and amounts.
  const std::string e = bytes.substr(bytes.size() - 128);
  EXPECT_EQ(e.substr(0, 5), "0128E");
  EXPECT_EQ(e.substr(10, 7), "0000003");
  EXPECT_EQ(e.substr(30, 17), "00000000000014133");  // 3 x 4711
  EXPECT_EQ(e.substr(47, 17), "00000000030060090");  // 3 x 10020030
  EXPECT_EQ(e.substr(64, 13), "0000000071400");       // 119 + 238 + 357 euros
  EXPECT_EQ(read.SumAmounts(), e.substr(64, 13));

  // The file alone settles nothing: the orders stay pending, no payment exists and the documents
  // keep their marks.
  EXPECT_EQ(m.Lastschriften().rows.size(), 3u);
  EXPECT_TRUE(Zahlungen().empty());
  for (std::int32_t d : docs) EXPECT_EQ(Dokument(d).Lastschrift, 1);
}

TEST_F(EinzugDatei, YesBooksEveryWrittenOrderAsAPaymentOfItsDocument) {
  CEinzugModel m(Ports());
  m.Refresh();
  answers = {plat::kIdYes, plat::kIdOk};
  ASSERT_TRUE(m.DtausDatei());
  EXPECT_TRUE(m.Lastschriften().rows.empty());
  // Each order covers its document in full, so none is left to collect.
  EXPECT_TRUE(m.Rechnungen().rows.empty());  // all paid now
  const std::vector<CKundenZahlung> z = Zahlungen();
  ASSERT_EQ(z.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // In a payment Nummer holds the document and Extern the customer.
    EXPECT_EQ(z[i].Nummer, docs[i]);
    EXPECT_EQ(z[i].Extern, kunde);
    EXPECT_EQ(z[i].Betrag, 11900 * (i + 1));
    EXPECT_EQ(z[i].Zahlart, 2);
    const CRechnung r = Dokument(docs[i]);
    // Booking changes the document together with the payment: the paid amount rises by the amount
    // of the order and the mark is cleared.
    EXPECT_EQ(r.Bezahlt, 11900 * (i + 1));
    EXPECT_EQ(r.Lastschrift, 0);
  }
  EXPECT_EQ(z[1].GetName(), "RN 2/26 KN K-100 DEZEMBER");
  EXPECT_EQ(PendingLsEinzuege().size(), 0u);
}

TEST_F(EinzugDatei, RefusalsWriteAndBookNothing) {
  // The folder in this path does not exist, so creating the file fails after the question has been
  // answered with "Ja".
  const std::string missing = GetProgramDir() + "fehlt/dtaus0";
  const struct {
    const char* what;
    bool bank_ok;
    // No value stands for a cancelled save dialog.
    std::optional<std::string> chosen;
    int answer;
    std::string message;  // the last one shown; empty: none
  } cases[] = {
      {"no own bank", false, path, plat::kIdYes, "<strong>Eigene Bankverbindung fehlt</strong>"},
      {"save cancelled", true, std::nullopt, plat::kIdYes, ""},
      {"question cancelled", true, path, plat::kIdCancel, "<strong>DTAUS-Datei erstellen</strong>"},
      {"write failed", true, missing, plat::kIdYes,
       "<strong>Fehler beim Erstellen der DTAUS-Datei</strong><br>Die Datei konnte nicht unter dem folgenden Namen "
       "gespeichert werden.<br><br>" + missing},
  };
  for (const auto& c : cases) {
    if (c.bank_ok) SetEigeneBank("37040044", "532013000", "Musterfirma GmbH");
    else SetEigeneBank("37040044", "", "Musterfirma GmbH");
    save_path = c.chosen;
    messages.clear();
    answers = {c.answer};
    CEinzugModel m(Ports());
    m.Refresh();
    EXPECT_FALSE(m.DtausDatei()) << c.what;
    if (c.message.empty()) {
      EXPECT_TRUE(messages.empty()) << c.what;
    } else {
      ASSERT_FALSE(messages.empty()) << c.what;
      // Only the beginning is compared, so a case may give just the headline of its message.
      EXPECT_EQ(messages.back().substr(0, c.message.size()), c.message) << c.what;
    }
    EXPECT_FALSE(std::filesystem::exists(path)) << c.what;
    // The cases share the records of one SetUp, which works only because no refusal books or
    // removes an order.
    EXPECT_EQ(PendingLsEinzuege().size(), 3u) << c.what;
    EXPECT_TRUE(Zahlungen().empty()) << c.what;
  }
  CEinzugModel leer(Ports());
  for (int i = 0; i < 3; ++i) {
    CLsEinzug o = orders[i];
    // Clearing Belegt takes an order out of the pending ones. With none left the command ends
    // without any message, not even the question.
    o.Belegt = 0;
    ASSERT_TRUE(o.Save());
  }
  leer.Refresh();
  messages.clear();
  EXPECT_FALSE(leer.DtausDatei());
  EXPECT_TRUE(messages.empty());
}

// Another copy changes one written order and adds a new one after the file was
// written: only the orders that went into the file, unchanged, are booked.
TEST_F(EinzugDatei, BooksOnlyTheOrdersThatWentIntoTheFile) {
  CEinzugModel m(Ports());
  m.Refresh();
  // Runs between the writing of the file and the booking, the moment in which another copy of the
  // program can change the orders.
  after_write = [&] {
    OtherCopy<CLsEinzug> other("einzug.dat", 1, 1);
    CLsEinzug changed;
    // Record 1 is the second order, as records count from 0. Its amount no longer matches the one
    // in the file.
    ASSERT_EQ(other.Read(1, changed), 1);
    changed.Betrag = 100;
    ASSERT_EQ(other.Write(changed), 1);
    CLsEinzug added = orders[0];
    added.Betrag = 777;
    ASSERT_EQ(other.Append(added), 1);
    other.Reset();
  };
  answers = {plat::kIdYes, plat::kIdOk};
  ASSERT_TRUE(m.DtausDatei());
  const std::vector<CKundenZahlung> z = Zahlungen();
  // Orders 0 and 2 are booked with 119 and 357 euros. The changed order and the added one stay
  // pending, and the second document keeps its mark.
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[0].Betrag, 11900);
  EXPECT_EQ(z[1].Betrag, 35700);
  EXPECT_EQ(Cells(m.Lastschriften(), 4), (std::vector<std::string>{views::FormatCents64(100), views::FormatCents64(777)}));
  EXPECT_EQ(Dokument(docs[1]).Lastschrift, 1);
}

TEST_F(EinzugDatei, BookingAnOrderWithoutItsDocumentStillBooksThePayment) {
  CRechnung r = Dokument(docs[0]);
  // The document is deleted before the booking, so there is no paid amount to bring up to date.
  ASSERT_TRUE(r.Delete(-1));
  CLsEinzug o = orders[0];
  o.Verwendung2 = "ABSCHLAG DEZEMBER UND JANUAR";
  o.Konto.Bank = "Volksbank Musterstadt";
  // The amount is passed separately from the order: 5000 is booked although the order is for
  // 11900.
  ASSERT_TRUE(BookLsEinzug(o, 5000));
  const std::vector<CKundenZahlung> z = Zahlungen();
  ASSERT_EQ(z.size(), 1u);
  // The joined text would have 45 characters and is cut after 39, which drops "JANUAR" and leaves
  // the space before it.
  EXPECT_EQ(z[0].GetName(), "RN 1/26 KN K-100 ABSCHLAG DEZEMBER UND ");  // 39 characters
  EXPECT_EQ(z[0].Betrag, 5000);
  EXPECT_EQ(z[0].Konto.Inhaber, "MUELLER GMBH");
  EXPECT_EQ(z[0].Konto.Bank, "Volksbank Musterstadt");
  EXPECT_TRUE(z[0].Date.Equals(CDatum(15, 12, 2026)));
  CLsEinzug now;
  ASSERT_TRUE(now.Load(0));
  EXPECT_EQ(now.Belegt, 0);
}

// The payment and its document's paid amount go together: a document that
// cannot be saved (its store writes nothing) takes the payment back, and the
// order stays pending.
TEST_F(EinzugDatei, BookingWhoseDocumentCannotBeSavedKeepsNoPayment) {
  CLsEinzug o = orders[0];
  // Set only after SetUp has stored the documents. The check that follows is an EXPECT, so a
  // failure still reaches the line that makes the table writable again for later tests.
  g_RechnungDatei.SetReadOnly(1);
  EXPECT_FALSE(BookLsEinzug(o, 5000));
  g_RechnungDatei.SetReadOnly(0);
  EXPECT_TRUE(Zahlungen().empty());
  EXPECT_EQ(Dokument(docs[0]).Bezahlt, 0);
  EXPECT_EQ(Dokument(docs[0]).Lastschrift, 1);
  CLsEinzug now;
  ASSERT_TRUE(now.Load(orders[0].Dnr));
  EXPECT_EQ(now.Belegt, 1);
}

TEST_F(EinzugDatei, BookingIfUnchangedBooksOnlyWhileTheSlotHoldsTheOrder) {
  const struct {
    const char* what;
    // Applied to the stored record after the expected one has been copied, as if the order had
    // been changed in the meantime.
    std::function<void(CLsEinzug&)> change;
    int result;
  } cases[] = {
      {"same", [](CLsEinzug&) {}, 1},
      {"other amount", [](CLsEinzug& o) { o.Betrag += 1; }, 0},
      {"other document", [](CLsEinzug& o) { o.Extern += 10; }, 0},
      {"other customer", [](CLsEinzug& o) { o.Nummer += 10; }, 0},
      {"not in use", [](CLsEinzug& o) { o.Belegt = 0; }, 0},
  };
  for (const auto& c : cases) {
    // Fills the tables anew for each case, because the first one books its order and would leave a
    // payment behind for the next.
    SetUp();
    CLsEinzug expected = orders[2];
    CLsEinzug stored;
    ASSERT_TRUE(stored.Load(expected.Dnr));
    c.change(stored);
    ASSERT_TRUE(stored.Save()) << c.what;
    // Booking needs the same amount, document and customer and a slot still in use. With the
    // amount raised from 35700 to 35701 the result is 0 and no payment is stored.
    EXPECT_EQ(BookLsEinzugIfUnchanged(expected, expected.Betrag), c.result) << c.what;
    EXPECT_EQ(Zahlungen().size(), c.result == 1 ? 1u : 0u) << c.what;
  }
}

}  // namespace
