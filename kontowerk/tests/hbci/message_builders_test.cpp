// Golden inner messages of every message the library sends, with the numbering
// each builder presets.
#include <gtest/gtest.h>

#include <functional>

#include "hbci/envelope.h"
#include "hbci/mem_file.h"
#include "hbci/message_builders.h"
#include "hbci/variable_store.h"
#include "hbci_test_support.h"

namespace {

// Compares what each builder writes with a complete expected text. Every case fills a fresh store
// with the same inputs, changes a few of them, builds the message and unwraps it again, so that
// the inner segments can be compared apart from the envelope. The expected texts are put together
// from shared heads and signatures, which makes the differences between the messages stand out.
// Two more tests look at the store itself: the numbers a builder leaves there, and a variable it
// cannot do without.
void FillInputs(CHbciVariableStore& s) {
  const std::pair<const char*, const char*> texts[] = {
      {"bankleitzahl", "12345678"}, {"kontonummer", "1234567"}, {"kundenid", "KD1"},
      {"benutzerkennung", "user1"}, {"pin", "12345"}, {"tan", "123456"}, {"itan", "921"},
      {"kundensystemid", "SYS1"}, {"signaturid", "1"}, {"zeitstempel", "1:20260301:101500"},
      {"bpdversion", "0"}, {"updversion", "1"}, {"apiname", "Morvessa"}, {"apiversion", "100"},
      {"hksalversion", "5"}, {"hkkazversion", "5"}, {"hklasversion", "5"}, {"empfaengerkto", "7654321"},
      {"empfaengerblz", "87654321"}, {"empfaengername", "Max Muster"}, {"betrag", "1,5"},
      {"textschluessel", "51"}, {"textschluesselerw", "000"}, {"verwendung1", "Rechnung 1+2"},
      {"verwendung2", "Danke"}, {"umsatzvon", ""}, {"umsatzbis", ""}, {"aufsetzpunkt", ""},
      {"dialogid", "DLG7"}, {"nachrichtnr", "3"},
  };
  for (const auto& [name, value] : texts) s.Get(name).SetText(value);
  // Set as binary because the value contains a quote and a plus; it appears as @7@ and its seven
  // bytes, unescaped.
  s.Get("dtaus").SetBinary("DTAUS'+");
}

const std::string kDialogHead =
    "HNSHK:2:3+921+1+1+1+1::SYS1+1+1:20260301:101500+1:999:1+6:10:16+280:12345678:user1:S:0:0'";
// Orders use 999 and leave out the time stamp, although the inputs hold itan 921 and a time stamp;
// the dialog head above uses both.
const std::string kOrderHead = "HNSHK:2:3+999+1+1+1+1::SYS1+1+1+1:999:1+6:10:16+280:12345678:user1:S:0:0'";
const std::string kIdent = "HKIDN:3:2+280:12345678+KD1+SYS1+1'HKVVB:4:2+0+1+0+Morvessa+100'";
const std::string kSign = "HNSHA:4:1+1++12345'";
const std::string kOrderSign = "HNSHA:4:1+1++12345:123456'";
// The plus sign in "Rechnung 1+2" is data, hence the "?+"; the colon separates the two purpose
// lines.
const std::string kPayment =
    "1234567::280:12345678+7654321::280:87654321+Max Muster++1,5:EUR+51+000+Rechnung 1?+2:Danke'";

// The adjust function runs after the common inputs are set, so its values win. The trailer is
// listed separately because it lies outside the inner part.
struct Case {
  const char* what;
  int (*build)(CHbciVariableStore&, MemFile&);
  std::function<void(CHbciVariableStore&)> adjust;
  std::string inner;
  const char* trailer;
};

}  // namespace

using HbciBuilders = InTempDir;

