// The document editor through its model: numbering with "rnr", kind changes,
// adding articles (special price, price-mode conversion, credit notes, the line
// dialog, message 284), text lines, deleting with gap closing, the 40-line
// limit, totals, the visible fields, the warnings on OK and printing.
#include "editor/rechnung_item_model.h"
#include "editor_env.h"

namespace {

// Helpers for tests that mostly drive CRechnungEditModel directly. The model works on the caller's
// document by reference, so a test changes the document or reads the result through its own
// variable.
class RechnungEditTest : public EditorTest {
 protected:
  // The names of the lines in slot order up to the first empty slot.
  static std::vector<std::string> Names(const CRechnung& r) {
    // Stopping at the first empty slot makes a gap visible: lines behind it would be missing from
    // the result.
    std::vector<std::string> names;
    for (const CRechnungPosten& p : r.Posten) {
      if (p.Typ == CRechnungPosten::kLeer) break;
      names.push_back(p.Name);
    }
    return names;
  }
  // Expects a document without lines, since line i is named through slot i. n may be at most
  // CRechnung::kPosten.
  static void Fill(CRechnung& r, int n) {
    for (int i = 0; i < n; ++i) {
      AddLine(r, 0, 100);
      r.Posten[i].Name = "L" + std::to_string(i);
    }
  }
};

TEST_F(RechnungEditTest, NewInvoiceTakesTheNextFreeNumberFromRnrAndWritesIt) {
  AddDokument(5);
  AddDokument(6);
  // The search starts at 5; documents hold 5 and 6, so 7 is proposed. "rnr" receives the number
  // itself, not the one after it.
  Set("rnr", 5);
  Set("porto", 450);
  CRechnung r = Neu();
  std::int32_t opened_with = 0, porto = 0;
  on_document = [&](CRechnungEditModel& m) {
    opened_with = m.Rechnung().Extern;
    porto = m.Rechnung().Porto;
    return m.OK() == CRechnungEditModel::OkErgebnis::kSchliessen ? 1 : 0;
  };
  ASSERT_EQ(r.Edit(nullptr), 1);
  EXPECT_EQ(opened_with, 7);
  EXPECT_EQ(porto, 450);
  EXPECT_EQ(Get("rnr"), 7);
  EXPECT_TRUE(messages.empty());
}

TEST_F(RechnungEditTest, NewQuoteNeitherTakesNorWritesANumber) {
  AddDokument(5);
  Set("rnr", 5);
  // With postage switched off the 450 of the setting must not reach the document, where it would
  // count without being visible.
  Set("PortoDrucken", 0);
  Set("porto", 450);
  CRechnung r = Neu();
  r.Typ = CRechnung::kAngebot;
  on_document = [](CRechnungEditModel& m) { return m.OK() == CRechnungEditModel::OkErgebnis::kSchliessen ? 1 : 0; };
  ASSERT_EQ(r.Edit(nullptr), 1);
  EXPECT_EQ(r.Extern, 0);
  EXPECT_EQ(r.Porto, 0);
  EXPECT_EQ(Get("rnr"), 5);
}

TEST_F(RechnungEditTest, CancelReturnsZeroAndWritesNoNumber) {
  Set("rnr", 3);
  CRechnung r = Neu();
  on_document = [](CRechnungEditModel&) { return 0; };
  EXPECT_EQ(r.Edit(nullptr), 0);
  EXPECT_EQ(Get("rnr"), 3);
}

TEST_F(RechnungEditTest, KindChangesAndTakenNumbers) {
  AddDokument(1);
  AddDokument(2);
  AddDokument(0, CRechnung::kAngebot);
  CRechnung stored;
  ASSERT_EQ(stored.Load(0), 1);

  // A stored invoice turned into a quote loses its number.
  CRechnungEditModel invoice(stored);
  // The kind changes after the model was built, so OK has to judge by the document as it is now,
  // not as it was opened. Nothing is saved here: the file still holds number 1, which matters for
  // the quote below.
  stored.Typ = CRechnung::kAngebot;
  EXPECT_EQ(invoice.OK(), CRechnungEditModel::OkErgebnis::kSchliessen);
  EXPECT_EQ(stored.Extern, 0);

  // A quote turned into an invoice gets the smallest number no record holds.
  CRechnung quote;
  // Load takes the slot counted from 0, so this is the third document, the quote with number 0.
  ASSERT_EQ(quote.Load(2), 1);
  CRechnungEditModel m(quote);
  quote.Typ = CRechnung::kRechnung;
  // The file carries 1 and 2, so the quote gets 3. OK reports the replacement instead of closing,
  // which leaves the editor open with the new number; only the next OK closes.
  EXPECT_EQ(m.OK(), CRechnungEditModel::OkErgebnis::kNummerErsetzt);
  EXPECT_EQ(quote.Extern, 3);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], EditorString(IDS_NUMMER_VERGEBEN));
  EXPECT_EQ(flag_log[0], plat::kMbOk | plat::kMbIconInformation);
  EXPECT_EQ(m.OK(), CRechnungEditModel::OkErgebnis::kSchliessen);  // the proposed number stands

  // A new document with a number typed that another invoice carries.
  CRechnung neu = Neu();
  neu.Extern = 2;
  CRechnungEditModel typed(neu);
  // False means that the number was replaced, not that the check failed: the document already
  // holds the free number afterwards.
  EXPECT_FALSE(typed.NummerPruefen(false));
  EXPECT_EQ(neu.Extern, 3);

  // A stored document keeps its unchanged number without a check.
  CRechnung second;
  ASSERT_EQ(second.Load(1), 1);
  CRechnungEditModel unchanged(second);
  // Number 2 is in the file, but as this document's own. A search that did not allow for this
  // would find it taken and renumber the document at every edit.
  EXPECT_TRUE(unchanged.NummerPruefen(false));
  EXPECT_EQ(second.Extern, 2);
}

