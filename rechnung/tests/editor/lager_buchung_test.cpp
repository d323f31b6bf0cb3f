// Stock booking after the editor's OK: per article the difference between what
// the document had delivered when opened and what it holds now, one stock-log
// entry per changed article, and every line's Geliefert set to its quantity.
#include "editor/lager_buchung.h"

#include "editor_env.h"

namespace {

class LagerBuchungTest : public EditorTest {
 protected:
  // The fifth argument is the opening stock: both articles start at 1000, which the expectations
  // below build on. Quantities count in hundredths, so 1000 stands for 10.00.
  void SetUp() override {
    EditorTest::SetUp();
    a = AddArtikel("A", "Artikel A", 1000, 2, 1000);
    b = AddArtikel("B", "Artikel B", 500, 2, 1000);
  }
  std::int32_t a = 0, b = 0;
};

struct Line {
  int artikel;  // 0 = A, 1 = B
  std::int32_t anzahl;
};

// The changes are signed from the stock's side: goods leaving it count negative, goods coming back
// positive. Raising a line from 100 to 300 is therefore -200.
struct Case {
  const char* what;
  std::vector<Line> before;
  std::function<void(CRechnung&, std::int32_t a, std::int32_t b)> edit;
  std::int32_t change_a, change_b;
};

TEST_F(LagerBuchungTest, BooksTheDifferencePerArticle) {
  // Takes the first empty slot, so after Posten[0].Clear() the new line lands in slot 0 again.
  // Geliefert is 0 because nothing of it has left the stock yet.
  const auto add = [](CRechnung& r, std::int32_t art, std::int32_t n) {
    for (CRechnungPosten& p : r.Posten) {
      if (p.Typ != CRechnungPosten::kLeer) continue;
      p.Typ = CRechnungPosten::kArtikel;
      p.iArtikelnummer = art;
      p.Anzahl = n;
      p.Geliefert = 0;
      return;
    }
  };
  const Case cases[] = {
      {"raised from 1 to 3", {{0, 100}}, [](CRechnung& r, auto, auto) { r.Posten[0].Anzahl = 300; }, -200, 0},
      {"line of 2 deleted", {{0, 200}}, [](CRechnung& r, auto, auto) { r.Posten[0].Clear(); }, 200, 0},
      {"nothing changed", {{0, 100}, {1, 300}}, [](CRechnung&, auto, auto) {}, 0, 0},
      {"line of 2 deleted, new line of 3 added",
       {{0, 200}},
       [add](CRechnung& r, std::int32_t art, auto) {
         // 200 come back and 300 go out. Both belong to article A, so they must meet in one entry
         // of -100, not in two.
         r.Posten[0].Clear();
         add(r, art, 300);
       },
       -100, 0},
      {"two lines of A swapped with B",
       {{0, 100}, {1, 100}},
       [](CRechnung& r, auto, auto) { std::swap(r.Posten[0], r.Posten[1]); }, 0, 0},
      {"returned goods line deleted", {{0, -100}, {1, 100}}, [](CRechnung& r, auto, auto) { r.Posten[0].Clear(); },
       -100, 0},
      {"quantity 0 raised", {{1, 0}}, [](CRechnung& r, auto, auto) { r.Posten[0].Anzahl = 150; }, 0, -150},
  };
  for (const Case& c : cases) {
    // Set up again for each case, because the stock is expected to start from 1000 and the whole
    // log is compared.
    SetUp();
    CRechnung r = Neu();
    for (const Line& l : c.before) AddLine(r, l.artikel == 0 ? a : b, l.anzahl);
    ASSERT_EQ(r.Append(), 1);
    on_document = [&](CRechnungEditModel& m) {
      c.edit(m.Rechnung(), a, b);
      return 1;
    };
    ASSERT_EQ(r.Edit(nullptr), 1) << c.what;
    EXPECT_EQ(Artikel(a).Lager, 1000 + c.change_a) << c.what;
    EXPECT_EQ(Artikel(b).Lager, 1000 + c.change_b) << c.what;
    // Articles without a change must leave no entry at all, so they are left out of the expected
    // list too.
    std::vector<std::pair<std::int32_t, std::int32_t>> log, expected;
    for (const CLagerbuchEintrag& e : Lagerbuch()) log.emplace_back(e.Nummer, e.Anzahl);
    if (c.change_a) expected.emplace_back(a, c.change_a);
    if (c.change_b) expected.emplace_back(b, c.change_b);
    EXPECT_EQ(log, expected) << c.what;
    // Runs over the empty slots as well: a cleared line must not keep an old Geliefert.
    for (const CRechnungPosten& p : r.Posten) EXPECT_EQ(p.Geliefert, p.Anzahl) << c.what;
  }
}

TEST_F(LagerBuchungTest, EntryNamesTheArticleAndToday) {
  CRechnung r = Neu();
  AddLine(r, a, 100);
  ASSERT_EQ(r.Append(), 1);
  on_document = [](CRechnungEditModel& m) {
    m.Rechnung().Posten[0].Anzahl = 300;
    return 1;
  };
  ASSERT_EQ(r.Edit(nullptr), 1);
  const std::vector<CLagerbuchEintrag> log = Lagerbuch();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].Typ, CLagerbuchEintrag::kBeleg);
  EXPECT_EQ(log[0].GetName(), "Artikel A");
  EXPECT_TRUE(log[0].Date.Equals(CDatum(15, 12, 2026)));
}

TEST_F(LagerBuchungTest, OlderDocumentBooksNothingForItsLinesAtItsFirstEdit) {
  CRechnung r = Neu();
  AddLine(r, a, 200);
  // With 200 ordered, 0 delivered and the flag unset, a plain difference would book -200. The
  // first edit must instead set Geliefert to 200 and raise the flag, so that later edits count
  // from there.
  r.Posten[0].Geliefert = 0;
  r.Lagereintragen = 0;
  ASSERT_EQ(r.Append(), 1);
  ASSERT_EQ(r.Edit(nullptr), 1);
  EXPECT_EQ(Artikel(a).Lager, 1000);
  EXPECT_TRUE(Lagerbuch().empty());
  EXPECT_EQ(r.Lagereintragen, 1);
  EXPECT_EQ(r.Posten[0].Geliefert, 200);
}

TEST_F(LagerBuchungTest, CancelBooksNothing) {
  CRechnung r = Neu();
  AddLine(r, a, 100);
  ASSERT_EQ(r.Append(), 1);
  // The quantity is changed before the cancel, so a booking made in spite of it would show as
  // -800.
  on_document = [](CRechnungEditModel& m) {
    m.Rechnung().Posten[0].Anzahl = 900;
    return 0;
  };
  EXPECT_EQ(r.Edit(nullptr), 0);
  EXPECT_EQ(Artikel(a).Lager, 1000);
  EXPECT_TRUE(Lagerbuch().empty());
}

}  // namespace
