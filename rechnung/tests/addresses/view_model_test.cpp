// The address view's model: paging, panels and clicks, the document rows and
// their sums, and the customer and document commands.
#include <algorithm>

#include "address_env.h"
#include "other_copy.h"
#include "data/kunden_zahlung.h"
#include "data/lieferung.h"
#include "testsupport/recording_sink.h"
#include "views/adressen/adress_ids.h"
#include "views/adressen/adress_view_model.h"

namespace {

// Runs the address view's model against real data files, with the dialogs replaced by hooks such
// as on_document, on_payment and on_sheet. A test stores customers and documents, calls Start to
// choose the customer shown, and sends command ids through Run with the numbers of the selected
// documents. A hook edits the record it is given and returns 1 for OK; the model then saves and
// rebuilds the rows and sums. Checks compare what the model shows with what a fresh read of the
// file gives. Messages and printed output are recorded by the fixture.
class ViewModelTest : public AddressTest {
 protected:
  // A row's data is the document's Nummer, so the tests can compare rows with stored documents and
  // pass the same values on to Run as the selection.
  static std::vector<std::int32_t> Ids(const CAdressViewModel& m) {
    std::vector<std::int32_t> ids;
    for (const auto& row : m.Rows()) ids.push_back(static_cast<std::int32_t>(row.data));
    return ids;
  }
};

TEST_F(ViewModelTest, EmptyFileShowsNobodyAndDisablesCustomerCommands) {
  CAdressViewModel m;
  m.Start();
  EXPECT_EQ(m.Current(), -1);
  EXPECT_TRUE(m.Rows().empty());
  EXPECT_TRUE(m.Gruppen().empty());
  EXPECT_EQ(m.MemoHtml(), "");
  EXPECT_FALSE(m.IsEnabled(ID_ADRESSE_BEARBEITEN, {}));
  EXPECT_FALSE(m.IsEnabled(ID_ADRESSE_LOESCHEN, {}));
  // The dialog would answer OK, so the record count of 0 below shows that the command stopped
  // before it for want of a customer. Run still returns true because the command belongs to the
  // view.
  on_document = [](CRechnung&) { return 1; };
  EXPECT_TRUE(m.Run(ID_RECHNUNG_NEU, {}));
  EXPECT_EQ(g_RechnungDatei.GetRecordCount(), 0);
}

TEST_F(ViewModelTest, PagesByNameAndFallsBackFromAMissingLastCustomer) {
  const std::int32_t z = AddKunde("3", "Zander");
  const std::int32_t a = AddKunde("1", "Ahrens");
  const std::int32_t m_ = AddKunde("2", "Müller");
  // No customer has record number 77, so Start falls back to the first by name. Current gives
  // record numbers, not positions: paging runs Ahrens, Müller, Zander, although Zander was stored
  // first.
  CIniSettings().WriteInt("lastknr", 77);
  CAdressViewModel m;
  m.Start();
  EXPECT_EQ(m.Current(), a);
  EXPECT_FALSE(m.IsEnabled(ID_ZURUECKBLAETTERN, {}));
  m.Run(ID_VORBLAETTERN, {});
  EXPECT_EQ(m.Current(), m_);
  m.Run(ID_VORBLAETTERN, {});
  EXPECT_EQ(m.Current(), z);
  EXPECT_FALSE(m.IsEnabled(ID_VORBLAETTERN, {}));
  m.Run(ID_ZURUECKBLAETTERN, {});
  EXPECT_EQ(m.Current(), m_);
  // Finish is what stores the customer shown as lastknr; the next model's Start reads it from
  // there.
  m.Finish();
  EXPECT_EQ(CIniSettings().GetInt("lastknr", -9), m_);
  CAdressViewModel again;
  again.Start();
  EXPECT_EQ(again.Current(), m_);
  CAdressViewModel preselected;
  // Preselect has to come before Start, where it takes precedence over the stored lastknr, which
  // still names Müller here.
  preselected.Preselect(z);
  preselected.Start();
  EXPECT_EQ(preselected.Current(), z);
}

TEST_F(ViewModelTest, PanelsShowLabelsValuesGroupsAndMemo) {
  CAdresse k = Kunde("K-7", "Bäckerei Süß", "Jürgen Süß");
  k.kontakt[4] = "info@example.com";
  k.gruppen[3] = 1;
  k.Memo = "Zeile 1\nZeile 2";
  ASSERT_EQ(k.Append(), 1);
  CAdressViewModel m;
  m.Start();
  EXPECT_EQ(m.PanelCaption(0), "Kundendaten\nNummer:\nFirma:\nName:\nStrasse:\nPLZ Stadt:\nLand:\n");
  EXPECT_EQ(m.PanelCaption(1), "Kontakt\nTelefon 1:\nTelefon 2:\nHandy:\nFax:\nE-Mail:\nHomepage:\n");
  EXPECT_EQ(m.Value(0), "K-7");
  EXPECT_EQ(m.Value(2), "Jürgen Süß");
  // The second panel's labels begin at row 7, so its fifth, the e-mail address, is row 11 and the
  // homepage row 12. RowLink gives 1 for mail, 2 for a web page and 0 for a row without a link.
  EXPECT_EQ(m.Value(11), "info@example.com");
  EXPECT_EQ(m.RowLink(11), 1);
  EXPECT_EQ(m.RowLink(12), 2);
  EXPECT_EQ(m.RowLink(0), 0);
  EXPECT_EQ(m.MemoHtml(), "Zeile 1<br>Zeile 2");
  ASSERT_EQ(m.Gruppen().size(), 1U);
  EXPECT_EQ(m.Gruppen()[0].index, 3);
  // Other kinds: free field 1 and the bank code; kind 0 leaves an empty row.
  std::array<int, CAdressViewModel::kRows> kinds{};
  kinds[0] = 13;
  kinds[1] = 16;
  // The choice of kinds is written to the settings at once, as a comma-separated list with one
  // entry per row, and the captions follow without another Start.
  m.SetKinds(kinds);
  EXPECT_EQ(CIniSettings().GetString("Field", ""), "13,16,0,0,0,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(m.PanelCaption(0), "Kundendaten\nZusatzfeld 1:\nBLZ:\n\n\n\n\n");
}

TEST_F(ViewModelTest, ClickOnARowOpensTheLinkOrTheSheetOnItsPage) {
  struct Case {
    int kind;
    const char* homepage;
    const char* mail;
    bool sheet;
    int page;
    const char* opened;
  } cases[] = {
      {12, "WWW.example.com", "", false, 0, "http://WWW.example.com"},
      {12, "https://example.com/x", "", false, 0, "https://example.com/x"},
      {12, "example.com", "", true, 0, nullptr},
      {11, "", "a@example.com", false, 0, "mailto a@example.com Kunde"},
      {11, "", "keine Adresse", true, 0, nullptr},
      {13, "", "", true, 2, nullptr},
      {17, "", "", true, 1, nullptr},
      {1, "", "", true, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    SetUp();
    opened.clear();
    pages.clear();
    CAdresse k = Kunde("1", "Kunde");
    k.kontakt[5] = c.homepage;
    k.kontakt[4] = c.mail;
    ASSERT_EQ(k.Append(), 1);
    CAdressViewModel m;
    std::array<int, CAdressViewModel::kRows> kinds{};
    kinds[0] = c.kind;
    m.SetKinds(kinds);
    m.Start();
    // ClickRow returns true when the caller should open the sheet; false means the link has been
    // opened already.
    EXPECT_EQ(m.ClickRow(0), c.sheet);
    EXPECT_EQ(m.StartPage(), c.page);
    if (c.opened) EXPECT_EQ(opened, std::vector<std::string>{c.opened});
    else EXPECT_TRUE(opened.empty());
    if (c.sheet) {
      m.Run(ID_ADRESSE_BEARBEITEN, {});
      EXPECT_EQ(pages, std::vector<int>{c.page});
      // The page asked for by the click holds for one opening of the sheet and then goes back to
      // 0, so a later edit command starts on the first page.
      EXPECT_EQ(m.StartPage(), 0);
    }
  }
}

TEST_F(ViewModelTest, DocumentRowsOfEachKindAndTheSumRow) {
  const std::int32_t k = AddKunde("1", "Kunde");
  const std::int32_t other = AddKunde("2", "Andere");
  // Amounts are in cents: 10000 total, 2500 paid, 500 in fees. The row's open amount includes the
  // fees, 100 - 25 + 5 = 80.00, while the open sum checked below is 100 - 25 = 75.00.
  AddDokument(k, 17, 10000, CRechnung::kRechnung, 2500, 500);
  // The document number 0 stands for none, so the number cell of this row stays empty.
  AddDokument(k, 0, 4000, CRechnung::kAngebot);
  AddDokument(k, 18, -3000, CRechnung::kGutschrift);
  // Another customer's document, large enough to show up in the sums at once if the rows were not
  // limited to the customer shown.
  AddDokument(other, 19, 99900);
  CAdressViewModel m;
  m.Preselect(k);
  m.Start();
  ASSERT_EQ(m.Rows().size(), 3U);
  const auto& r = m.Rows();
  EXPECT_EQ(r[0].cells[1], "17/26");
  EXPECT_EQ(r[0].cells[3], "100.00 EUR");
  EXPECT_EQ(r[0].cells[4], "+5.00 EUR");
  EXPECT_EQ(r[0].cells[5], "<red>80.00 EUR");
  EXPECT_EQ(r[1].cells[1], "");
  EXPECT_EQ(r[1].cells[3], "<green>40.00 EUR");
  EXPECT_EQ(r[2].cells[3], "<red>-30.00 EUR");
  EXPECT_EQ(r[2].cells[5], "");
  // The quote stays out; the credit note lowers the total and counts 0 open; fees stay out of the open sum.
  EXPECT_EQ(m.SumTotal(), "70.00 EUR");
  EXPECT_EQ(m.SumOpen(), "75.00 EUR");
  // A delivery needs the customer only, not a document.
  EXPECT_TRUE(m.IsEnabled(ID_LIEFERUNG, {static_cast<std::int32_t>(r[0].data)}));
  EXPECT_TRUE(m.Run(ID_LIEFERUNG, {static_cast<std::int32_t>(r[0].data)}));
}

// Several copies share the data folder: what another copy appended, moved to
// another customer or deleted shows at the next step to the customer, and what
// this copy saved a moment ago too.
TEST_F(ViewModelTest, StepShowsTheDocumentsAsTheFileHoldsThemNow) {
  const std::int32_t a = AddKunde("1", "Ahrens");
  const std::int32_t b = AddKunde("2", "Becker");
  const std::int32_t erstes = AddDokument(a, 1, 1000);
  const std::int32_t zweites = AddDokument(b, 2, 2000);
  CAdressViewModel m;
  m.Preselect(a);
  m.Start();
  ASSERT_EQ(Ids(m), (std::vector<std::int32_t>{erstes}));
  // Paging to Becker and back makes the model collect Ahrens's documents anew; without a step the
  // rows would stay as they were built.
  const auto step_and_back = [&m] {
    m.Run(ID_VORBLAETTERN, {});
    m.Run(ID_ZURUECKBLAETTERN, {});
  };

  // Writes to the data file as a second program would, so this process's own table does not learn
  // of the change from the call itself.
  testenv::OtherCopy<CRechnung> other("rechnung.dat");
  CRechnung neu = testenv::NetDokument(a, 3, CDatum(2, 12, 2026), 3000, 0);
  ASSERT_EQ(other.Append(neu), 1);
  other.Later();
  step_and_back();
  EXPECT_EQ(Ids(m), (std::vector<std::int32_t>{erstes, neu.Nummer}));
  EXPECT_EQ(m.SumTotal(), "40.00 EUR");

  CRechnung moved;
  // Read takes the position in the file: 1 is Becker's document and 0 is Ahrens's first one. The
  // former changes owner and the latter is marked deleted, so one row must appear and another
  // vanish in the same step.
  ASSERT_EQ(other.Read(1, moved), 1);
  ASSERT_EQ(moved.Nummer, zweites);
  moved.iKundennummer = a;
  ASSERT_EQ(other.Write(moved), 1);
  CRechnung gone;
  ASSERT_EQ(other.Read(0, gone), 1);
  gone.Belegt = 0;
  ASSERT_EQ(other.Write(gone), 1);
  other.Later();
  step_and_back();
  EXPECT_EQ(Ids(m), (std::vector<std::int32_t>{zweites, neu.Nummer}));

  // This change goes through the process's own table instead of the second copy, and must show
  // just as well. Only the 30.00 document is left with Ahrens.
  CRechnung mine;
  ASSERT_TRUE(mine.LoadByNummer(zweites));
  mine.iKundennummer = b;
  ASSERT_EQ(mine.Save(), 1);
  step_and_back();
  EXPECT_EQ(Ids(m), (std::vector<std::int32_t>{neu.Nummer}));
  EXPECT_EQ(m.SumTotal(), "30.00 EUR");
}

// Pay, payments and dunning data open their dialog on the selected document; a
// result of 1 saves it and rewrites its row and the sum row, any other result
// leaves document and rows as they were.
TEST_F(ViewModelTest, PaymentCommandsSaveTheDocumentAndRewriteItsRow) {
  // The page tells the payment dialog where to open: 0 for payments, 1 for dunning data, and -1
  // for the pay command, which names no page. The last case repeats that command with a dialog
  // that is not confirmed.
  struct Case {
    int command;
    int page;
    int result;
  };
  const Case cases[] = {{ID_BEZAHLEN, -1, 1}, {ID_ZAHLUNGEN, 0, 1}, {ID_MAHNDATEN, 1, 1}, {ID_BEZAHLEN, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    SetUp();
    const std::int32_t k = AddKunde("1", "Kunde");
    const std::int32_t d = AddDokument(k, 1, 10000);
    CAdressViewModel m;
    m.Start();
    EXPECT_FALSE(m.IsEnabled(c.command, {}));
    ASSERT_TRUE(m.IsEnabled(c.command, {d}));
    std::vector<int> pages_seen;
    on_payment = [&](CRechnung& r, int page) {
      pages_seen.push_back(page);
      // The hook changes the record even when it returns 0, so that case proves the edit is thrown
      // away and not merely absent. With 1, the open amount becomes 100 - 40 = 60.00.
      r.Bezahlt = 4000;
      return c.result;
    };
    EXPECT_TRUE(m.Run(c.command, {d}));
    EXPECT_EQ(pages_seen, std::vector<int>{c.page});
    CRechnung stored;
    ASSERT_TRUE(stored.LoadByNummer(d));
    EXPECT_EQ(stored.Bezahlt, c.result == 1 ? 4000 : 0);
    EXPECT_EQ(m.Rows().at(0).cells[5], c.result == 1 ? "<red>60.00 EUR" : "<red>100.00 EUR");
    EXPECT_EQ(m.SumOpen(), c.result == 1 ? "60.00 EUR" : "100.00 EUR");
  }
}

// A save the store refuses (another copy renumbered the document since it was
// read, which the store reports as changed by another user) leaves the row with
// what is stored, read again: the other copy's document, not the edit.
TEST_F(ViewModelTest, AFailedSaveShowsTheDocumentAsStored) {
  const int commands[] = {ID_RECHNUNG_AENDERN, ID_BEZAHLEN};
  for (int command : commands) {
    SCOPED_TRACE(command);
    SetUp();
    // The store reports the refused save through the message sink, not through the fixture's
    // messages, so the text is collected here.
    testsupport::RecordingSink sink;
    const std::int32_t d = AddDokument(AddKunde("1", "Kunde"), 1, 10000);
    CAdressViewModel m;
    m.Start();
    // The second record is loaded and saved while the dialog is still open. The record being
    // edited is therefore out of date when the model saves it, which is how the refusal comes
    // about.
    const auto edit = [d](CRechnung& r) {
      CRechnung other;
      EXPECT_EQ(other.LoadByNummer(d), 1);
      other.Extern = 7;
      EXPECT_EQ(other.Save(), 1);
      r.Posten[0].Preis = 20000;
      r.Bezahlt = 4000;
      return 1;
    };
    on_document = edit;
    on_payment = [&](CRechnung& r, int) { return edit(r); };
    EXPECT_TRUE(m.Run(command, {d}));
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_NE(sink.texts[0].find("von einem anderen Benutzer geändert"), std::string::npos);
    ASSERT_EQ(m.Rows().size(), 1u);
    // The number 7 comes from the other save, while the price is still the stored 100.00 and not
    // the 200.00 typed in. The row was thus read again from the file, not built from the edited
    // record.
    EXPECT_EQ(m.Rows()[0].cells[1], "7/26");
    EXPECT_EQ(m.Rows()[0].cells[3], "100.00 EUR");
    EXPECT_EQ(m.SumOpen(), "100.00 EUR");
  }
}

// Nothing is paid or dunned on a quote: the three payment commands are disabled
// for it and do nothing, while the quote's other commands stay.
TEST_F(ViewModelTest, PaymentCommandsAreDisabledForAQuoteAndDoNothing) {
  const std::int32_t k = AddKunde("1", "Kunde");
  const std::int32_t q = AddDokument(k, 0, 4000, CRechnung::kAngebot);
  CAdressViewModel m;
  m.Start();
  int opened = 0;
  // Counts the openings and would answer OK, so a dialog opened by mistake would be noticed.
  on_payment = [&](CRechnung&, int) { return ++opened, 1; };
  for (int command : {ID_BEZAHLEN, ID_ZAHLUNGEN, ID_MAHNDATEN}) {
    SCOPED_TRACE(command);
    EXPECT_FALSE(m.IsEnabled(command, {q}));
    EXPECT_TRUE(m.Run(command, {q}));
  }
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(m.IsEnabled(ID_RECHNUNG_AENDERN, {q}));
  EXPECT_TRUE(m.IsEnabled(ID_RECHNUNG_DRUCKEN, {q}));
}

// The sum row follows every command that adds, rewrites or removes a row.
TEST_F(ViewModelTest, SumRowFollowsNewEditedAndDeletedDocuments) {
  const std::int32_t k = AddKunde("1", "Kunde");
  const std::int32_t first = AddDokument(k, 1, 10000);
  CAdressViewModel m;
  m.Start();
  EXPECT_EQ(m.SumTotal(), "100.00 EUR");
  on_document = [](CRechnung& r) {
    r.Extern = 2;
    r.Date = CDatum(15, 12, 2026);
    r.Posten[0].Typ = CRechnungPosten::kArtikel;
    // Quantities are in hundredths: 100 is one piece, at 5000 cents and without tax, which makes
    // 50.00 and raises the total from 100.00 to 150.00.
    r.Posten[0].Anzahl = 100;
    r.Posten[0].Preis = 5000;
    r.Posten[0].Mwst = 0;
    return 1;
  };
  m.Run(ID_RECHNUNG_NEU, {});
  ASSERT_EQ(m.Rows().size(), 2U);
  EXPECT_EQ(m.SumTotal(), "150.00 EUR");
  on_document = [](CRechnung& r) {
    r.Posten[0].Preis = 20000;
    return 1;
  };
  m.Run(ID_RECHNUNG_AENDERN, {first});
  EXPECT_EQ(m.Rows()[0].cells[3], "200.00 EUR");
  EXPECT_EQ(m.SumTotal(), "250.00 EUR");
  EXPECT_EQ(m.SumOpen(), "250.00 EUR");
  // No answer is queued, so the fixture's default confirms the question. The 200.00 document
  // leaves the sum and the new one's 50.00 remains.
  m.Run(ID_RECHNUNG_LOESCHEN, {first});
  EXPECT_EQ(messages.back(), "<strong>Rechnungen löschen</strong><br><br>Wollen Sie wirklich 1 Rechnung(en) löschen?");
  EXPECT_EQ(m.SumTotal(), "50.00 EUR");
  CRechnung gone;
  ASSERT_EQ(gone.Load(0), 1);
  // Deleting marks the record as unused and leaves it in its place, so it can still be loaded by
  // position.
  EXPECT_EQ(gone.Belegt, 0);
}

TEST_F(ViewModelTest, DeletingThreeRowsAsksOnceAndCancelKeepsThem) {
  const std::int32_t k = AddKunde("1", "Kunde");
  for (int n = 1; n <= 3; ++n) AddDokument(k, n, 1000 * n);
  CAdressViewModel m;
  m.Start();
  // The numbers are taken before the first run, so both runs get the same selection.
  const std::vector<std::int32_t> all = Ids(m);
  // One answer is queued: it cancels the first question, and the second run goes through on the
  // default.
  answers = {plat::kIdCancel};
  m.Run(ID_RECHNUNG_LOESCHEN, all);
  EXPECT_EQ(m.Rows().size(), 3U);
  m.Run(ID_RECHNUNG_LOESCHEN, all);
  ASSERT_EQ(messages.size(), 2U);
  EXPECT_NE(messages[1].find("wirklich 3 Rechnung(en)"), std::string::npos);
  // The second button, Cancel, is the default, so pressing Enter by accident deletes nothing.
  EXPECT_EQ(flag_log[1], plat::kMbOkCancel | plat::kMbIconQuestion | plat::kMbDefButton2);
  EXPECT_TRUE(m.Rows().empty());
  EXPECT_EQ(m.SumTotal(), "0.00 EUR");
}

TEST_F(ViewModelTest, DeletingACustomerMarksDocumentsAndPaymentsAndKeepsDeliveries) {
  const std::int32_t k = AddKunde("1", "Kunde");
  const std::int32_t other = AddKunde("2", "Bleibt");
  AddDokument(k, 1, 1000);
  AddDokument(other, 2, 1000);
  // The payment refers to the customer through Extern and the delivery through Nummer; both hold
  // the customer's record number.
  CKundenZahlung z;
  z.Extern = k;
  ASSERT_EQ(z.Append(), 1);
  CLieferung l;
  l.Nummer = k;
  ASSERT_EQ(l.Append(), 1);
  CAdressViewModel m;
  m.Preselect(k);
  m.Start();
  m.Run(ID_ADRESSE_LOESCHEN, {});
  EXPECT_NE(messages.at(0).find("des Kunden \"Kunde\" gelöscht"), std::string::npos);
  // The deleted customer was the one shown, so the view has to move on to one that is still there.
  EXPECT_EQ(m.Current(), other);
  EXPECT_EQ(m.Index().GetCount(), 1);
  CRechnung r;
  std::vector<std::int32_t> left;
  while (r.ReadNext(nullptr, 0)) left.push_back(r.iKundennummer);
  EXPECT_EQ(left, std::vector<std::int32_t>{other});
  CKundenZahlung zz;
  // ReadNext passes over records marked deleted, so 0 means that no payment is left in use. The
  // delivery below is still found, although its customer is gone.
  EXPECT_EQ(zz.ReadNext(nullptr, 0), 0);
  CLieferung ll;
  EXPECT_EQ(ll.ReadNext(nullptr, 0), 1);
}

TEST_F(ViewModelTest, NewCustomerGetsTheNextFreeNumberAndEnterstheIndex) {
  AddKunde("5", "Fünf");
  // After 4 the next number would be 5, but a stored customer has it, so the search goes on to 6.
  CIniSettings().WriteInt("knr", 4);
  std::string offered;
  on_sheet = [&](CAdresse& a) {
    // The number is noted as the sheet opens, which shows that the model fills it in beforehand.
    offered = a.Kundennummer;
    a.SetName("Neu");
    return 1;
  };
  CAdressViewModel m;
  m.Start();
  m.Run(ID_ADRESSE_NEU, {});
  EXPECT_EQ(offered, "6");
  EXPECT_EQ(m.Index().GetCount(), 2);
  EXPECT_EQ(m.Value(1), "Neu");
}

TEST_F(ViewModelTest, PrintAndCashOnDeliveryGoToTheOutput) {
  const std::int32_t k = AddKunde("1", "Kunde");
  const std::int32_t d = AddDokument(k, 1, 1000);
  CAdressViewModel m;
  m.Start();
  m.Run(ID_RECHNUNG_DRUCKEN, {d});
  m.Run(ID_LIEFERSCHEIN_DRUCKEN, {d});
  m.Run(ID_NACHNAHME, {d});
  // The second value tells the outputs apart: 0 for the document itself, 1 for the delivery note
  // and 2 for cash on delivery.
  const std::vector<std::pair<std::int32_t, int>> expected{{d, 0}, {d, 1}, {d, 2}};
  EXPECT_EQ(printed, expected);
}

TEST_F(ViewModelTest, DeliveryButtonAppendsADeliveryForTheCustomerShownOnOk) {
  CAdressViewModel empty;
  empty.Start();
  EXPECT_FALSE(empty.IsEnabled(ID_LIEFERUNG, {}));
  EXPECT_TRUE(empty.Run(ID_LIEFERUNG, {}));  // still the view's command: nothing happens
  const std::int32_t first = AddKunde("1", "Ahrens");  // record number 0 counts as a customer
  AddKunde("2", "Zander");
  CAdressViewModel m;
  m.Start();
  ASSERT_EQ(m.Current(), first);
  EXPECT_TRUE(m.IsEnabled(ID_LIEFERUNG, {}));
  std::vector<std::int32_t> asked_for;
  on_lieferung = [&](CLieferung& l) {
    asked_for.push_back(l.Nummer);
    // Any result but OK must append nothing, though the model has already prepared a delivery
    // carrying the customer's number.
    return 0;
  };
  EXPECT_TRUE(m.Run(ID_LIEFERUNG, {}));
  EXPECT_EQ(g_LieferungDatei.GetRecordCount(), 0);
  on_lieferung = [&](CLieferung& l) {
    asked_for.push_back(l.Nummer);
    l.SetName("Paket 4711");
    l.Anzahl = 300;
    l.Date = CDatum(15, 12, 2026);
    return 1;
  };
  EXPECT_TRUE(m.Run(ID_LIEFERUNG, {}));
  EXPECT_EQ(asked_for, (std::vector<std::int32_t>{first, first}));
  CLieferung stored;
  ASSERT_EQ(stored.ReadNext(nullptr, 0), 1);
  EXPECT_EQ(stored.Nummer, first);
  EXPECT_EQ(stored.GetName(), "Paket 4711");
  EXPECT_EQ(stored.Anzahl, 300);
  // One record in all: the cancelled run left none behind.
  EXPECT_EQ(stored.ReadNext(nullptr, 0), 0);
}

}  // namespace