TEST_F(RechnungEditTest, AddingAnArticleTakesSpecialPriceModeConversionAndSign) {
  CArtikel a;
  a.Artikelnummer = "S-1";
  a.SetName("Sonderposten");
  a.Preis[0] = 1000;
  // Entry 2 is a special price of 800 for customer group 4, switched on by PreisVerwenden. The
  // customer below belongs to that group, so 800 replaces the base price of 1000.
  a.Preis[2] = 800;
  a.PreisGruppe[2] = 4;
  a.PreisVerwenden[2] = 1;
  a.Mwst = 2;
  ASSERT_EQ(a.Append(), 1);
  AddArtikel("N-1", "Normal", 1000);
  CAdresse kunde;
  kunde.SetName("Kundin");
  kunde.gruppen[4] = 1;
  ASSERT_EQ(kunde.Append(), 1);

  struct Case {
    const char* artikel;
    int typ, setting_brutto;
    std::int32_t preis;
  };
  // The second row shows the rounding: 800 / 1.16 is 689.66, stored as 690. In the third the sign
  // goes into the price alone, while the quantity stays at 100.
  const Case cases[] = {
      {"S-1", CRechnung::kRechnung, 0, 800},     // the customer's special price
      {"S-1", CRechnung::kRechnung, 1, 690},     // net document, gross setting: 800 / 1.16
      {"N-1", CRechnung::kGutschrift, 0, -1000}, // credit notes negate
  };
  for (const Case& c : cases) {
    // Only the setting changes; the document from Neu() stays in net mode. The conversion comes
    // from the two disagreeing.
    Set("Bruttopreise", c.setting_brutto);
    CRechnung r = Neu();
    r.Typ = c.typ;
    r.iKundennummer = kunde.Nummer;
    CRechnungEditModel m(r);
    ASSERT_TRUE(m.ArtikelHinzufuegen(c.artikel)) << c.artikel;
    EXPECT_EQ(r.Posten[0].Preis, c.preis) << c.artikel << " " << c.setting_brutto;
    EXPECT_EQ(r.Posten[0].Anzahl, 100);
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(RechnungEditTest, RowsShowTheLinesAndTotalsFollow) {
  const std::int32_t a = AddArtikel("A-1", "Schraubendreher", 1250);
  CRechnung r = Neu();
  AddLine(r, a, 200, 1250);
  r.Posten[0].Artikelnummer = "A-1";
  r.Posten[0].Name = "Schraubendreher";
  r.Posten[1].Typ = CRechnungPosten::kText;
  r.Posten[1].Name = "Lieferung frei Haus";
  CRechnungEditModel m(r);
  const std::vector<CRechnungEditModel::Zeile> rows = m.Zeilen();
  ASSERT_EQ(rows.size(), 2u);
  // Quantity 200 is 2.00 and price 1250 is 12.50, which gives 25.00 net. At 16 % the VAT is 4.00
  // and the gross total 29.00.
  EXPECT_EQ(rows[0].zellen, (std::array<std::string, 6>{"2.00", "A-1", "Schraubendreher", "12.50 EUR", "16.00 %",
                                                        "25.00 EUR"}));
  EXPECT_EQ(rows[1].zellen, (std::array<std::string, 6>{"", "", "Lieferung frei Haus", "", "", ""}));
  // A row keeps the slot of its line, which is what the calls that change or delete lines take.
  EXPECT_EQ(rows[1].slot, 1);
  EXPECT_EQ(m.GetSummen().netto, "25.00 EUR");
  EXPECT_EQ(m.GetSummen().mwst2, "4.00 EUR");
  EXPECT_EQ(m.GetSummen().brutto, "29.00 EUR");
  EXPECT_EQ(m.MwstLabel(1), "<c>MwSt 7.00 %");

  // The settings are read at each call, so the same model hides the VAT cell at once.
  Set("MwstDrucken", 2);
  EXPECT_EQ(m.Zeilen()[0].zellen[4], "");

  // The price alone fits into an int32, but 2.00 times it is 4000000000 and does not. Writing to
  // the line directly goes past the check at entry, so the totals have to be refreshed by hand.
  r.Posten[0].Preis = 2000000000;
  m.SummenAktualisieren();
  EXPECT_EQ(m.GetSummen().brutto, "");  // no figure rather than a wrong one
  EXPECT_EQ(m.GetSummen().netto, "");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], kSummeZuGross);
}

