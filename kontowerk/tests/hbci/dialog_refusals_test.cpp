// What the dialog engine refuses before it sends a byte: secrets and texts that
// Windows-1252 cannot carry, invalid payments and collective orders, and the
// optional outputs of a collective order.
#include <gtest/gtest.h>

#include "dialog_fixture.h"

namespace {

// Feeds the engine orders it has to turn down and checks that the bank received nothing. Each
// refusal table starts from valid data and spoils one thing per row, by a change function for
// single payments and by patched bytes for collective files. A row passes when the call returns 0,
// the status says not executed, no request was recorded and exactly one message appeared. The last
// test sends valid collective orders instead, with null for the optional outputs.
struct PaymentCase {
  const char* what;
  std::function<void(CHbciKonto&, CHbciKonto&, CHbciZahlung&)> change;
  const char* message_part;
};

// The file with fields of its first payment record (which starts at 128) replaced.
MemFile PatchedFile(const std::vector<std::pair<std::size_t, std::string>>& fields) {
  // The replaced range is as long as the new bytes, so the file keeps its length and the later
  // fields stay where they were. A field offset of 13 changes the file from byte 141 on.
  std::string file(CollectiveFile(150, "87654321").Bytes());
  for (const auto& [at, bytes] : fields) file.replace(128 + at, bytes.size(), bytes);
  return MemFile(file);
}

}  // namespace

TEST_F(HbciDialogTest, PaymentsAreCheckedBeforeAnythingIsSent) {
  // Amounts are in cents, so -150 shows up as -1,5 EUR. The messages for the name and the purpose
  // quote or name the field, while those for TAN and PIN are matched just up to the complaint.
  const PaymentCase cases[] = {
      {"negative amount", [](CHbciKonto&, CHbciKonto&, CHbciZahlung& p) { p.betrag = -150; },
       "Der Betrag der Zahlung (-1,5 EUR) muss größer als 0 sein."},
      {"zero amount", [](CHbciKonto&, CHbciKonto&, CHbciZahlung& p) { p.betrag = 0; }, "muss größer als 0 sein"},
      {"short TAN", [](CHbciKonto&, CHbciKonto&, CHbciZahlung& p) { p.tan = "123"; }, "die TAN mindestens 6"},
      {"recipient bank code", [](CHbciKonto&, CHbciKonto& c, CHbciZahlung&) { c.bankleitzahl = "8765432"; },
       "Die Empfängerdaten sind ungültig"},
      {"recipient name", [](CHbciKonto&, CHbciKonto& c, CHbciZahlung&) { c.inhaber = "Kovač"; },
       "Das Feld \"Empfänger\" enthält Zeichen, die nicht an die Bank übertragen werden können: \"Kovač\""},
      {"purpose", [](CHbciKonto&, CHbciKonto&, CHbciZahlung& p) { p.verwendung2 = "Łódź"; },
       "Das Feld \"Verwendungszweck 2\""},
      {"TAN outside 1252", [](CHbciKonto&, CHbciKonto&, CHbciZahlung& p) { p.tan = "12345ł"; },
       "Die TAN enthält Zeichen"},
      {"PIN outside 1252", [](CHbciKonto& own, CHbciKonto&, CHbciZahlung&) { own.pin = "98765ł"; },
       "Die PIN enthält Zeichen"},
  };
  StoreRecord();
  for (const PaymentCase& c : cases) {
    CHbciKonto own = account_;
    CHbciKonto counterparty = Counterparty();
    CHbciZahlung payment = Payment();
    c.change(own, counterparty, payment);
    // The bank and the sink serve all rows; without clearing them, the counts below would include
    // what earlier rows left.
    bank_.sent.clear();
    sink_.texts.clear();
    EXPECT_EQ(Engine().SendTransfer(own, counterparty, payment), 0) << c.what;
    EXPECT_EQ(payment.status, CHbciZahlung::kNotExecuted) << c.what;
    EXPECT_TRUE(bank_.sent.empty()) << c.what;
    // An assertion that ends the test, since the next line reads the first element.
    ASSERT_EQ(sink_.texts.size(), 1u) << c.what;
    EXPECT_NE(sink_.texts[0].find(c.message_part), std::string::npos) << c.what << ": " << sink_.texts[0];
  }
  // No row may have started the protocol, so one check after the loop covers them all.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "protokoll.txt"));
}

