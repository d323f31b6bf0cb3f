// The alphabetical customer index and the customer name list.
#include <algorithm>

#include "accessor_env.h"
#include "data/adresse.h"
#include "data/id_liste.h"
#include "data/kunden_namen_liste.h"
#include "other_copy.h"
#include "platform/codec.h"
#include "testsupport/file_clock.h"

namespace {

std::int32_t AddCustomer(const std::string& name) {
  CAdresse a;
  a.SetName(name);
  EXPECT_TRUE(a.Append());
  return a.Nummer;
}

std::vector<std::string> Names(const CIdListe& liste) {
  std::vector<std::string> names;
  for (int i = 0; i < liste.GetCount(); ++i) names.push_back(liste.GetName(i));
  return names;
}

}  // namespace

TEST_F(AccessorTest, IdListeSortsWithoutRegardToCaseAndKeepsItsCursor) {
  const std::int32_t meier = AddCustomer("meier");
  const std::int32_t adler = AddCustomer("Adler");
  const std::int32_t zahn = AddCustomer("Zahn");
  const std::int32_t oehme = AddCustomer("Öhme");
  CIdListe liste;
  ASSERT_EQ(liste.Reload(), 1);
  EXPECT_EQ(liste.GetCapacity(), 256);
  EXPECT_EQ(Names(liste), (std::vector<std::string>{"Adler", "meier", "Zahn", "Öhme"}));
  EXPECT_EQ(liste.GetId(4), -1);

  EXPECT_EQ(liste.Find(-1), 1);
  EXPECT_EQ(liste.GetCurrent(), adler);
  liste.Prev();
  EXPECT_EQ(liste.GetCursor(), 0);
  EXPECT_EQ(liste.Find(4711), 0);
  EXPECT_EQ(liste.GetCursor(), 0);
  ASSERT_EQ(liste.Find(zahn), 1);
  liste.Next();
  liste.Next();
  EXPECT_EQ(liste.GetCurrent(), oehme);

  // A new customer and a rename keep the cursor on the same customer.
  CAdresse neu;
  neu.Nummer = 99;
  neu.SetName("Berg");
  ASSERT_EQ(liste.Update(neu), 1);
  EXPECT_EQ(Names(liste), (std::vector<std::string>{"Adler", "Berg", "meier", "Zahn", "Öhme"}));
  EXPECT_EQ(liste.GetCurrent(), oehme);
  CAdresse umbenannt;
  umbenannt.Nummer = adler;
  umbenannt.SetName("Zander");
  ASSERT_EQ(liste.Update(umbenannt), 1);
  EXPECT_EQ(Names(liste), (std::vector<std::string>{"Berg", "meier", "Zahn", "Zander", "Öhme"}));
  EXPECT_EQ(liste.GetCurrent(), oehme);

  ASSERT_EQ(liste.Remove(meier), 1);
  EXPECT_EQ(liste.Remove(meier), 0);
  EXPECT_EQ(Names(liste), (std::vector<std::string>{"Berg", "Zahn", "Zander", "Öhme"}));
  EXPECT_EQ(liste.GetId(4), -1);
  EXPECT_EQ(liste.GetCursor(), 4);
  EXPECT_EQ(liste.GetCurrent(), -1);
}

TEST_F(AccessorTest, IdListeRenameInCaseOnlyResorts) {
  AddCustomer("bach");
  const std::int32_t becker = AddCustomer("Becker");
  CIdListe liste;
  ASSERT_EQ(liste.Reload(), 1);
  CAdresse a;
  a.Nummer = becker;
  a.SetName("Becker");
  ASSERT_EQ(liste.Update(a), 1);  // identical name: nothing changes
  EXPECT_EQ(Names(liste), (std::vector<std::string>{"bach", "Becker"}));
  a.SetName("aCKER");
  ASSERT_EQ(liste.Update(a), 1);
  EXPECT_EQ(Names(liste), (std::vector<std::string>{"aCKER", "bach"}));
  a.SetName("ACKER");
  ASSERT_EQ(liste.Update(a), 1);
  EXPECT_EQ(liste.GetName(0), "ACKER");
}

TEST_F(AccessorTest, IdListeOfCapacityAndAFullList) {
  CIdListe liste;
  EXPECT_EQ(liste.Allocate(0), 1);
  EXPECT_EQ(liste.GetCapacity(), 0);
  EXPECT_EQ(liste.GetCurrent(), -1);
  liste.Next();
  EXPECT_EQ(liste.GetCursor(), 0);
  // Adding to a full list rebuilds it from the file.
  const std::int32_t kurz = AddCustomer("Kurz");
  CAdresse a;
  ASSERT_TRUE(a.LoadByNummer(kurz));
  ASSERT_EQ(liste.Update(a), 1);
  EXPECT_EQ(liste.GetCapacity(), 256);
  EXPECT_EQ(Names(liste), (std::vector<std::string>{"Kurz"}));
}

// The sort orders exactly as the case-free comparison: folded 1252 values, a
// shorter prefix first, equal names in file order, and a name with a character
// 1252 lacks (one not stored yet) after all others.
TEST_F(AccessorTest, IdListeSortFollowsTheCaseFreeComparison) {
  for (const char* name : {"zahn", "_Unter", "Šimek", "Adler", "Adlerhorst", "ADLER"}) AddCustomer(name);
  CIdListe liste;
  ASSERT_EQ(liste.Reload(), 1);
  EXPECT_EQ(Names(liste), (std::vector<std::string>{"_Unter", "Adler", "ADLER", "Adlerhorst", "zahn", "Šimek"}));
  CAdresse fremd;
  fremd.Nummer = 99;
  fremd.SetName("Łukasz");
  ASSERT_EQ(liste.Update(fremd), 1);
  EXPECT_EQ(Names(liste), (std::vector<std::string>{"_Unter", "Adler", "ADLER", "Adlerhorst", "zahn", "Šimek", "Łukasz"}));
}