// A line, a discount or a postage is refused where it is entered when a sum of
// the document would leave the int32 range, and so is a discount above 100 %:
// the document keeps what it had, the totals stay. Postage carries no VAT here,
// so that the range ends at 21474836.47 EUR.
TEST_F(RechnungEditTest, ValuesThatTakeASumOutOfRangeAreRefusedWhereTheyAreEntered) {
  constexpr std::int32_t kMax = 2147483647;
  enum Eingabe { kZeile, kNeueZeile, kRabatt, kPorto, kLoeschen };
  // One entry into a document whose sums fit so far. The rows come in pairs around the limit:
  // postage of kMax - 1000 on top of 1000 gives exactly kMax, one cent more is refused.
  struct Case {
    const char* name;
    std::vector<std::pair<std::int32_t, std::int32_t>> lines;  // quantity, price at 0 % VAT
    Eingabe eingabe;
    // For kLoeschen preis is the slot to delete.
    std::int32_t anzahl, preis;  // the line entered, or the discount or postage in preis
    int mwst;
    bool taken;
    const char* message;
    const char* brutto;  // the gross total afterwards
  };
  // A negative discount is a surcharge: -1000 adds 10 % to 2000000000, which makes 2200000000. In
  // the deletion row the three lines sum to 2000000000, but without the negative one to
  // 4000000000, so even removing a line can leave the range.
  const Case cases[] = {
      {"line at the range", {{100, 1000}}, kZeile, 100, kMax, 0, true, nullptr, "21474836.47 EUR"},
      {"line with VAT beyond", {{100, 1000}}, kZeile, 100, kMax, 2, false, kSummeZuGrossEingabe, "10.00 EUR"},
      {"100.00 x 999999.00", {{100, 1000}}, kZeile, 10000, 99999900, 0, false, kSummeZuGrossEingabe, "10.00 EUR"},
      {"second line beyond", {{100, kMax - 1}}, kNeueZeile, 100, 2, 0, false, kSummeZuGrossEingabe,
       "21474836.46 EUR"},
      {"second line at the range", {{100, kMax - 1}}, kNeueZeile, 100, 1, 0, true, nullptr, "21474836.47 EUR"},
      {"postage at the range", {{100, 1000}}, kPorto, 0, kMax - 1000, 0, true, nullptr, "21474836.47 EUR"},
      {"postage beyond", {{100, 1000}}, kPorto, 0, kMax - 999, 0, false, kSummeZuGrossEingabe, "10.00 EUR"},
      {"discount of 100.00 %", {{100, 1000}}, kRabatt, 0, 10000, 0, true, nullptr, "0.00 EUR"},
      {"discount of 100.01 %", {{100, 1000}}, kRabatt, 0, 10001, 0, false, kRabattZuHoch, "10.00 EUR"},
      {"surcharge beyond", {{100, 2000000000}}, kRabatt, 0, -1000, 0, false, kSummeZuGrossEingabe,
       "20000000.00 EUR"},
      {"deleting the line that made up for another", {{100, 2000000000}, {100, 2000000000}, {100, -2000000000}},
       kLoeschen, 0, 2, 0, false, kSummeZuGrossEingabe, "20000000.00 EUR"},
  };
  Set("portomwst", 0);
  const std::int32_t artikel = AddArtikel("T-1", "Teuer", 0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    CRechnung r = Neu();
    for (const auto& [anzahl, preis] : c.lines) AddLine(r, 0, anzahl, preis);
    // The VAT rate has to go before the model is built, as otherwise the sums at opening would
    // include VAT and the amounts of the table would not hold.
    for (CRechnungPosten& p : r.Posten)
      if (p.Typ == CRechnungPosten::kArtikel) p.Mwst = 0;
    // A copy taken before the entry, against which a refused one is compared.
    const CRechnung before = r;
    CRechnungEditModel m(r);
    // Stands in for the line dialog, both for changing a line and for adding an article. Returning
    // 1 confirms it, so a refusal must come from the model's own check.
    GetEditorPorts().edit_item = [&c](CRechnungItemModel& item, plat::ui::Window*) {
      item.Werte().anzahl = c.anzahl;
      item.Werte().preis = c.preis;
      item.Werte().mwst = c.mwst;
      return 1;
    };
    bool taken = false;
    switch (c.eingabe) {
      case kZeile: taken = m.ZeileAendern(0); break;
      case kNeueZeile: {
        CArtikel a = Artikel(artikel);
        // Nachfragen makes the add open the line dialog. Without it the values of the case would
        // never reach the new line.
        a.Nachfragen = 1;
        ASSERT_EQ(a.Save(), 1);
        taken = m.ArtikelHinzufuegen("T-1");
        break;
      }
      case kRabatt: taken = m.RabattSetzen(c.preis); break;
      case kPorto: taken = m.PortoSetzen(c.preis); break;
      case kLoeschen: taken = m.ZeilenLoeschen({c.preis}); break;
    }
    EXPECT_EQ(taken, c.taken);
    // After a refusal this is the total from before the entry, so the sums must have been restored
    // along with the document.
    EXPECT_EQ(m.GetSummen().brutto, c.brutto);
    if (c.message) {
      // The last message counts, because a deletion first asks for confirmation and only then
      // reports the refusal.
      EXPECT_EQ(messages.back(), c.message);
      EXPECT_EQ(flag_log.back(), plat::kMbOk | plat::kMbIconWarning);
    } else {
      EXPECT_EQ(messages.size(), c.eingabe == kLoeschen ? 1u : 0u);
    }
    // An accepted entry changes the document on purpose; only a refused one must leave it as it
    // was.
    if (c.taken) continue;
    EXPECT_EQ(r.Rabatt, before.Rabatt);
    EXPECT_EQ(r.Porto, before.Porto);
    // Every slot is compared, so a refused new line must leave its slot empty again and a refused
    // deletion must bring its line back to the same place.
    for (int slot = 0; slot < CRechnung::kPosten; ++slot) {
      EXPECT_EQ(r.Posten[slot].Typ, before.Posten[slot].Typ) << slot;
      EXPECT_EQ(r.Posten[slot].Anzahl, before.Posten[slot].Anzahl) << slot;
      EXPECT_EQ(r.Posten[slot].Preis, before.Posten[slot].Preis) << slot;
    }
  }
}

