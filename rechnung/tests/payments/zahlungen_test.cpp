// Payments: paying a document with its limit and message 169, the edit mode,
// the payments view's list (date order, kind filter, 64-bit sum), edit, delete
// and storno keeping Bezahlt in step (or, when the document cannot be saved,
// changing nothing), and the document sheet's result.
#include <limits>

#include "dialogs/zahlungen/zahlung_dialogs.h"
#include "dialogs/zahlungen/zahlung_edit_model.h"
#include "dialogs/zahlungen/zahlung_ports.h"
#include "dialogs/zahlungen/zahlungen_sheet.h"
#include "data/tables.h"
#include "listen_env.h"
#include "platform/msgbox_flags.h"
#include "views/zahlungen/zahlungen_model.h"

namespace {

using listentest::ListenTest;

class ZahlungenTest : public ListenTest {
 protected:
  void SetUp() override {
    ListenTest::SetUp();
    artikel = AddArtikel("1", "Kaffee", 1000);
    kunde = AddKunde("Bäckerei Müller");
    rechnung = AddRechnung(1042, CDatum(1, 12, 2026), artikel, 10000, CRechnung::kRechnung, kunde);  // 116.00
    // Stands in for the payment dialog. It notes the values the dialog opens with, then confirms
    // the amounts of eingaben in turn until one closes it; when none does, or the list is empty,
    // it returns 0 as Cancel would. The list is not used up, so each further dialog starts again
    // at its first amount.
    GetZahlungPorts().edit_zahlung = [this](CZahlungEditModel& m, plat::ui::Window*) {
      seen.push_back(m.werte);
      // The open amount is asked for only outside edit mode; an empty text keeps this list in step
      // with seen.
      offen_texte.push_back(m.EditMode() ? "" : m.OffenText());
      for (std::int32_t betrag : eingaben) {
        m.werte.Betrag = betrag;
        const CZahlungEditModel::Ergebnis e = m.Bestaetigen();
        ergebnisse.push_back(e);
        if (e == CZahlungEditModel::kSchliessen) return 1;
      }
      return 0;
    };
  }
  CZahlungenModel View(const CDatum& von, const CDatum& bis) {
    ZahlungenViewPorts p = DefaultZahlungenViewPorts();
    // The port answers the period question with the wanted dates. They are captured by value
    // because the model keeps the port after this function and its reference parameters are gone.
    p.zeitraum = [=](CDatum& v, CDatum& b, plat::ui::Window*) {
      v = von;
      b = bis;
      return 1;
    };
    CZahlungenModel m(p);
    // Asking for the period also fills the list, so the model is returned with its rows loaded.
    // Records added later are not in them until the model reads again.
    m.Zeitraum(nullptr);
    return m;
  }
  std::vector<std::string> Column(const CZahlungenModel& m, std::size_t c) {
    std::vector<std::string> cells;
    for (const views::ViewRow& r : m.List().rows) cells.push_back(r.cells[c]);
    return cells;
  }

  std::int32_t artikel = 0, kunde = 0;
  CRechnung rechnung;
  std::vector<std::int32_t> eingaben;  // amounts the user confirms with OK, in turn
  std::vector<CZahlungEditModel::Ergebnis> ergebnisse;
  std::vector<CKundenZahlung> seen;
  std::vector<std::string> offen_texte;
};

TEST_F(ZahlungenTest, PayingMoreThanOpenShowsMessage169AndTakesTheOpenAmount) {
  rechnung.Bezahlt = 4600;
  rechnung.Mahngeb = 1000;  // open with fees: 116.00 - 46.00 + 10.00
  // The limit is 8000. The first amount exceeds it, brings the message and leaves the dialog open;
  // the second is exactly the limit and closes it.
  eingaben = {10000, 8000};
  ASSERT_EQ(PayRechnung(rechnung, nullptr), 1);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].Betrag, 8000);
  EXPECT_EQ(seen[0].GetName(), "Manuelle Zahlung");
  EXPECT_EQ(seen[0].Zahlart, 0);
  EXPECT_TRUE(seen[0].Date.Equals(CDatum(15, 12, 2026)));
  EXPECT_EQ(offen_texte[0], "80.00 EUR (incl. 10.00 EUR Mahngeb.)");
  EXPECT_EQ(ergebnisse, (std::vector{CZahlungEditModel::kBetragZuHoch, CZahlungEditModel::kSchliessen}));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Betrag zu hoch"), std::string::npos);
  // 4600 + 8000 = 12600, the gross 11600 and the 1000 of fees: the payment covers both.
  EXPECT_EQ(rechnung.Bezahlt, 12600);
  const std::vector<CKundenZahlung> stored = Zahlungen();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Nummer, rechnung.Nummer);
  EXPECT_EQ(stored[0].Extern, kunde);

  // With no amount to confirm the dialog ends as cancelled, and neither the result nor Bezahlt may
  // show a payment.
  eingaben = {};
  EXPECT_EQ(PayRechnung(rechnung, nullptr), 0);
  EXPECT_EQ(rechnung.Bezahlt, 12600);
}

