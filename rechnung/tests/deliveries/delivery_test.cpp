// The delivery view's two modes, the card counting, its commands and the
// new-delivery dialog's model; a picture of the view with data.
#include <gtest/gtest.h>

#include "business_records.h"
#include "data/lieferung.h"
#include "data/rechnung.h"
#include "data/tables.h"
#include "fresh_data.h"
#include "message_script.h"
#include "platform/clock.h"
#include "platform/ui/app.h"
#include "platform/ui/modal_watch.h"
#include "screen_host.h"
#include "ui/markup_list_ctrl.h"
#include "views/lieferung/karten_zaehlung.h"
#include "views/lieferung/liefer_dialogs.h"
#include "views/lieferung/liefer_dlg.h"
#include "views/lieferung/liefer_ids.h"
#include "views/lieferung/liefer_model.h"
#include "views/lieferung/lieferung_neu_model.h"

namespace {

namespace pui = plat::ui;

using testenv::AddKunde;

// Quantities are in hundredths of a card, so 1000 means 10 cards. SetUp gives Müller 17.50 cards
// ordered and 5 delivered, and Schröder 4 of each; the figures expected in the tests follow from
// these records, so a change here shifts most of them.
class DeliveryTest : public ::testing::Test, protected testenv::MessageScript {
 protected:
  void SetUp() override {
    testenv::StartFresh({&g_AdressDatei, &g_RechnungDatei, &g_LieferungDatei});
    mueller = AddKunde("Müller GmbH");
    schroeder = AddKunde("Bäckerei Schröder");
    // A customer without any document must not turn up among the open deliveries.
    AddKunde("Ohne Bestellung");
    // Müller: 10 + 2.50 cards on an invoice, 5 on a quote; the reader does not count.
    AddDokument(mueller, {{"Magnetkarten weiß", 1000}, {"MAGNETKARTEN blau", 250}, {"Magnetkarten-Leser", 300}},
                CRechnung::kRechnung);
    AddDokument(mueller, {{"magnetkarten", 500}, {"Codierung Magnetkarten", 100}}, CRechnung::kAngebot);
    // The coding line repeats the quantity but must not count. Otherwise Schröder would have
    // ordered 8 cards, got 4 and appear in the open list.
    AddDokument(schroeder, {{"Magnetkarten", 400}, {"Kodierung der Magnetkarten", 400}});
    erste = AddLieferung(mueller, "Paket 1", CDatum(3, 12, 2026), 400);
    AddLieferung(schroeder, "Alles", CDatum(20, 11, 2026), 400);
    // This date lies one day before the period that starts on 01.11.2026. The delivery is
    // therefore left out of the period list but still counts as delivered in the open list.
    AddLieferung(mueller, "Alt", CDatum(31, 10, 2026), 100);
  }
  // Releases the fixed clock. The period's end and the date of a new delivery, both 15.12.2026,
  // depend on it during a test.
  void TearDown() override { plat::SetFixedTime(nullptr); }

  // Stores one document for the customer; each pair is an item name and its quantity in
  // hundredths.
  static void AddDokument(std::int32_t kunde, std::vector<std::pair<std::string, std::int32_t>> lines,
                          int typ = CRechnung::kRechnung) {
    CRechnung r;
    r.Typ = typ;
    r.Extern = typ == CRechnung::kAngebot ? 0 : 1;
    r.iKundennummer = kunde;
    r.Date = CDatum(1, 12, 2026);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      r.Posten[i].Typ = CRechnungPosten::kArtikel;
      r.Posten[i].Name = lines[i].first;
      r.Posten[i].Anzahl = lines[i].second;
    }
    EXPECT_EQ(r.Append(), 1);
  }
  static int AddLieferung(std::int32_t kunde, const std::string& notiz, const CDatum& date, std::int32_t anzahl) {
    CLieferung l;
    l.Nummer = kunde;
    l.SetName(notiz);
    l.Date = date;
    l.Anzahl = anzahl;
    EXPECT_EQ(l.Append(), 1);
    // The record number is known only after Append; tests use it to load the record again after a
    // deletion.
    return l.Dnr;
  }
  // Replaces the dialogs behind the model with fixed answers. A new delivery takes its quantity
  // from neue_anzahl, which a test sets before the command, and an edit sets 900, which is 9
  // cards.
  LieferViewPorts Ports() {
    LieferViewPorts p;
    p.zeitraum = [](CDatum&, CDatum&, pui::Window*) { return 0; };
    p.message = [this](const std::string& text, unsigned flags) { return Answer(text, flags); };
    p.new_lieferung = [this](CLieferung& l, pui::Window*) {
      l.Anzahl = neue_anzahl;
      l.Date = CDatum::Today();
      l.SetName("Neu");
      return 1;
    };
    p.edit_lieferung = [](CLieferung& l, pui::Window*) {
      l.Anzahl = 900;
      return 1;
    };
    p.show_customer = [this](std::int32_t kunde, int module) { shown.push_back({kunde, module}); };
    return p;
  }
  static std::vector<std::vector<std::string>> Cells(const CLieferModel& m) {
    std::vector<std::vector<std::string>> out;
    for (const views::ViewRow& r : m.List().rows) out.push_back(r.cells);
    return out;
  }