// A document stored with sums that do not fit (by an older version) says so when
// it opens and on OK, which never stores it; it can be mended step by step.
TEST_F(RechnungEditTest, AStoredDocumentBeyondTheRangeIsNeverConfirmed) {
  AddDokument(1);
  CRechnung r;
  ASSERT_EQ(r.Load(0), 1);
  // Each of these two lines is 100.00 times 999999.00, or 9999990000 in cents, so either one alone
  // is beyond the int32 range.
  AddLine(r, 0, 10000, 99999900);
  AddLine(r, 0, 10000, 99999900);
  AddLine(r, 0, 100, 1000);
  CRechnungEditModel m(r);
  EXPECT_EQ(messages, std::vector<std::string>{kSummeZuGross});
  EXPECT_EQ(m.GetSummen().brutto, "");
  // A result of its own, different from kSchliessen, keeps the editor open.
  EXPECT_EQ(m.OK(), CRechnungEditModel::OkErgebnis::kSummeZuGross);
  EXPECT_EQ(messages.back(), kSummeZuGross);
  messages.clear();
  // The sums did not fit before either, so the deletion is let through. Refusing it, as for a
  // document that still fits, would leave no way to mend this one line by line.
  ASSERT_TRUE(m.ZeilenLoeschen({0}));  // still beyond: taken, and told again
  EXPECT_EQ(messages.back(), kSummeZuGross);
  // Slot 0 again: closing the gap has moved the second large line there. What remains is 10.00
  // plus 16 % VAT.
  ASSERT_TRUE(m.ZeilenLoeschen({0}));
  EXPECT_EQ(m.GetSummen().brutto, "11.60 EUR");
  EXPECT_EQ(m.OK(), CRechnungEditModel::OkErgebnis::kSchliessen);
}