TEST_F(HbciDialogTest, PinOutside1252IsNeitherSentNorLogged) {
  account_.pin = "98765ł";
  EXPECT_EQ(Engine().Synchronize(account_), 0);
  EXPECT_TRUE(bank_.sent.empty());
  ASSERT_EQ(sink_.texts.size(), 1u);
  // The whole text is compared, not a part, which proves that the PIN itself is not repeated in
  // the message.
  EXPECT_EQ(sink_.texts[0],
            "Die PIN enthält Zeichen, die nicht an die Bank übertragen werden können. Der Vorgang wird abgebrochen.");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "protokoll.txt"));
}

TEST_F(HbciDialogTest, CollectiveOrdersCheckTheirItems) {
  StoreRecord();
  struct Case {
    const char* what;
    MemFile file;
    const char* tan;
    const char* message_part;
  };
  // The first row cuts the file off after a few bytes. The second writes seven digits and a space
  // over the eight bytes of the bank code. The third puts eleven zeros at offsets 50 and 79 of the
  // payment record, so that no amount is left in either place.
  const Case cases[] = {
      {"not a DTAUS file", MemFile(std::string("0128ADTAUS'+")), "654321", "keine gültige DTAUS-Datei"},
      {"recipient bank code", PatchedFile({{13, "8765432 "}}), "654321",
       "Posten 1 des Sammelauftrags: Die Empfängerdaten sind ungültig"},
      {"zero amount", PatchedFile({{50, std::string(11, '0')}, {79, std::string(11, '0')}}), "654321",
       "Posten 1 des Sammelauftrags: der Betrag muss größer als 0 sein."},
      {"TAN outside 1252", CollectiveFile(150, "87654321"), "65432ł", "Die TAN enthält Zeichen"},
  };
  for (const Case& c : cases) {
    bank_.sent.clear();
    sink_.texts.clear();
    // Starts at a value other than the expected 2, so the check fails if the engine leaves the
    // status untouched.
    std::int32_t status = 0;
    EXPECT_EQ(Engine().SendCollectiveTransfer(account_, c.file, c.tan, &status, nullptr, nullptr), 0) << c.what;
    EXPECT_EQ(status, 2) << c.what;
    EXPECT_TRUE(bank_.sent.empty()) << c.what;
    ASSERT_EQ(sink_.texts.size(), 1u) << c.what;
    EXPECT_NE(sink_.texts[0].find(c.message_part), std::string::npos) << c.what << ": " << sink_.texts[0];
  }
}

TEST_F(HbciDialogTest, CollectiveOrderWithoutOutputs) {
  StoreRecord();
  bank_.answer = [](const SentMessage& m) {
    // One answer function serves both the transfer (HKSUB) and the debit (HKSLA) below; opening
    // and closing the dialogs keep the usual answers.
    if (!m.Has("HKSUB") && !m.Has("HKSLA")) return DefaultAnswer(m);
    return kOk + "HIRMS:3:2:3+3210::Posten abgelehnt:1'";
  };
  MemFile dtaus = CollectiveFile(150, "87654321");
  EXPECT_EQ(Engine().SendCollectiveTransfer(account_, dtaus, "654321", nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(Engine().SendCollectiveDebit(account_, dtaus, "654321", nullptr, nullptr, nullptr), 1);
  // Two dialogs of three messages each: initialisation, order and end. The rejected item neither
  // turns the results into 0 nor cuts a dialog short.
  EXPECT_EQ(bank_.sent.size(), 6u);
}