TEST_F(ZahlungenTest, AmountRulesOfTheDialog) {
  // A new payment is tested against a limit of 8000, with 8001 the first amount refused; an edit
  // has no limit, so 10000 passes. Zero is accepted and a negative amount refused in both modes.
  const struct {
    bool edit;
    std::int32_t betrag;
    CZahlungEditModel::Ergebnis expected;
  } cases[] = {{false, 0, CZahlungEditModel::kSchliessen},    {false, -1, CZahlungEditModel::kBetragNegativ},
               {false, 8001, CZahlungEditModel::kBetragZuHoch}, {true, 10000, CZahlungEditModel::kSchliessen},
               {true, -100, CZahlungEditModel::kBetragNegativ},  {true, 0, CZahlungEditModel::kSchliessen}};
  for (const auto& c : cases) {
    CKundenZahlung z;
    CZahlungEditModel m = c.edit ? CZahlungEditModel(z) : CZahlungEditModel(z, 8000, 0);
    m.werte.Betrag = c.betrag;
    EXPECT_EQ(m.Bestaetigen(), c.expected) << c.edit << " " << c.betrag;
  }
  // The two negative amounts are refused through the result alone, without a message.
  EXPECT_EQ(messages.size(), 1u);  // only the amount above the limit
}

TEST_F(ZahlungenTest, StornoLeavesThePairAtZeroAndLowersBezahlt) {
  rechnung.Bezahlt = 5000;
  // The storno works on the stored document, so Bezahlt has to be saved first; lowering it by 5000
  // then ends at 0.
  ASSERT_EQ(rechnung.Save(), 1);
  AddZahlung(rechnung, 5000, CDatum(10, 12, 2026), 1, "Überweisung");
  CZahlungenModel m = View(CDatum(1, 12, 2026), CDatum(31, 12, 2026));
  ASSERT_EQ(m.List().rows.size(), 1u);
  // Only the first question is scripted. The refused storno must leave the list as it was, so that
  // the second call still finds its payment in row 0.
  answers = {plat::kIdCancel};
  EXPECT_FALSE(m.Stornieren(0));
  ASSERT_TRUE(m.Stornieren(0));
  ASSERT_EQ(m.List().rows.size(), 2u);
  EXPECT_EQ(m.Summe(), 0);
  EXPECT_EQ(m.List().footer[5], "0.00 EUR");
  EXPECT_EQ(m.List().footer[3], "2 Zahlung(en)");
  // The original payment stays untouched. The storno is a second record with the negated amount,
  // the same Zahlart and today's date, and its name carries the date of the payment it cancels.
  const std::vector<CKundenZahlung> all = Zahlungen();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].Betrag, 5000);
  EXPECT_EQ(all[1].Betrag, -5000);
  EXPECT_EQ(all[1].GetName(), "Storno Zahlung vom 10.12.2026");
  EXPECT_TRUE(all[1].Date.Equals(CDatum(15, 12, 2026)));
  EXPECT_EQ(all[1].Typ, 1);
  EXPECT_EQ(all[1].Zahlart, 1);
  EXPECT_EQ(Rechnung(rechnung.Nummer).Bezahlt, 0);

  EXPECT_TRUE(m.SetFilter(0));  // "Bar" hides the cancelled transfer and its storno
  EXPECT_TRUE(m.List().rows.empty());
  // Choosing the filter already in force returns false; a real change returns true and fills the
  // list anew.
  EXPECT_FALSE(m.SetFilter(0));
  EXPECT_TRUE(m.SetFilter(1));
  EXPECT_EQ(m.List().rows.size(), 2u);
}