TEST_F(RechnungEditTest, LineDialogAndVatQuestionCanStopTheAdd) {
  CArtikel a;
  a.Artikelnummer = "F-1";
  a.SetName("Frage");
  a.Preis[0] = 500;
  a.Mwst = 2;
  a.Nachfragen = 1;
  ASSERT_EQ(a.Append(), 1);
  int asked_mode = -1;
  std::int32_t asked_rate = 0;
  // Records what the dialog is offered and then cancels. Price mode and VAT rate must be those of
  // the document, set below to gross and 19 %, not those of the settings.
  GetEditorPorts().edit_item = [&](CRechnungItemModel& item, plat::ui::Window*) {
    asked_mode = item.Werte().bruttopreise;
    asked_rate = item.Satz(2);
    return 0;
  };
  CRechnung r = Neu();
  r.Bruttopreise = 1;
  // MwSt counts from 0 while the rates count from 1, so entry 1 is what Satz(2) returns.
  r.MwSt[1] = 1900;
  CRechnungEditModel m(r);
  EXPECT_FALSE(m.ArtikelHinzufuegen("F-1"));
  EXPECT_EQ(asked_mode, 1);
  EXPECT_EQ(asked_rate, 1900);
  EXPECT_EQ(r.Posten[0].Typ, CRechnungPosten::kLeer);

  // The dialog now confirms, so that only the VAT question can stop the add. It comes up because
  // the article carries VAT while MwstDrucken 2 hides it.
  GetEditorPorts().edit_item = [](CRechnungItemModel&, plat::ui::Window*) { return 1; };
  Set("MwstDrucken", 2);
  // Used up in order: the first add is cancelled at the question, the second goes through.
  answers = {plat::kIdCancel, plat::kIdOk};
  EXPECT_FALSE(m.ArtikelHinzufuegen("F-1"));
  EXPECT_EQ(messages.back(), EditorString(IDS_ARTIKEL_MIT_MWST));
  EXPECT_EQ(flag_log.back(), plat::kMbOkCancel | plat::kMbIconQuestion | plat::kMbDefButton2);
  EXPECT_TRUE(m.ArtikelHinzufuegen("F-1"));
  EXPECT_EQ(r.Posten[0].Name, "Frage");
}

