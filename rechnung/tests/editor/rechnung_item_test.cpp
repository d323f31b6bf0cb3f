// Editing one line: the article line dialog's values, its gross entry at the
// document's rate, the cuts of the texts, and the text line dialog.
#include "editor/rechnung_item_model.h"

#include "editor/brutto_eingabe.h"
#include "editor_env.h"

namespace {

// Plays the user of the line dialogs without opening a window. Where Edit is tested, a lambda is
// put into an editor port first, Edit on a CRechnungPosten calls it, and the lambda reads or
// changes the values and returns 1 to confirm or 0 to cancel. The line is checked afterwards:
// confirmed values are copied back, cut to the field widths, and cancelled ones are dropped.
class RechnungItemTest : public EditorTest {};

TEST_F(RechnungItemTest, FreshLineTakesTheCurrentSettings) {
  Set("Bruttopreise", 1);
  Set("mwst1", 1900);
  CRechnungItemModel m;
  EXPECT_EQ(m.Werte().anzahl, 100);
  EXPECT_EQ(m.Werte().preis, 0);
  EXPECT_EQ(m.Werte().mwst, 2);
  EXPECT_EQ(m.Werte().bruttopreise, 1);
  EXPECT_EQ(m.Satz(2), 1900);
  EXPECT_EQ(m.BruttoButtonText(), "Netto-Eingabe");
  EXPECT_EQ(m.MwstTexts(), (std::vector<std::string>{"Keine MwSt.", "7.00 %", "19.00 %"}));
}

TEST_F(RechnungItemTest, GrossEntryUsesTheDocumentsRateOfTheChosenClass) {
  Set("mwst1", 1900);  // the setting moved on since the document was written
  CRechnung r = Neu();
  AddLine(r, 0, 100, 862);
  std::string rate_shown;
  GetEditorPorts().edit_item = [&](CRechnungItemModel& m, plat::ui::Window*) {
    EXPECT_EQ(m.BruttoButtonText(), "Brutto-Eingabe");
    EXPECT_TRUE(m.BruttoEingabe(nullptr));
    return 1;
  };
  GetEditorPorts().brutto_eingabe = [&](CBruttoEingabe& e, plat::ui::Window*) {
    rate_shown = e.RateText();
    // 862 net at 16 % is 999.92, which the gross dialog has to offer rounded to 1000.
    EXPECT_EQ(e.Entered(), 1000);
    // 1160 gross is exactly 1000 net at the document's 16 %; at the 19 % of the current setting it
    // would give about 975, so the final price shows which rate was used.
    e.SetEntered(1160);
    return 1;
  };
  ASSERT_EQ(r.Posten[0].Edit(nullptr, 0, 700, 1600), 1);
  EXPECT_EQ(rate_shown, "16.00 %");
  EXPECT_EQ(r.Posten[0].Preis, 1000);
}

TEST_F(RechnungItemTest, ConfirmedValuesAreCopiedBackWithinTheFieldWidths) {
  CRechnungPosten p;
  p.Typ = CRechnungPosten::kArtikel;
  p.Anzahl = 100;
  CRechnungItemWerte seen;
  GetEditorPorts().edit_item = [&](CRechnungItemModel& m, plat::ui::Window*) {
    seen = m.Werte();
    m.Werte() = {std::string(25, 'N'), "Überlänge " + std::string(40, 'x'), 1999, 1, 250, 0, {0, 0}};
    return 1;
  };
  ASSERT_EQ(p.Edit(nullptr, -1, 0, 0), 1);  // no mode: the current settings
  EXPECT_EQ(seen.saetze[0], 700);
  EXPECT_EQ(seen.saetze[1], 1600);
  EXPECT_EQ(p.Artikelnummer, std::string(19, 'N'));
  // The cut counts characters, not bytes: ten for the prefix, whose umlauts take two bytes each,
  // plus 29 of the x make 39.
  EXPECT_EQ(p.Name, "Überlänge " + std::string(29, 'x'));
  EXPECT_EQ(p.Preis, 1999);
  EXPECT_EQ(p.Mwst, 1);
  EXPECT_EQ(p.Anzahl, 250);

  // A return of 0 is a cancel: the price set in the model must not reach the line.
  GetEditorPorts().edit_item = [](CRechnungItemModel& m, plat::ui::Window*) {
    m.Werte().preis = 1;
    return 0;
  };
  EXPECT_EQ(p.Edit(nullptr, 0, 700, 1600), 0);
  EXPECT_EQ(p.Preis, 1999);
}

TEST_F(RechnungItemTest, TextLineOpensTheTextDialog) {
  CRechnungPosten p;
  p.Typ = CRechnungPosten::kText;
  p.Name = "alt";
  std::string shown;
  GetEditorPorts().edit_text = [&](std::string& text, plat::ui::Window*) {
    shown = text;
    text.clear();
    for (int i = 0; i < 45; ++i) text += "ä";
    return 1;
  };
  ASSERT_EQ(p.Edit(nullptr, 0, 700, 1600), 1);
  EXPECT_EQ(shown, "alt");
  EXPECT_EQ(p.Name, [] {
    std::string s;
    for (int i = 0; i < 39; ++i) s += "ä";
    return s;
  }());
}

}  // namespace