  std::int32_t mueller = 0, schroeder = 0;
  // Record number of the delivery "Paket 1", the one that the tests delete.
  int erste = 0;
  std::int32_t neue_anzahl = 0;
  // Customer and module of each call to show a customer, in call order.
  std::vector<std::pair<std::int32_t, int>> shown;
};

// A name counts if it contains "Magnetkarten" in any case, unless it also names a reader or the
// coding, spelled with C or K. The singular "Magnetkarte" does not count.
TEST(KartenZaehlung, LinesCountByNameInAnyCaseWithoutReadersOrCoding) {
  const struct {
    const char* name;
    bool counts;
  } cases[] = {{"Magnetkarten", true},          {"50 MAGNETKARTEN weiß", true}, {"Magnetkartenleser", false},
               {"Kodierung Magnetkarten", false}, {"Magnetkarten-Codierung", false}, {"Magnetkarte", false}};
  for (const auto& c : cases) EXPECT_EQ(IsKartenPosten(c.name), c.counts) << c.name;
  // 1250 hundredths are 12.50 cards, and the text drops the fraction.
  EXPECT_EQ(KartenText(1250), "12 Karten");
}

TEST_F(DeliveryTest, DeliveriesOfThePeriodSortedByDate) {
  // Appended last but dated between the other two, so its place in the middle row shows the
  // sorting by date and not by record.
  AddLieferung(schroeder, "Später", CDatum(2, 12, 2026), 100);
  CLieferModel m(Ports());
  m.Refresh();
  EXPECT_EQ(m.Title(), "<b>Alle Lieferungen vom 01.11.2026 bis 15.12.2026");
  EXPECT_EQ(Cells(m), (std::vector<std::vector<std::string>>{{"20.11.2026", "Alles", "Bäckerei Schröder", "4 Karten"},
                                                            {"02.12.2026", "Später", "Bäckerei Schröder", "1 Karten"},
                                                            {"03.12.2026", "Paket 1", "Müller GmbH", "4 Karten"}}));
  // 4 + 1 + 4 cards; "Alt" lies outside the period and is missing from both the rows and the sum.
  EXPECT_EQ(m.List().footer, (std::vector<std::string>{"3 Lieferung(en)", "", "", "9 Karten"}));
  for (const views::ViewRow& r : m.List().rows) EXPECT_EQ(r.image, 44);
}

TEST_F(DeliveryTest, OpenCardsPerCustomerCountQuotesAndDropTheFraction) {
  CLieferModel m(Ports());
  // Changing the mode fills the list by itself, so no Refresh is needed here.
  EXPECT_TRUE(m.SetMode(CLieferModel::kOffene));
  EXPECT_EQ(m.Title(), "<b>Offene Lieferungen");
  // Müller ordered 10 + 2.50 + 5 = 17.50, got 4 + 1: 12.50 open; Schröder has all.
  EXPECT_EQ(Cells(m), (std::vector<std::vector<std::string>>{{"Müller GmbH", "17 Karten", "5 Karten", "<red>12 Karten"}}));
  // The open quantity is worked out in hundredths before the fraction is dropped: 17.50 - 5 =
  // 12.50 shows as 12.
  EXPECT_EQ(m.List().footer, (std::vector<std::string>{"1 Kunde(n)", "17 Karten", "5 Karten", "12 Karten"}));
  EXPECT_EQ(m.List().rows[0].image, 68);
}