TEST_F(RechnungEditTest, FortyLinesStopBothAddAndTextLine) {
  AddArtikel("1", "Eins", 100);
  CRechnung r = Neu();
  // Fills every slot, so neither call finds an empty one.
  Fill(r, CRechnung::kPosten);
  CRechnungEditModel m(r);
  EXPECT_FALSE(m.ArtikelHinzufuegen("1"));
  EXPECT_FALSE(m.TextzeileEinfuegen(-1));
  EXPECT_EQ(messages, (std::vector<std::string>(2, EditorString(IDS_MAX_ARTIKEL))));
  // Inserting a text line moves the later lines down, which in a full document would push out the
  // last one. It must still be there.
  EXPECT_EQ(r.Posten[39].Name, "L39");
}

TEST_F(RechnungEditTest, TextLineTakesTheSelectedSlotOrTheFirstEmptyOne) {
  CRechnung r = Neu();
  Fill(r, 5);
  CRechnungEditModel m(r);
  next_text = "Zwischentitel";
  // The line at slot 3 and those after it move down by one; nothing is overwritten.
  ASSERT_TRUE(m.TextzeileEinfuegen(3));
  EXPECT_EQ(Names(r), (std::vector<std::string>{"L0", "L1", "L2", "Zwischentitel", "L3", "L4"}));
  EXPECT_EQ(r.Posten[3].Typ, CRechnungPosten::kText);
  EXPECT_EQ(r.Posten[3].Anzahl, 0);
  next_text = "Schluss";
  // -1 means that no line is selected. Six lines are present by now, so the text goes to slot 6.
  ASSERT_TRUE(m.TextzeileEinfuegen(-1));
  EXPECT_EQ(Names(r).back(), "Schluss");
  EXPECT_EQ(Names(r).size(), 7u);
}

TEST_F(RechnungEditTest, DeletingClosesTheGapsAfterConfirmation) {
  CRechnung r = Neu();
  Fill(r, 5);
  CRechnungEditModel m(r);
  // One answer only: the first deletion is cancelled, and the second finds the list used up and
  // gets the default, which confirms.
  answers = {plat::kIdCancel};
  EXPECT_FALSE(m.ZeilenLoeschen({1, 3}));
  EXPECT_EQ(Names(r).size(), 5u);
  EXPECT_EQ(messages[0], "<strong>Artikel löschen</strong><br><br>Wollen Sie wirklich 2 Artikel löschen?");
  // The slots are those before the deletion. Closing the gap after slot 1 too early would move L4
  // to slot 3 and delete it in place of L3.
  ASSERT_TRUE(m.ZeilenLoeschen({1, 3}));
  EXPECT_EQ(Names(r), (std::vector<std::string>{"L0", "L2", "L4"}));
  // The freed slots at the end must be empty, not hold copies of the lines that moved up.
  for (int slot = 3; slot < CRechnung::kPosten; ++slot) EXPECT_EQ(r.Posten[slot].Typ, CRechnungPosten::kLeer);
}