TEST_F(ZahlungenTest, ListSortsByTheDateItselfAndNamesCustomerAndDocument) {
  // The dates are chosen so that sorting the shown text would fail: as text, 02.01.2027 comes
  // before 03.12.2026. The payment of 1 February lies one day after the period's end.
  AddZahlung(rechnung, 100, CDatum(2, 1, 2027));
  AddZahlung(rechnung, 200, CDatum(15, 12, 2026));
  AddZahlung(rechnung, 300, CDatum(3, 12, 2026));
  AddZahlung(rechnung, 400, CDatum(1, 2, 2027));  // outside
  CZahlungenModel m = View(CDatum(1, 12, 2026), CDatum(31, 1, 2027));
  EXPECT_EQ(Column(m, 0), (std::vector<std::string>{"03.12.2026", "15.12.2026", "02.01.2027"}));
  EXPECT_EQ(Column(m, 1)[0], "Bäckerei Müller");
  // The trailing space belongs to the cell's text.
  EXPECT_EQ(Column(m, 2)[0], "1042/26 ");
  EXPECT_EQ(m.Title(), "<b>Zahlungen 1.Dezember 2026 - 31.Januar 2027");
}

TEST_F(ZahlungenTest, SumRowAddsIn64Bits) {
  // Each amount fits in 32 bits, but their sum of 4000000000 is above 2147483647. The 2LL below
  // keeps the expected value from overflowing as well.
  const std::int32_t big = 2000000000;
  AddZahlung(rechnung, big, CDatum(1, 12, 2026));
  AddZahlung(rechnung, big, CDatum(2, 12, 2026));
  CZahlungenModel m = View(CDatum(1, 12, 2026), CDatum(31, 12, 2026));
  EXPECT_EQ(m.Summe(), 2LL * big);
  EXPECT_EQ(m.List().footer[5], "40000000.00 EUR");
}

TEST_F(ZahlungenTest, EditAndDeleteKeepBezahltInStep) {
  rechnung.Bezahlt = 3000;
  ASSERT_EQ(rechnung.Save(), 1);
  AddZahlung(rechnung, 3000, CDatum(10, 12, 2026));
  CZahlungenModel m = View(CDatum(1, 12, 2026), CDatum(31, 12, 2026));
  // Editing moves Bezahlt by the difference, 3000 + (4500 - 3000) = 4500, and the row shows the
  // new amount without the view being reopened.
  eingaben = {4500};
  ASSERT_TRUE(m.Bearbeiten(0, nullptr));
  EXPECT_EQ(Rechnung(rechnung.Nummer).Bezahlt, 4500);
  EXPECT_EQ(m.List().rows[0].cells[5], "45.00 EUR");
  // The first deletion is refused and the second confirmed, each after its own question, which is
  // why the text is looked up in messages[1].
  answers = {plat::kIdCancel, plat::kIdOk};
  EXPECT_FALSE(m.Loeschen({0}));
  ASSERT_TRUE(m.Loeschen({0}));
  EXPECT_NE(messages[1].find("Wollen Sie wirklich 1 Zahlung(en) löschen?"), std::string::npos);
  EXPECT_EQ(Rechnung(rechnung.Nummer).Bezahlt, 0);
  EXPECT_TRUE(m.List().rows.empty());
  EXPECT_TRUE(Zahlungen().empty());
}

// A payment changes only together with its document's paid amount: while the
// document cannot be saved (its store writes nothing), an edit is taken back and
// the row shows the stored payment, a deletion keeps the payment and a storno is
// not kept.
TEST_F(ZahlungenTest, APaymentChangesOnlyWithItsDocument) {
  rechnung.Bezahlt = 3000;
  ASSERT_EQ(rechnung.Save(), 1);
  AddZahlung(rechnung, 3000, CDatum(10, 12, 2026));
  CZahlungenModel m = View(CDatum(1, 12, 2026), CDatum(31, 12, 2026));
  // Set only now, because the Save above needs a writable store. The switch sits on the global
  // table, so it is turned off again below before the test ends.
  g_RechnungDatei.SetReadOnly(1);
  eingaben = {4500};
  EXPECT_FALSE(m.Bearbeiten(0, nullptr));
  EXPECT_EQ(m.List().rows[0].cells[5], "30.00 EUR");
  // Both questions are answered with OK, so the two calls can fail only through the document that
  // cannot be saved, not through a refusal.
  answers = {plat::kIdOk, plat::kIdOk};
  EXPECT_FALSE(m.Loeschen({0}));
  EXPECT_FALSE(m.Stornieren(0));
  g_RechnungDatei.SetReadOnly(0);
  EXPECT_EQ(m.List().rows.size(), 1u);
  EXPECT_EQ(Rechnung(rechnung.Nummer).Bezahlt, 3000);
  const std::vector<CKundenZahlung> all = Zahlungen();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].Betrag, 3000);
}