// The sum row adds the whole cards the rows show: rows of 2.50 cards show 2
// each, and the sums agree with them rather than with the hundredths.
TEST_F(DeliveryTest, SumsAddTheWholeCardsTheRowsShow) {
  for (const char* name : {"Halb Eins", "Halb Zwei"}) {
    const std::int32_t kunde = AddKunde(name);
    AddDokument(kunde, {{"Magnetkarten", 250}});
    // The deliveries go to Müller, so the two new customers stay fully open while Müller's
    // delivered quantity rises by 5 cards.
    AddLieferung(mueller, "Halbe", CDatum(4, 12, 2026), 250);
  }
  CLieferModel m(Ports());
  m.Refresh();
  ASSERT_EQ(m.List().rows.size(), 4u);
  EXPECT_EQ(m.List().rows[2].cells[3], "2 Karten");
  // 4 + 4 + 2 + 2 = 12, while adding the hundredths would give 13.
  EXPECT_EQ(m.List().footer, (std::vector<std::string>{"4 Lieferung(en)", "", "", "12 Karten"}));
  m.SetMode(CLieferModel::kOffene);
  // Müller ordered 17.50 and got 4 + 1 + 2.50 + 2.50; each new customer ordered 2.50.
  EXPECT_EQ(Cells(m), (std::vector<std::vector<std::string>>{{"Halb Eins", "2 Karten", "0 Karten", "<red>2 Karten"},
                                                            {"Halb Zwei", "2 Karten", "0 Karten", "<red>2 Karten"},
                                                            {"Müller GmbH", "17 Karten", "10 Karten", "<red>7 Karten"}}));
  // Ordered is 2 + 2 + 17 = 21 and open is 2 + 2 + 7 = 11; the hundredths would add up to 22.50
  // and 12.50.
  EXPECT_EQ(m.List().footer, (std::vector<std::string>{"3 Kunde(n)", "21 Karten", "10 Karten", "11 Karten"}));
}

TEST_F(DeliveryTest, NewDeliveryOfTheOpenListKeepsOrRemovesTheRow) {
  CLieferModel m(Ports());
  m.SetMode(CLieferModel::kOffene);
  // 5 more cards make 10 delivered, so 7.50 stay open and the row is kept.
  neue_anzahl = 500;
  EXPECT_TRUE(m.NeueLieferung(0));
  EXPECT_EQ(Cells(m)[0], (std::vector<std::string>{"Müller GmbH", "17 Karten", "10 Karten", "<red>7 Karten"}));
  // 7.50 cards close the order exactly: 17.50 - 17.50 = 0, and the row goes.
  neue_anzahl = 750;
  EXPECT_TRUE(m.NeueLieferung(0));
  EXPECT_TRUE(m.List().rows.empty());
  EXPECT_EQ(m.List().footer[0], "0 Kunde(n)");
  // Reading everything again must give the same empty list, which shows that the change made in
  // place agrees with the stored records.
  m.Refresh();
  EXPECT_TRUE(m.List().rows.empty());
}

TEST_F(DeliveryTest, EditDeleteAndShowCustomerInTheDeliveryList) {
  CLieferModel m(Ports());
  m.Refresh();
  EXPECT_FALSE(m.NeueLieferung(0));  // only in the open list
  // Row 1 is "Paket 1", after Schröder's delivery of 20.11.; the edit port sets it to 9 cards.
  EXPECT_TRUE(m.Bearbeiten(1, nullptr));
  EXPECT_EQ(m.List().rows[1].cells[3], "9 Karten");
  EXPECT_TRUE(m.KundeAnzeigen(1));
  EXPECT_EQ(shown, (std::vector<std::pair<std::int32_t, int>>{{mueller, 10}}));
  // The answer is what the scripted message box returns, so the first attempt is called off and
  // must leave the row for the second.
  answer = plat::kIdCancel;
  EXPECT_FALSE(m.Loeschen(1));
  answer = plat::kIdOk;
  EXPECT_TRUE(m.Loeschen(1));
  EXPECT_EQ(messages.back(), "<strong>Lieferung löschen</strong><br>Markierte Lieferung wirklich löschen?");
  // Deleting keeps the record loadable and only clears Belegt, so a successful Load alone does not
  // mean that the delivery still exists.
  CLieferung l;
  ASSERT_TRUE(l.Load(erste));
  EXPECT_EQ(l.Belegt, 0);
  EXPECT_EQ(m.List().footer[0], "1 Lieferung(en)");
  m.SetMode(CLieferModel::kOffene);
  // The rows of the open list stand for customers and not for single deliveries, so there is
  // nothing to edit or delete.
  EXPECT_FALSE(m.Bearbeiten(0, nullptr));
  EXPECT_FALSE(m.Loeschen(0));
}