TEST_F(RechnungEditTest, VisibleFieldsFollowTheSettingsAndTheKind) {
  struct Case {
    int multipapier, rabatt, mwst, porto;
    bool papier, zeigt_rabatt, mwst1, mwst2, zeigt_porto;
  };
  // MwstDrucken has three states: 0 shows both rates, 1 only the second, 2 neither. The letter
  // paper choice appears for Multipapier 1 alone.
  const Case cases[] = {
      {0, 1, 0, 1, false, true, true, true, true},
      {1, 0, 1, 0, true, false, false, true, false},
      {2, 1, 2, 1, false, true, false, false, true},
  };
  CRechnung r = Neu();
  // One model serves all cases, so the visible fields must follow the settings at each call rather
  // than those at opening.
  CRechnungEditModel m(r);
  for (const Case& c : cases) {
    Set("Multipapier", c.multipapier);
    Set("RabattDrucken", c.rabatt);
    Set("MwstDrucken", c.mwst);
    Set("PortoDrucken", c.porto);
    EXPECT_EQ(m.ZeigtBriefpapier(), c.papier);
    EXPECT_EQ(m.ZeigtRabatt(), c.zeigt_rabatt);
    EXPECT_EQ(m.ZeigtMwst(1), c.mwst1);
    EXPECT_EQ(m.ZeigtMwst(2), c.mwst2);
    EXPECT_EQ(m.ZeigtPorto(), c.zeigt_porto);
  }
  EXPECT_TRUE(m.ZeigtNummerUndDaten());
  EXPECT_EQ(m.DatumLabel(), "<c>Rechnungsdatum:");
  r.Typ = CRechnung::kAngebot;
  EXPECT_FALSE(m.ZeigtNummerUndDaten());
  EXPECT_EQ(m.DatumLabel(), "<c>Angebotsdatum:");
  EXPECT_EQ(m.BriefpapierTexte().size(), 6u);
  EXPECT_EQ(m.BriefpapierTexte()[0], "Kein Briefpapier");
}

TEST_F(RechnungEditTest, PriceModeNoticeWhenDocumentAndSettingDiffer) {
  CRechnung r = Neu();
  CRechnungEditModel m(r);
  EXPECT_EQ(m.PreisHinweis(), "");
  Set("Bruttopreise", 1);
  // The notice names the mode of the document, not that of the setting: a net document under a
  // gross setting gives the net notice.
  EXPECT_EQ(m.PreisHinweis(), EditorString(IDS_NETTO_HINWEIS));
  r.Bruttopreise = 1;
  Set("Bruttopreise", 0);
  EXPECT_EQ(m.PreisHinweis(), EditorString(IDS_BRUTTO_HINWEIS));
}

TEST_F(RechnungEditTest, WarningsOnOkDoNotStopIt) {
  Set("RabattDrucken", 0);
  Set("MwstDrucken", 2);
  Set("PortoDrucken", 0);
  AddDokument(1);
  CRechnung r;
  ASSERT_EQ(r.Load(0), 1);
  AddLine(r, 0, 100, 1000);
  AddLine(r, 0, 100, 1000);
  r.Posten[0].Mwst = 1;
  r.Rabatt = 500;
  r.Porto = 300;
  CRechnungEditModel m(r);
  EXPECT_EQ(m.OK(), CRechnungEditModel::OkErgebnis::kSchliessen);
  // The order counts as well: discount, first VAT rate, VAT, postage.
  EXPECT_EQ(messages, (std::vector<std::string>{EditorString(IDS_WARN_RABATT), EditorString(IDS_WARN_MWST1),
                                                EditorString(IDS_WARN_MWST), EditorString(IDS_WARN_PORTO)}));
  messages.clear();
  Set("RabattDrucken", 1);
  Set("MwstDrucken", 0);
  Set("PortoDrucken", 1);
  // With all fields visible the same document gives no warning, so the warnings came from the
  // hidden fields and not from the values.
  EXPECT_EQ(m.OK(), CRechnungEditModel::OkErgebnis::kSchliessen);
  EXPECT_TRUE(messages.empty());
}

TEST_F(RechnungEditTest, PrintingChecksTheNumberFirst) {
  AddDokument(4);
  CRechnung r = Neu();
  r.Extern = 4;
  CRechnungEditModel m(r);
  // Number 4 is taken, so the first call only replaces it with 5 and prints nothing; otherwise the
  // paper could carry a number that belongs to another document. The second call finds 5 free and
  // prints.
  EXPECT_FALSE(m.Drucken());
  EXPECT_TRUE(printed.empty());
  EXPECT_TRUE(m.Drucken());
  EXPECT_EQ(printed, (std::vector<std::int32_t>{5}));
}

}  // namespace