TEST_F(ZahlungenTest, SheetChangesBezahltByWhatThePageAddedAlsoAfterCancel) {
  rechnung.Bezahlt = 6000;  // imported: no payment records behind it
  GetZahlungPorts().sheet = [this](CZahlungenSheet& sheet, plat::ui::Window*, int start) {
    EXPECT_EQ(start, 0);
    eingaben = {4000};
    EXPECT_TRUE(sheet.zahlungen.Neu(nullptr));
    EXPECT_EQ(sheet.zahlungen.List().footer[3], "40.00 EUR");
    return 0;  // Cancel
  };
  // The result is 1 although the sheet was cancelled, because the new payment is already stored.
  // Bezahlt rises by what the page added, 6000 + 4000 = 10000; setting it to the sum of the
  // records would give 4000 and lose the imported part.
  EXPECT_EQ(EditPaymentsAndDunning(rechnung, nullptr, 0), 1);
  EXPECT_EQ(rechnung.Bezahlt, 10000);
  ASSERT_EQ(Zahlungen().size(), 1u);
  EXPECT_EQ(Zahlungen()[0].Nummer, rechnung.Nummer);
  EXPECT_TRUE(seen.back().Date.Equals(CDatum(15, 12, 2026)));
}

TEST_F(ZahlungenTest, SheetStornoAndDeleteOnThePage) {
  rechnung.Bezahlt = 2500;
  AddZahlung(rechnung, 2500, CDatum(5, 12, 2026));
  GetZahlungPorts().sheet = [](CZahlungenSheet& sheet, plat::ui::Window*, int) {
    // The storno adds row 1 with -2500, making the sum 0. Deleting that row first brings the sum
    // back to 2500 and keeps index 0 valid for the payment itself.
    EXPECT_TRUE(sheet.zahlungen.Stornieren(0));
    EXPECT_EQ(sheet.zahlungen.Summe(), 0);
    EXPECT_TRUE(sheet.zahlungen.Loeschen(1));
    EXPECT_EQ(sheet.zahlungen.Summe(), 2500);
    EXPECT_TRUE(sheet.zahlungen.Loeschen(0));
    EXPECT_EQ(sheet.zahlungen.DruckTitel(), "Zahlungen zur Rechnung 1042/26");
    return 1;
  };
  EXPECT_EQ(EditPaymentsAndDunning(rechnung, nullptr, 0), 1);
  // The page's sum went from 2500 to 0, and Bezahlt follows by the same -2500.
  EXPECT_EQ(rechnung.Bezahlt, 0);
  EXPECT_TRUE(Zahlungen().empty());
}

TEST_F(ZahlungenTest, DunningValuesReachTheDocumentOnlyOnOk) {
  rechnung.Mahnstufe = 0;
  rechnung.mahnung[0] = CDatum(1, 12, 2026);
  // Cancel drops the changes, OK without a change returns 0, and only OK with a change returns 1
  // and reaches the document.
  const struct {
    bool ok;
    bool change;
    int result;
    int stufe;
    std::int32_t mahngeb;
  } cases[] = {{false, true, 0, 0, 0}, {true, false, 0, 0, 0}, {true, true, 1, 1, 500}};
  for (const auto& c : cases) {
    // Each case works on its own copy, so values taken over in one case cannot reach the next.
    CRechnung r = rechnung;
    GetZahlungPorts().sheet = [&](CZahlungenSheet& sheet, plat::ui::Window*, int start) {
      EXPECT_EQ(start, 1);
      if (c.change) {
        sheet.mahnung.stufe = 1;
        sheet.mahnung.mahngeb = 500;
        sheet.mahnung.daten[1] = CDatum(14, 12, 2026);
      }
      // The date of level 1 is active only once stufe has been raised to 1; the document starts at
      // level 0.
      EXPECT_EQ(sheet.mahnung.DatumAktiv(1), c.change);
      return c.ok ? 1 : 0;
    };
    EXPECT_EQ(ShowDunning(r, nullptr), c.result);
    EXPECT_EQ(r.Mahnstufe, c.stufe);
    EXPECT_EQ(r.Mahngeb, c.mahngeb);
    // The new date is taken over together with level and fee, or not at all.
    EXPECT_EQ(r.mahnung[1].IsSet(), c.result == 1);
  }
}

}  // namespace