// Reloaded from the file and kept up by Update, the index is in the order of a
// stable sort by the case-free comparison: umlauts and the 1252 pairs fold with
// their capitals, and equal names stay in the order they came (file order, or
// the order of the updates).
TEST_F(AccessorTest, IdListeOrderIsAStableSortByTheCaseFreeComparison) {
  std::vector<std::pair<std::string, std::int32_t>> kunden;
  for (const char* vorne : {"", "a", "Ä", "ä", "ss", "ß", "Œ"}) {
    for (const char* hinten : {"", "b", "É", "é", "Š", "š", "\u0081", "€"}) {
      for (int mal = 0; mal < 2; ++mal) kunden.emplace_back(std::string(vorne) + hinten, 0);
    }
  }
  for (auto& k : kunden) k.second = AddCustomer(k.first);
  auto sorted = kunden;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return plat::CompareNoCase(a.first, b.first) < 0; });
  const auto entries = [](const CIdListe& liste) {
    std::vector<std::pair<std::string, std::int32_t>> found;
    for (int i = 0; i < liste.GetCount(); ++i) found.emplace_back(liste.GetName(i), liste.GetId(i));
    return found;
  };
  CIdListe geladen;
  ASSERT_EQ(geladen.Reload(), 1);
  EXPECT_EQ(entries(geladen), sorted);
  CIdListe gepflegt;
  ASSERT_EQ(gepflegt.Allocate(256), 1);
  for (const auto& k : kunden) {
    CAdresse a;
    a.Nummer = k.second;
    a.SetName(k.first);
    ASSERT_EQ(gepflegt.Update(a), 1);
  }
  EXPECT_EQ(entries(gepflegt), sorted);
}

TEST_F(AccessorTest, KundenNamenListeResolvesCustomersInUse) {
  const std::int32_t erster = AddCustomer("Erste Kundin mit einem sehr langen Firmennamen");
  const std::int32_t zweiter = AddCustomer("Zweiter");
  CAdresse a;
  ASSERT_TRUE(a.LoadByNummer(zweiter));
  ASSERT_TRUE(a.Delete(-1));
  CKundenNamenListe namen;
  EXPECT_EQ(namen.GetCount(), 1);
  EXPECT_EQ(namen.GetName(erster), "Erste Kundin mit einem sehr langen Firm");
  EXPECT_EQ(namen.GetName(zweiter), "");
  EXPECT_EQ(namen.GetName(-1), "");
  AddCustomer("Dritter");
  namen.Rebuild();
  EXPECT_EQ(namen.GetCount(), 2);
}

// Views made while "adress.dat" is unchanged share one list once its last
// change lies far enough behind; until then each view reads the file. A change
// by this copy or by another one gives the next view a new list, while the
// earlier view keeps the names it was made with.
TEST_F(AccessorTest, CurrentCustomerNamesAreKeptWhileTheFileIsUnchanged) {
  const testsupport::FileClock clock;
  const std::int32_t kunde = AddCustomer("Adler");
  const auto jung = AktuelleKundenNamen();
  EXPECT_NE(AktuelleKundenNamen(), jung);
  clock.LetTimePass();
  const auto erste = AktuelleKundenNamen();
  EXPECT_EQ(AktuelleKundenNamen(), erste);
  CAdresse a;
  ASSERT_TRUE(a.LoadByNummer(kunde));
  a.SetName("Adler & Söhne");
  ASSERT_TRUE(a.Save());
  const auto zweite = AktuelleKundenNamen();
  EXPECT_NE(zweite, erste);
  EXPECT_EQ(erste->GetName(kunde), "Adler");
  EXPECT_EQ(zweite->GetName(kunde), "Adler & Söhne");
  {
    testenv::OtherCopy<CAdresse> other("adress.dat");
    CAdresse neu;
    neu.SetName("Zahn");
    ASSERT_EQ(other.Append(neu), 1);
    other.Later();
  }
  clock.LetTimePass();
  const auto dritte = AktuelleKundenNamen();
  EXPECT_EQ(dritte->GetCount(), 2);
  EXPECT_EQ(zweite->GetCount(), 1);
  EXPECT_EQ(AktuelleKundenNamen(), dritte);
}

// Another copy's renaming and deleting within one tick of the clock keep the
// stamp of "adress.dat"; the next view still gets a list with the change.
TEST_F(AccessorTest, AnotherCopysChangeWithinOneTickGivesANewList) {
  const std::int32_t kunde = AddCustomer("Adler");
  const std::int32_t zweiter = AddCustomer("Berg");
  const struct {
    const char* step;
    std::int32_t nummer;
    const char* name;  // nullptr: deleted
  } steps[] = {{"renamed", kunde, "Falke"}, {"deleted", zweiter, nullptr}};
  for (const auto& s : steps) {
    const auto vorher = AktuelleKundenNamen();
    testenv::OtherCopy<CAdresse> other("adress.dat");
    other.InOneTick([&](CDatenDatei& store) {
      CAdresse a;
      ASSERT_EQ(a.LoadByNummer(s.nummer), 1);
      if (s.name) a.SetName(s.name);
      else a.Belegt = 0;
      ASSERT_EQ(store.Write(a), 1);
    });
    EXPECT_EQ(AktuelleKundenNamen()->GetName(s.nummer), s.name ? s.name : "") << s.step;
    EXPECT_NE(AktuelleKundenNamen(), vorher) << s.step;
  }
}
