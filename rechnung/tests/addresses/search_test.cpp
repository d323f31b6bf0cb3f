// The customer searches: by name or number, by free text, and the fallback to
// the customer of a document number.
#include "address_env.h"
#include "views/adressen/kunden_suche.h"

namespace {

class SearchTest : public AddressTest {};

TEST_F(SearchTest, NameOrNumberWithoutRegardToCase) {
  const std::int32_t a = AddKunde("K-100", "Ärztehaus Nord");
  const std::int32_t b = AddKunde("200", "Bäcker");
  struct Case {
    const char* text;
    std::int32_t found;
  } cases[] = {{"k-100", a}, {"ärztehaus nord", a}, {"200", b}, {"BÄCKER", b}, {"Bäck", -1}, {"", -1}};
  for (const Case& c : cases) EXPECT_EQ(FindKundeByText(c.text), c.found) << "term " << c.text;
  const std::vector<KundenTreffer> names = KundenNamen();
  ASSERT_EQ(names.size(), 2U);
  EXPECT_EQ(names[0].text, "Bäcker");  // "Ä" sorts after the plain letters, as in the customer index
}

TEST_F(SearchTest, FreeTextFindsFieldsAndFallsBackToTheDocumentNumber) {
  CAdresse k = Kunde("1", "Zimmerei Holz");
  k.Memo = "liefert Dachbalken";
  ASSERT_EQ(k.Append(), 1);
  const std::int32_t other = AddKunde("2", "Ahorn GmbH");
  AddDokument(other, 4711, 1000);
  std::vector<KundenTreffer> hits = FreieSuche("dachbalken");
  ASSERT_EQ(hits.size(), 1U);
  EXPECT_EQ(hits[0].text, "Zimmerei Holz (1)");
  hits = FreieSuche("köln");
  ASSERT_EQ(hits.size(), 2U);
  EXPECT_EQ(hits[0].text, "Ahorn GmbH (2)");
  // No customer text holds 4711: the customer of document 4711.
  hits = FreieSuche("4711");
  ASSERT_EQ(hits.size(), 1U);
  EXPECT_EQ(hits[0].nummer, other);
  EXPECT_TRUE(FreieSuche("4712").empty());
  EXPECT_TRUE(FreieSuche("Nirgendwo").empty());
}

}  // namespace
