// The direct-debit view's lists, sums, period and commands through its model.
#include <gtest/gtest.h>

#include "einzug_env.h"

namespace {

// Of the seven documents only offen and teil belong in the December list. Each of the others fails
// for one reason: paid, credit note, quote, or dated one day outside the month.
class EinzugFilled : public EinzugTest {
 protected:
  void SetUp() override {
    EinzugTest::SetUp();
    kunde = AddKunde("Müller GmbH");
    // 100.00 net at 19 % is 119.00 gross, with nothing paid and a fee of 5.00. The list shows
    // 119.00 open, while a collection asks for 124.00.
    offen = AddDokument(kunde, 1, CDatum(1, 12, 2026), 10000, CRechnung::kRechnung, 0, 500);
    AddDokument(kunde, 2, CDatum(2, 12, 2026), 10000, CRechnung::kRechnung, 11900);  // paid
    AddDokument(kunde, 3, CDatum(3, 12, 2026), -5000, CRechnung::kGutschrift);
    AddDokument(kunde, 0, CDatum(4, 12, 2026), 10000, CRechnung::kAngebot);
    // Dated on the last day of the month, which must still count. 11.90 gross less 1.90 paid
    // leaves 10.00 open.
    teil = AddDokument(kunde, 5, CDatum(31, 12, 2026), 1000, CRechnung::kRechnung, 190);
    AddDokument(kunde, 6, CDatum(1, 1, 2027), 1000);
    AddDokument(kunde, 7, CDatum(30, 11, 2026), 1000);
  }
  std::int32_t kunde = 0, offen = 0, teil = 0;
};

TEST_F(EinzugFilled, ListsTheOpenInvoicesOfTheMonthNeverCreditNotesOrQuotes) {
  CEinzugModel m(Ports());
  m.Refresh();
  EXPECT_EQ(Cells(m.Rechnungen(), 1), (std::vector<std::string>{"1/26", "5/26"}));
  EXPECT_EQ(m.Rechnungen().rows[0].cells[3], "Müller GmbH");
  EXPECT_EQ(m.Rechnungen().rows[0].cells[6], "<red>" + views::FormatCents64(11900));  // without the fee
  EXPECT_EQ(m.Rechnungen().rows[0].data, offen);
  // VAT and gross count the whole invoices, also the partly paid one; only the open sum takes
  // payments off.
  EXPECT_EQ(m.SumMwst(), 1900 + 190);
  EXPECT_EQ(m.SumBrutto(), 11900 + 1190);
  EXPECT_EQ(m.SumOffen(), 11900 + 1000);
  EXPECT_EQ(m.Rechnungen().footer[2], "2 Rechnung(en)");
  EXPECT_EQ(m.Rechnungen().footer[6], views::FormatCents64(12900));
  EXPECT_EQ(m.Title(), "<b>Offene Rechnungen 1.Dezember 2026 - 31.Dezember 2026");
  EXPECT_TRUE(m.Lastschriften().rows.empty());
}

// Follows one document through its life: the dialog refused, the order accepted, the state seen by
// a new model, the deletion refused and then confirmed.
TEST_F(EinzugFilled, CollectProposesTheOpenAmountWithFeesAndHidesTheDocumentUntilItsOrderIsDeleted) {
  CEinzugModel m(Ports());
  m.Refresh();
  // A refused dialog must leave no order behind, though the proposal has already been recorded.
  on_edit = [](CLsEinzug&) { return false; };
  EXPECT_FALSE(m.Einziehen(0, nullptr));
  EXPECT_EQ(PendingLsEinzuege().size(), 0u);
  ASSERT_EQ(proposed.size(), 1u);
  // Refers into the vector proposed, which the next Einziehen extends and may move in memory. Use
  // p only before that call.
  const CLsEinzug& p = proposed[0];
  EXPECT_EQ(p.Betrag, 11900 + 500);
  EXPECT_EQ(p.Verwendung1, "RN 1/26 KN K-100");
  EXPECT_EQ(p.Nummer, kunde);
  EXPECT_EQ(p.Extern, offen);
  EXPECT_EQ(p.Konto.Blz, "10020030");
  EXPECT_EQ(p.Konto.Inhaber, "Müller GmbH");
  EXPECT_TRUE(p.Date.Equals(CDatum(15, 12, 2026)));

  on_edit = nullptr;
  ASSERT_TRUE(m.Einziehen(0, nullptr));
  EXPECT_EQ(Cells(m.Rechnungen(), 1), std::vector<std::string>{"5/26"});
  ASSERT_EQ(m.Lastschriften().rows.size(), 1u);
  EXPECT_EQ(m.Lastschriften().rows[0].cells,
            (std::vector<std::string>{"Müller GmbH", "RN 1/26 KN K-100 ", "4711", "10020030",
                                      views::FormatCents64(12400)}));
  EXPECT_EQ(m.SumLastschriften(), 12400);
  // The stored mark, not just the model's list, keeps the document out of the open invoices.
  EXPECT_EQ(Dokument(offen).Lastschrift, 1);

  // A new model has only the stores to go by, so this shows that order and mark were both saved.
  CEinzugModel again(Ports());
  again.Refresh();
  EXPECT_EQ(Cells(again.Rechnungen(), 1), std::vector<std::string>{"5/26"});
  // The first deletion is cancelled and must change nothing; the second is confirmed.
  answers = {plat::kIdCancel, plat::kIdOk};
  EXPECT_FALSE(again.LastschriftenLoeschen({0}));
  EXPECT_TRUE(again.LastschriftenLoeschen({0}));
  EXPECT_NE(messages.back().find("Wollen Sie wirklich 1 Lastschrift(en) löschen?"), std::string::npos);
  EXPECT_TRUE(again.Lastschriften().rows.empty());
  // Deleting the order has to clear the mark as well, or the invoice would stay hidden with no
  // order left to collect it.
  EXPECT_EQ(Dokument(offen).Lastschrift, 0);
  again.Refresh();
  EXPECT_EQ(Cells(again.Rechnungen(), 1), (std::vector<std::string>{"1/26", "5/26"}));
}

// 32 bits end at 2147483647. Each invoice of 900000000 net is 1071000000 gross and still fits, but
// three make 3213000000, and the two orders make 4000000000.
TEST_F(EinzugFilled, SumsAddTheAmountsThemselvesBeyondTheInt32Range) {
  for (int i = 0; i < 3; ++i) AddDokument(kunde, 100 + i, CDatum(10, 12, 2026), 900000000);
  // These orders leave the document unmarked, so its 11900 still counts in the gross sum below.
  for (int i = 0; i < 2; ++i) AddOrder(kunde, offen, 2000000000, "MUELLER");
  CEinzugModel m(Ports());
  m.Refresh();
  // 3LL makes the product 64 bits wide; with a plain 3 the expected value itself would overflow.
  const std::int64_t brutto = 3LL * 1071000000 + 11900 + 1190;
  EXPECT_EQ(m.SumBrutto(), brutto);
  EXPECT_EQ(m.Rechnungen().footer[5], views::FormatCents64(brutto));
  EXPECT_EQ(m.SumLastschriften(), 4000000000LL);
  EXPECT_EQ(m.Lastschriften().footer[4], views::FormatCents64(4000000000LL));
}

// Step(-1) goes one month forward, Step(1) one month back and Step(0) stays. The last day must be
// worked out anew for each month: 31 December, then 30 November.
TEST_F(EinzugFilled, StepperGoesFromJanuaryBackToDecemberWithDay31) {
  CEinzugModel m(Ports());
  m.Refresh();
  m.Step(-1);
  EXPECT_TRUE(m.Von().Equals(CDatum(1, 1, 2027)));
  EXPECT_EQ(Cells(m.Rechnungen(), 1), std::vector<std::string>{"6/27"});
  m.Step(0);
  EXPECT_TRUE(m.Von().Equals(CDatum(1, 1, 2027)));
  m.Step(1);
  EXPECT_TRUE(m.Von().Equals(CDatum(1, 12, 2026)));
  EXPECT_TRUE(m.Bis().Equals(CDatum(31, 12, 2026)));
  EXPECT_EQ(m.Title(), "<b>Offene Rechnungen 1.Dezember 2026 - 31.Dezember 2026");
  m.Step(1);
  EXPECT_TRUE(m.Bis().Equals(CDatum(30, 11, 2026)));
  EXPECT_EQ(Cells(m.Rechnungen(), 1), std::vector<std::string>{"7/26"});
}

TEST_F(EinzugFilled, DocumentCommandsEditPayDeleteAndShowTheCustomerWithModule8) {
  CEinzugModel m(Ports());
  m.Refresh();
  payment = 1000;
  ASSERT_TRUE(m.Bezahlen(0, nullptr));
  // 11900 less the payment of 1000 leaves 10900 open; the row must show it without a Refresh by
  // the test.
  EXPECT_EQ(m.Rechnungen().rows[0].cells[6], "<red>" + views::FormatCents64(10900));
  EXPECT_EQ(Dokument(offen).Bezahlt, 1000);
  ASSERT_TRUE(m.Bearbeiten(0, nullptr));
  EXPECT_EQ(m.Rechnungen().rows[0].cells[5], views::FormatCents64(23800));
  EXPECT_EQ(m.SumBrutto(), 23800 + 1190);
  EXPECT_TRUE(m.KundeAnzeigen(1));
  EXPECT_EQ(shown, (std::vector<std::pair<std::int32_t, int>>{{kunde, 8}}));
  // The list has two rows, so row 2 does not exist and the call is refused.
  EXPECT_FALSE(m.KundeAnzeigen(2));
  ASSERT_TRUE(m.Loeschen({0, 1}));
  EXPECT_EQ(messages.back(), "<strong>Rechnungen löschen</strong><br><br>Wollen Sie wirklich 2 Rechnung(en) löschen?");
  EXPECT_TRUE(m.Rechnungen().rows.empty());
  EXPECT_EQ(m.Rechnungen().footer[2], "0 Rechnung(en)");
  CRechnung r;
  // Deleted means either not found any more or found with Belegt cleared; both pass.
  EXPECT_FALSE(r.LoadByNummer(offen) && r.Belegt);
}

TEST_F(EinzugFilled, ChangingAnOrderSavesItAndRedrawsItsRowAndSum) {
  AddOrder(kunde, teil, 1000, "MUELLER");
  CEinzugModel m(Ports());
  m.Refresh();
  on_edit = [](CLsEinzug& o) {
    o.Betrag = 2500;
    o.Verwendung2 = "DANKE";
    return true;
  };
  ASSERT_TRUE(m.LastschriftAendern(0, nullptr));
  // The cell joins both purpose lines with a blank, which is why an empty second line leaves a
  // trailing blank in the collecting test.
  EXPECT_EQ(m.Lastschriften().rows[0].cells[1], "RN 1/26 DANKE");
  EXPECT_EQ(m.SumLastschriften(), 2500);
  CLsEinzug o;
  // The order is the only record of its file, so record 0 shows that the change was stored and not
  // only drawn.
  ASSERT_TRUE(o.Load(0));
  EXPECT_EQ(o.Betrag, 2500);
  EXPECT_FALSE(m.LastschriftAendern(1, nullptr));
}

TEST_F(EinzugFilled, OnlineCollectionNeedsTheOwnBankAndOrdersAndRefillsAfterwards) {
  CEinzugModel m(Ports());
  m.Refresh();
  EXPECT_FALSE(m.OnlineEinziehen(nullptr));  // no orders
  EXPECT_EQ(online_runs, 0);
  AddOrder(kunde, offen, 12400, "MUELLER");
  m.Refresh();
  // One digit short, which makes the own account invalid while orders are waiting.
  SetEigeneBank("3704004", "532013000", "Musterfirma GmbH");
  EXPECT_FALSE(m.OnlineEinziehen(nullptr));
  // One message after two refusals: the refusal for want of orders was silent.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Eigene Bankverbindung fehlt"), std::string::npos);
  SetEigeneBank("37040044", "532013000", "Musterfirma GmbH");
  // The port runs but reports failure, and the command must pass that on.
  online_result = false;
  EXPECT_FALSE(m.OnlineEinziehen(nullptr));
  EXPECT_EQ(online_runs, 1);
  CLsEinzug o;
  ASSERT_TRUE(o.Load(0));
  // Clearing Belegt frees the order in the store behind the model's back. Its row disappears only
  // because the model fills its lists again after the run.
  o.Belegt = 0;
  ASSERT_TRUE(o.Save());  // as a collection booking it would
  online_result = true;
  EXPECT_TRUE(m.OnlineEinziehen(nullptr));
  EXPECT_TRUE(m.Lastschriften().rows.empty());
}

// The bank code must have exactly eight digits, so seven and nine both fail. Account and holder
// only have to be non-empty.
TEST_F(EinzugTest, OwnBankNeedsAnEightDigitBankCodeAnAccountAndAHolder) {
  const struct {
    const char *blz, *kto, *inhaber;
    bool valid;
  } cases[] = {{"37040044", "1", "A", true},
               {"3704004", "1", "A", false},
               {"370400440", "1", "A", false},
               {"37040044", "", "A", false},
               {"37040044", "1", "", false}};
  for (const auto& c : cases) {
    SetEigeneBank(c.blz, c.kto, c.inhaber);
    EXPECT_EQ(CEinzugModel::IsOwnBankValid(), c.valid) << c.blz << " " << c.kto << " " << c.inhaber;
  }
}

// Another copy collected or paid the document while the order dialog was open:
// no second order, and the document is left as the other copy stored it.
TEST_F(EinzugFilled, CollectReadsTheDocumentAgainAfterTheDialog) {
  // Every change is made to the stored document while the dialog is open. Even 1.00 paid stops the
  // order, since the proposed amount no longer matches what is open.
  const struct {
    const char* what;
    std::function<void(CRechnung&)> change;
  } cases[] = {
      {"marked", [](CRechnung& r) { r.Lastschrift = 1; }},
      {"paid", [](CRechnung& r) { r.Bezahlt = 11900; }},
      {"partly paid", [](CRechnung& r) { r.Bezahlt = 100; }},
      {"deleted", [](CRechnung& r) { r.Belegt = 0; }},
  };
  for (const auto& c : cases) {
    // Called by hand so that each case starts with fresh stores and an unmarked document; the
    // model must be built after it.
    SetUp();
    CEinzugModel m(Ports());
    m.Refresh();
    on_edit = [&](CLsEinzug&) {
      OtherCopy<CRechnung> other("rechnung.dat", 0, 0);
      CRechnung r;
      // Record 0 is offen, the first document the fixture adds.
      EXPECT_EQ(other.Read(0, r), 1) << c.what;
      c.change(r);
      EXPECT_EQ(other.Write(r), 1) << c.what;
      other.Reset();
      return true;
    };
    // SetUp does not empty the recorded messages, and the count below must cover this case alone.
    messages.clear();
    // Einziehen returns true here although no order was made, so its result does not tell whether
    // one exists; the pending orders do.
    EXPECT_TRUE(m.Einziehen(0, nullptr)) << c.what;
    EXPECT_EQ(PendingLsEinzuege().size(), 0u) << c.what;
    ASSERT_EQ(messages.size(), 1u) << c.what;
    EXPECT_NE(messages[0].find("Lastschrift nicht erstellt"), std::string::npos) << c.what;
    EXPECT_TRUE(m.Lastschriften().rows.empty()) << c.what;
  }
}

}  // namespace
