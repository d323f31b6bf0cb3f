// The collective orders and the statement download through the loaded library:
// item statuses as the bank answered, refused item arrays, and entries in
// memory of the platform's global heap.
#include <cstring>
#include <vector>

#include "exports_fixture.h"
#include "platform/global_memory.h"
#include "platform/ui/modal_watch.h"

namespace {

// Amounts are 1000, 2000 and 3000. Status 9 is none of the values 1, 2 and 3 that the tests
// expect, so an item the library leaves unset is noticed.
std::vector<HbciPosten> ThreeItems() {
  std::vector<HbciPosten> items(3);
  for (int i = 0; i < 3; ++i) {
    HbciPosten& p = items[static_cast<std::size_t>(i)];
    std::memset(&p, 0, sizeof p);
    std::snprintf(p.szVerwendung1, sizeof p.szVerwendung1, "Rechnung %d", i + 1);
    std::strcpy(p.szVerwendung2, "Kunde 4711");
    p.nBetrag = 1000 * (i + 1);
    p.nStatus = 9;
    std::strcpy(p.szBlz, "87654321");
    std::strcpy(p.szKontonummer, "7654321");
    std::strcpy(p.szName, "Erika Muster");
  }
  return items;
}

// The block only points into the vector and does not own the items. The vector must outlive it and
// must not grow in between, as the library writes the statuses back through this pointer.
HbciSammelAuftrag Batch(std::vector<HbciPosten>& items) {
  HbciSammelAuftrag b{};
  HbciPosten* p = items.data();
  std::memcpy(&b.pPosten, &p, sizeof p);
  b.nAnzahl = static_cast<std::int32_t>(items.size());
  std::strcpy(b.szTan, "123456");
  std::strcpy(b.szTextschluessel, "04");
  return b;
}

// Code 0020 marks everything 1. Code 3220 with parameter 2 marks only the second item 2, and the
// batch becomes 3. Code 3210 names no item number, so no item can be singled out and all of them
// get 3 like the batch.
TEST_F(ExportsTest, CollectiveDebitGivesEachItemTheBanksAnswer) {
  struct Case {
    const char* order_answer;
    std::int32_t batch_status;
    std::vector<std::int32_t> items;
  } cases[] = {
      {"HIRMS:3:2:3+0020::Auftrag ausgeführt.'", 1, {1, 1, 1}},
      {"HIRMS:3:2:3+3220::Auftrag teilweise ausgeführt:2'", 3, {1, 2, 1}},
      {"HIRMS:3:2:3+3210::Posten abgelehnt:siehe Protokoll'", 3, {3, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order_answer);
    Answer([&](const SentMessage& m) {
      // Only the order gets the special answer, so the other messages of the dialog still succeed.
      // The status text comes from the HIRMG segment, not from the HIRMS text that decides the
      // statuses.
      return m.Has("HKSLA") ? "HIRMG:2:2+3060::Teilweise Warnungen.'" + std::string(c.order_answer) : DefaultAnswer(m);
    });
    std::vector<HbciPosten> items = ThreeItems();
    HbciSammelAuftrag batch = Batch(items);
    HbciKontoInfo k = Konto();
    // Returns 1 even when the bank rejected items, so a caller has to read the statuses as well.
    EXPECT_EQ(Fn<HbciSammelFunction>("HbciSammelLastschrift")(&k, &batch), 1);
    EXPECT_EQ(batch.nStatus, c.batch_status);
    EXPECT_STREQ(batch.szStatusText, "Teilweise Warnungen.");
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(items[i].nStatus, c.items[i]) << i;
  }
  const auto orders = SentWith("HKSLA");
  ASSERT_EQ(orders.size(), 3u);
  CDtausDatei file = SentFile(orders[0], "HKSLA");
  ASSERT_EQ(file.GetPostenCount(), 3);
  EXPECT_EQ(file.GetTextKey(), "04");
  CDtausPosten first;
  ASSERT_TRUE(file.GetPosten(0, first));
  // The two purpose lines arrive in capitals, joined by one blank.
  EXPECT_EQ(first.Text, "RECHNUNG 1 KUNDE 4711");  // the DTAUS character set
  // The block counts in cents, 1000 for the first item, and the file reader gives 10.0.
  EXPECT_DOUBLE_EQ(first.Betrag, 10.0);
}

// The bank took the order, then the dialog end failed: the items show what the
// bank accepted, so the caller books it and never sends it a second time.
TEST_F(ExportsTest, AcceptedBatchKeepsItsStatusesWhenTheDialogEndFails) {
  // Only a dialog end after the order fails. An HKEND before it still gets the default answer, so
  // the failure cannot stop the order from going out.
  bool ordered = false;
  Answer([&](const SentMessage& m) {
    ordered = ordered || m.Has("HKSUB");
    return ordered && m.Has("HKEND") ? std::string() : DefaultAnswer(m);
  });
  plat::ui::WhenModal([](const plat::ui::ModalWindow&) { return plat::ui::CloseMessageBox(); });
  std::vector<HbciPosten> items = ThreeItems();
  HbciSammelAuftrag batch = Batch(items);
  HbciKontoInfo k = Konto();
  // The return value reports the failed dialog, while the statuses report the accepted order.
  // Going by the 0 alone would lead a caller to send the batch twice.
  EXPECT_EQ(Fn<HbciSammelFunction>("HbciSammelUeberweisung")(&k, &batch), 0);
  EXPECT_EQ(batch.nStatus, 1);
  for (const HbciPosten& p : items) EXPECT_EQ(p.nStatus, 1);
  EXPECT_EQ(LastError(), "Die Bank hat den Auftrag angenommen, das Dialogende ist jedoch fehlgeschlagen.");
  ASSERT_EQ(SentWith("HKSUB").size(), 1u);
  // Batch() asks for text key 04, yet the transfer file carries 51, so the block's key does not
  // decide it here.
  EXPECT_EQ(SentFile(SentWith("HKSUB")[0], "HKSUB").GetTextKey(), "51");
}

// The zeroed block has a null item pointer with a count of 3. Reading the items would crash, so
// the refusal must come before any access and before any message.
TEST_F(ExportsTest, BatchWithoutItemsButACountIsRefusedUnread) {
  HbciSammelAuftrag batch{};
  batch.nAnzahl = 3;
  std::strcpy(batch.szTan, "123456");
  HbciKontoInfo k = Konto();
  EXPECT_EQ(Fn<HbciSammelFunction>("HbciSammelLastschrift")(&k, &batch), 0);
  EXPECT_EQ(batch.nStatus, 2);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ExportsTest, StatementDownloadHandsOutEntriesOfTheGlobalHeap) {
  const std::string data =
      ":20:STARTUMS\r\n:25:10020030/0001234567\r\n:28C:00001/001\r\n:60F:C060102EUR100,00\r\n"
      ":61:0601020103CR50,00NTRF//NONREF\r\n:86:166?00GUTSCHRIFT?20Rechnung 12?21vom 1.1.?3010020030?31987654"
      "?32MUSTER\r\n:61:060103D30,00NMSC\r\n:86:005Lastschrift frei\r\n:62F:C060103EUR120,00\r\n-";
  Answer([&](const SentMessage& m) {
    // The number between the @ signs is the byte length of the data. The fixture converts answers
    // to Windows-1252 afterwards, so the data must stay ASCII: an umlaut would shrink from two
    // bytes to one and make the length wrong.
    return m.Has("HKKAZ") ? kOk + "HIKAZ:3:5:3+@" + std::to_string(data.size()) + "@" + data + "'" : DefaultAnswer(m);
  });
  HbciKontoInfo k = Konto();
  HbciUmsatzAnfrage request{};
  std::strcpy(request.szBis, "31.12.2025");
  ASSERT_EQ(Fn<HbciUmsatzHolenFunction>("HbciUmsatzHolen")(&k, &request), 1);
  // Opening balance, credit, debit and closing balance are an entry each. In cents the balance
  // runs 10000, then 10000 + 5000 = 15000, then 15000 - 3000 = 12000, which the closing entry
  // repeats.
  ASSERT_EQ(request.nAnzahl, 4);
  HbciUmsatz* entries = nullptr;
  std::memcpy(&entries, &request.pUmsaetze, sizeof entries);
  ASSERT_NE(entries, nullptr);
  EXPECT_EQ(entries[0].nTyp, 1);
  EXPECT_EQ(entries[0].nSaldo, 10000);
  const HbciUmsatz& credit = entries[1];
  EXPECT_EQ(credit.nTyp, 2);
  EXPECT_EQ(credit.nHaben, 1);
  EXPECT_EQ(credit.nGvc, 166);
  EXPECT_EQ(credit.nBetrag, 5000);
  EXPECT_EQ(credit.nSaldo, 15000);
  // The line holds 060102 followed by 0103. The date handed out is the second one, the booking
  // day, with the year taken from the first.
  EXPECT_STREQ(credit.szDatum, "03.01.2006");
  EXPECT_STREQ(credit.szVerwendung[0], "Rechnung 12");
  EXPECT_STREQ(credit.szVerwendung[1], "vom 1.1.");
  EXPECT_STREQ(credit.szGegenBlz, "10020030");
  EXPECT_EQ(entries[2].nSaldo, 12000);
  EXPECT_EQ(entries[3].nSaldo, 12000);
  // The caller owns the entries after a successful download and has to release them with this
  // function, not with free or delete.
  plat::GlobalFree(entries);
  // A to-date without a from-date sends no date at all.
  const auto requests = SentWith("HKKAZ");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Segment("HKKAZ"), "HKKAZ:3:5+1234567::280:20010020+N");
}

}  // namespace
