// Article prices by customer group, and the document operations: description,
// quantity text, dunning state, line count and line copies.
#include <gtest/gtest.h>

#include <vector>

#include "business_env.h"
#include "data/adresse.h"
#include "data/artikel.h"
#include "data/rechnung.h"

// Checks the price choice of an article and the operations of a document and its lines against
// tables of inputs and expected results. Records are built in memory and never stored, so the
// limits seen here, such as 39 characters for a line name, come from the operations themselves.
// Document builds the sample documents that the description and line count tests share. Quantities
// are hundredths throughout.
TEST_F(BusinessTest, FindPreisStufe) {
  CArtikel art;
  art.PreisVerwenden[1] = 1;
  art.PreisGruppe[1] = 3;
  art.PreisVerwenden[2] = 1;
  art.PreisGruppe[2] = 5;
  art.PreisGruppe[3] = 7;  // price 3 is not in use
  art.PreisVerwenden[4] = 1;
  art.PreisGruppe[4] = 100;  // no valid group
  struct {
    std::vector<int> groups;
    int expected;
  } cases[] = {{{3, 5}, 1}, {{5}, 2}, {{}, 0}, {{7}, 0}, {{0, 99}, 0}};
  // The lowest matching price wins: a customer in groups 3 and 5 fits prices 1 and 2 and gets 1.
  // Without a match the result is 0, the base price; group 7 fails because price 3 is switched
  // off.
  for (const auto& c : cases) {
    CAdresse kunde;
    for (int g : c.groups) kunde.gruppen[g] = 1;
    EXPECT_EQ(art.FindPreisStufe(kunde), c.expected) << c.groups.size();
  }
  art.PreisGruppe[0] = 0;  // entry 0 is never consulted
  CAdresse group0;
  group0.gruppen[0] = 1;
  EXPECT_EQ(art.FindPreisStufe(group0), 0);
}

namespace {

// Needed for characters such as an umlaut, which take more than one byte in UTF-8 and so cannot be
// repeated with the string constructor.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Fills lines from slot 0 without gaps; names must not hold more entries than the document has
// lines.
CRechnung Document(int typ, const std::vector<std::string>& names, const std::string& title = "") {
  CRechnung r;
  r.Typ = typ;
  r.SetName(title);
  for (std::size_t i = 0; i < names.size(); ++i) {
    r.Posten[i].Typ = CRechnungPosten::kArtikel;
    r.Posten[i].Name = names[i];
  }
  return r;
}

}  // namespace

TEST_F(BusinessTest, GetBeschreibung) {
  // Six names are too many for a description of 39 characters. On an invoice each is cut to six
  // letters plus a comma and a space, and 5 * 8 = 40 loses its last space. On a credit note the
  // prefix takes 11, leaving room for four names of five letters: 11 + 4 * 7 = 39. Cutting counts
  // characters, not bytes, so umlauts stay whole.
  const std::vector<std::string> six = {"Beratung", "Software", "Schulung", "Wartung", "Hardware", "Reise"};
  struct {
    int typ;
    std::vector<std::string> names;
    std::string title;
    std::string expected;
  } cases[] = {
      {CRechnung::kRechnung, {}, "", "Leer"},
      {CRechnung::kRechnung, {}, "Projekt X", "Projekt X"},
      {CRechnung::kRechnung, {"Beratung"}, "Titel", "Titel"},
      {CRechnung::kRechnung, {"Beratung", "Software"}, "", "Beratung, Software"},
      {CRechnung::kGutschrift, six, "", "Gutschrift Berat, Softw, Schul, Wartu, "},
      {CRechnung::kAngebot, {"Beratung", "Software"}, "", "Angebot Beratung, Software"},
      {CRechnung::kRechnung, six, "", "Beratu, Softwa, Schulu, Wartun, Hardwa,"},
      {CRechnung::kRechnung, {"Eine sehr lange Bezeichnung mit Umläuten äöü"}, "",
       "Eine sehr lange Bezeichnung mi"},
      {CRechnung::kAngebot, {"Überprüfung", "Änderung", "Öl"}, "", "Angebot Überprü, Änderun, Öl"},
  };
  for (const auto& c : cases) EXPECT_EQ(Document(c.typ, c.names, c.title).GetBeschreibung(), c.expected);
}