TEST_F(HbciBuilders, GoldenInnerMessages) {
  auto none = [](CHbciVariableStore&) {};
  auto set = [](std::vector<std::pair<const char*, const char*>> values) {
    // The list is captured by value: the returned function is called long after the parameter of
    // the outer lambda has gone.
    return [values](CHbciVariableStore& s) {
      for (const auto& [n, v] : values) s.Get(n).SetText(v);
    };
  };
  // The trailer's segment number is one above that of the signature: HNSHA:5 is followed by
  // HNHBS:6 for the initialisation, and the extra HKSYN moves both up by one. Initialisation and
  // synchronisation end in message number 1 even though the inputs say 3. Version 4 segments write
  // the account with one colon before 280 instead of two.
  const Case cases[] = {
      {"init", BuildDialogInit, none, kDialogHead + kIdent + "HNSHA:5:1+1++12345'", "HNHBS:6:1+1'"},
      {"sync", BuildSynchronization, none, kDialogHead + kIdent + "HKSYN:5:2+0'HNSHA:6:1+1++12345'",
       "HNHBS:7:1+1'"},
      {"end", BuildDialogEnd, none, kDialogHead + "HKEND:3:1+DLG7'" + kSign, "HNHBS:5:1+3'"},
      {"balance 5", BuildBalanceRequest, none, kDialogHead + "HKSAL:3:5+1234567::280:12345678+N'" + kSign,
       "HNHBS:5:1+3'"},
      {"balance 4", BuildBalanceRequest, set({{"hksalversion", "4"}}),
       kDialogHead + "HKSAL:3:4+1234567:280:12345678+N'" + kSign, "HNHBS:5:1+3'"},
      {"statements from", BuildStatementRequest, set({{"umsatzvon", "20060301"}}),
       kDialogHead + "HKKAZ:3:5+1234567::280:12345678+N+20060301'" + kSign, "HNHBS:5:1+3'"},
      {"statements from and point", BuildStatementRequest, set({{"umsatzvon", "20060301"}, {"aufsetzpunkt", "P?1"}}),
       kDialogHead + "HKKAZ:3:5+1234567::280:12345678+N+20060301+++P??1'" + kSign, "HNHBS:5:1+3'"},
      {"statements point only", BuildStatementRequest, set({{"aufsetzpunkt", "P1"}}),
       kDialogHead + "HKKAZ:3:5+1234567::280:12345678+N++++P1'" + kSign, "HNHBS:5:1+3'"},
      {"statements 4", BuildStatementRequest,
       set({{"hkkazversion", "4"}, {"umsatzvon", "20060301"}, {"umsatzbis", "20060331"}}),
       kDialogHead + "HKKAZ:3:4+1234567:280:12345678++20060301+20060331'" + kSign, "HNHBS:5:1+3'"},
      {"transfer", BuildTransfer, none, kOrderHead + "HKUEB:3:4+" + kPayment + kOrderSign, "HNHBS:5:1+3'"},
      {"debit", BuildDebit, none, kOrderHead + "HKLAS:3:4+" + kPayment + kOrderSign, "HNHBS:5:1+3'"},
      {"collective transfer", BuildCollectiveTransfer, none,
       kOrderHead + "HKSUB:3:5+1234567::280:12345678+@7@DTAUS'+'" + kOrderSign, "HNHBS:5:1+3'"},
      {"collective debit 5", BuildCollectiveDebit, none,
       kOrderHead + "HKSLA:3:5+1234567::280:12345678+@7@DTAUS'+'" + kOrderSign, "HNHBS:5:1+3'"},
      {"collective debit 4", BuildCollectiveDebit, set({{"hklasversion", "4"}}),
       kOrderHead + "HKSLA:3:4+@7@DTAUS'+'" + kOrderSign, "HNHBS:5:1+3'"},
  };
  for (const Case& c : cases) {
    // A fresh store per case, since adjustments and the numbers preset by a builder would carry
    // over into the next message.
    CHbciVariableStore store;
    FillInputs(store);
    c.adjust(store);
    MemFile out;
    ASSERT_EQ(c.build(store, out), 1) << c.what;
    std::string bytes(out.Bytes());
    // Checked on the complete message, because unwrapping drops the trailer.
    EXPECT_TRUE(bytes.ends_with(c.trailer)) << c.what << ": " << bytes.substr(bytes.size() - 14);
    MemFile inner;
    ASSERT_EQ(UnwrapAnswer(out, inner, store), 1) << c.what;
    EXPECT_EQ(inner.Bytes(), c.inner) << c.what;
  }
  EXPECT_TRUE(sink_.texts.empty());
}

TEST_F(HbciBuilders, PresetsOrderSegmentNumbers) {
  CHbciVariableStore store;
  FillInputs(store);
  MemFile out;
  ASSERT_EQ(BuildSynchronization(store, out), 1);
  // The builder leaves the number of its segment under the segment's name; it is the 5 of HKSYN:5
  // in the expected message.
  EXPECT_EQ(store.Find("HKSYN").Text(), "5");
  // The input was DLG7: a synchronisation starts a new dialog and resets the id.
  EXPECT_EQ(store.Find("dialogid").Text(), "0");
  ASSERT_EQ(BuildCollectiveDebit(store, out), 1);
  // Built from the same store, the debit still gets number 3, so nothing of the synchronisation's
  // numbering shifts it.
  EXPECT_EQ(store.Find("HKSLA").Text(), "3");
}

TEST_F(HbciBuilders, DialogEndWithoutDialogIdIsNotBuilt) {
  CHbciVariableStore store;
  FillInputs(store);
  // Unlike the synchronisation, the dialog end does not preset the id; without one there is no
  // dialog to close, and the expansion reports the gap.
  store.Find("dialogid").Free();
  MemFile out;
  EXPECT_EQ(BuildDialogEnd(store, out), 0);
  ASSERT_EQ(sink_.texts.size(), 1u);
  EXPECT_EQ(sink_.texts[0], "Variable nicht gefunden:\ndialogid");
}