TEST_F(DeliveryTest, NewDeliveryDialogFiguresAndDeletingExactlyTheSelectedOne) {
  CLieferungNeuModel m(mueller, [this](const std::string& text, unsigned) {
    messages.push_back(text);
    return plat::kIdOk;
  });
  EXPECT_EQ(m.BestelltText(), "17 Magnetkarten");
  EXPECT_EQ(m.OffenText(), "12 Magnetkarten");
  // The preset keeps the fraction that the text drops: 1250 hundredths are offered where "12
  // Magnetkarten" is shown.
  EXPECT_EQ(m.anzahl, 1250);
  EXPECT_EQ(m.notiz, "Neue Lieferung");
  // This list is not limited to the period: "Alt" of 31.10. is in it as well.
  ASSERT_EQ(m.List().rows.size(), 2u);
  // Looks the row up by record number, so the test does not rely on the order of the list.
  const int row = m.List().Find(erste);
  ASSERT_GE(row, 0);
  EXPECT_TRUE(m.Loeschen(row));
  // With only "Alt" left, 17.50 - 1 = 16.50 cards are open.
  EXPECT_EQ(m.OffenText(), "16 Magnetkarten");
  EXPECT_EQ(m.anzahl, 1250);  // the preset stays
  ASSERT_EQ(m.List().rows.size(), 1u);
  EXPECT_EQ(m.List().rows[0].cells[1], "Alt");
  CLieferung l;
  ASSERT_TRUE(l.Load(erste));
  EXPECT_EQ(l.Belegt, 0);
}

TEST_F(DeliveryTest, ViewWithDataPicture) {
  testenv::ScreenHost host;
  auto* view = host.Open(new CLieferDlg(host, Ports()), IDD_LIEFERUNGEN, IDR_LIEFERUNGEN);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->List(), nullptr);
  EXPECT_EQ(view->List()->ItemCount(), 2);
  EXPECT_EQ(view->List()->GetItemImage(0), 44);
  pui::CommandState state;
  // The view answers for the command but disables it, because a new delivery can be added only
  // from the open list.
  EXPECT_TRUE(view->RouteUpdate(ID_LF_NEU, state));
  EXPECT_FALSE(state.enabled);
  testenv::SavePicture(*view, VIEW_SCREENS_DIR, "deliveries_view.png");
  EXPECT_TRUE(view->RouteCommand(ID_LF_OFFENE));
  EXPECT_EQ(view->List()->ItemCount(), 1);
  pui::ProcessPendingEvents();
  testenv::SavePicture(*view, VIEW_SCREENS_DIR, "deliveries_open.png");
  host.Close(view);
}

// The new-delivery dialog as the user sees it: the dates of the deliveries
// listed and of the new one shown whole.
TEST_F(DeliveryTest, NewDeliveryDialogPicture) {
  CLieferungNeuModel m(mueller, [](const std::string&, unsigned) { return plat::kIdOk; });
  CLieferungNeuDlg dlg(m, nullptr);
  std::string datum;
  // Has to be registered before DoModal, which blocks until the callback cancels the dialog.
  pui::WhenModal([&](const pui::ModalWindow& w) {
    if (w.window != &dlg) return false;
    pui::ProcessPendingEvents();
    testenv::SavePicture(dlg, VIEW_SCREENS_DIR, "delivery_new_dlg.png");
    auto* list = dynamic_cast<CMarkupListCtrl*>(dlg.FindChild(IDC_LF_LISTE));
    EXPECT_NE(list, nullptr);
    // The loop checks the pointer again because the EXPECT above does not stop the test. Each date
    // column must have room for its text with a space on both sides.
    for (int i = 0; list && i < list->ItemCount(); ++i)
      EXPECT_GE(list->CellRectsOf(i, 0).label.Width(), list->StringWidth(" " + list->GetCellText(i, 0) + " "));
    // The text is copied while the dialog is still open and compared after it has ended.
    if (pui::Window* edit = dlg.FindChild(IDC_LF_DATUM)) datum = edit->Text();
    static_cast<pui::Window&>(dlg).OnCommand(plat::kIdCancel);
    return true;
  });
  EXPECT_EQ(dlg.DoModal(), plat::kIdCancel);
  EXPECT_EQ(datum, "15.12.2026");
}

}  // namespace