TEST_F(BusinessTest, GetAnzahlText) {
  // The sign needs its own handling: -5 / 100 is 0 in integers and would lose the minus. The
  // smallest value has no positive counterpart in 32 bits, so it cannot simply be negated.
  struct {
    std::int32_t anzahl;
    const char* text;
  } cases[] = {{0, "0.00"},     {5, "0.05"},   {100, "1.00"},   {12345, "123.45"}, {-5, "-0.05"},
               {-1234, "-12.34"}, {-100, "-1.00"}, {2147483647, "21474836.47"}, {-2147483647 - 1, "-21474836.48"}};
  for (const auto& c : cases) {
    CRechnungPosten p;
    p.SetAnzahl(c.anzahl);
    EXPECT_EQ(p.GetAnzahlText(), c.text) << c.anzahl;
  }
}

TEST_F(BusinessTest, GetMahnStand) {
  CRechnung r;
  r.Date = CDatum(1, 10, 2026);
  // Already filled while the level is still -1: the level alone decides which date is reported, so
  // the first call gives the document date.
  r.mahnung[2] = CDatum(3, 11, 2026);
  int level = 0;
  CDatum date;
  EXPECT_EQ(r.GetMahnStand(level, date), 1);
  EXPECT_EQ(level, -1);
  EXPECT_EQ(date.Format(), "01.10.2026");
  r.Mahnstufe = 2;
  r.GetMahnStand(level, date);
  EXPECT_EQ(level, 2);
  EXPECT_EQ(date.Format(), "03.11.2026");
  r.Mahnstufe = 5;  // beyond the dunning dates: the document date
  r.GetMahnStand(level, date);
  EXPECT_EQ(date.Format(), "01.10.2026");
  // There are five dunning dates, 0 to 4; an index beyond them gives an unset date.
  EXPECT_FALSE(r.GetMahnungDate(5).IsSet());
}

TEST_F(BusinessTest, GetPostenAnzahlCountsTextLines) {
  CRechnung r = Document(CRechnung::kRechnung, {"a", "b"});
  r.Posten[1].Typ = CRechnungPosten::kText;
  r.Posten[7].Typ = CRechnungPosten::kText;  // behind a gap: still counted
  EXPECT_EQ(r.GetPostenAnzahl(), 3);
}

TEST_F(BusinessTest, LineFromArticleAndCopy) {
  CArtikel art;
  art.Nummer = 17;
  art.Artikelnummer = "A-17";
  art.SetName(std::string(39, 'n'));
  art.Preis[0] = 1999;
  art.Preis[1] = 999;
  art.Mwst = 1;
  CRechnungPosten p;
  // Leftovers from earlier use of the line, which FromArtikel has to reset.
  p.Geliefert = 50;
  p.Nachkomma = 0;
  p.FromArtikel(art);
  EXPECT_EQ(p.Typ, CRechnungPosten::kArtikel);
  EXPECT_EQ(p.iArtikelnummer, 17);
  // One whole piece, in hundredths.
  EXPECT_EQ(p.Anzahl, 100);
  EXPECT_EQ(p.Geliefert, 0);
  EXPECT_EQ(p.Nachkomma, 1);
  EXPECT_EQ(p.GetArtikelnummer(), "A-17");
  EXPECT_EQ(p.GetName(), std::string(39, 'n'));
  EXPECT_EQ(p.Preis, 1999);
  EXPECT_EQ(p.Mwst, 1);

  CRechnungPosten other;
  other.Typ = CRechnungPosten::kText;
  other.Geliefert = 25;
  other.Artikelnummer = Repeat("ä", 25);
  other.Name = std::string(45, 'x');
  other.Reserve[0] = 9;
  CRechnungPosten copy;
  copy.CopyFrom(other);
  EXPECT_EQ(copy.Typ, CRechnungPosten::kText);
  EXPECT_EQ(copy.Geliefert, 25);
  // The stored field has 20 bytes, one of them for the terminator, which leaves 19 characters; the
  // name keeps 39 of 40 in the same way.
  EXPECT_EQ(copy.Artikelnummer, Repeat("ä", 19));
  EXPECT_EQ(copy.Name, std::string(39, 'x'));
  // The reserve bytes are not copied.
  EXPECT_EQ(copy.Reserve[0], 0);
}
