// Defaults, whole quantities of older data, the store round trip of a document
// and the field descriptions of the business records.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <tuple>
#include <vector>

#include "business_env.h"
#include "core/field_list.h"
#include "data/adresse.h"
#include "data/artikel.h"
#include "data/bank_blz.h"
#include "data/kunden_zahlung.h"
#include "data/lagerbuch.h"
#include "data/lieferung.h"
#include "data/ls_einzug.h"
#include "data/rechnung.h"

// Checks what a new record holds and what becomes of its fields on three paths: through the data
// file, from bytes in an older form, and through the text form of a field list. The older-form
// tests patch stored bytes at fixed offsets, so they depend on the record layouts staying as they
// are. For the text path, Filled supplies a changed record per type, and DescribeFields runs once
// to collect the texts and once to write them into a new record.
TEST_F(BusinessTest, Defaults) {
  CAdresse a;
  EXPECT_EQ(a.Anrede, CAdresse::kFirma);
  EXPECT_EQ(a.Anrede2, CAdresse::kHerr);
  EXPECT_EQ(a.Symbol, -1);
  CArtikel art;
  EXPECT_EQ(art.PreisVerwenden[0], 1);
  // Only price 0 starts in use; the sum checks the first and last of the others together.
  EXPECT_EQ(art.PreisVerwenden[1] + art.PreisVerwenden[4], 0);
  EXPECT_EQ(art.Nachkomma, 1);
  CRechnung r;
  EXPECT_EQ(r.Typ, 0);
  EXPECT_EQ(r.Nummer, 0);
  EXPECT_EQ(r.Date.Format(), "15.12.2026");
  EXPECT_EQ(r.LieferDate.Format(), "15.12.2026");
  EXPECT_EQ(r.Mahnstufe, -1);
  EXPECT_EQ(r.MwSt[0], -1);
  EXPECT_EQ(r.MwSt[1], -1);
  EXPECT_EQ(r.Bruttopreise, -1);
  EXPECT_EQ(r.Lagereintragen, 1);
  EXPECT_EQ(r.BruttoNettoEintragen, 1);
  EXPECT_EQ(r.Posten[0].Nachkomma, 1);
  CLsEinzug e;
  // Unlike documents and payments, a direct debit starts without a date.
  EXPECT_FALSE(e.Date.IsSet());
  CKundenZahlung z;
  EXPECT_EQ(z.GetDatum().Format(), "15.12.2026");
}

TEST_F(BusinessTest, ClearedDocumentSurvivesTheStoreByteForByte) {
  CRechnung r;
  // Taken before Append, so it shows the record as it was before it went into the file.
  const auto before = Stored(r);
  ASSERT_TRUE(r.Append());
  CRechnung back;
  ASSERT_TRUE(back.Load(r.Dnr));
  // These fields are put back to their cleared values, so the comparison covers what the store
  // should leave alone.
  back.Belegt = 0;
  back.Nummer = 0;
  back.Extern = 0;
  EXPECT_EQ(Stored(back), before);
}

// Records of an older data version hold whole quantities with Nachkomma 0.
struct OldQuantityCase {
  const char* name;
  // Makes a new record for each load, so no quantity carries over from the previous one.
  std::function<std::unique_ptr<CRecord>()> make;
  std::size_t quantity_at;  // offsets of the stored quantities
  std::size_t second_at;    // 0: none
  std::size_t flags_at;
  // The bit that marks quantities as hundredths. It is 0x02 for the article, whose bit 0 is
  // Nachfragen, and 0x01 for the others.
  unsigned char nachkomma_bit;
  // Casts to the concrete type, so it must match make; records with one quantity return 0 as the
  // second.
  std::function<std::pair<std::int32_t, std::int32_t>(CRecord&)> read;  // both quantities
};

// BusinessTest already derives from the test base class, so only the parameter interface is added.
class OldQuantities : public BusinessTest, public ::testing::WithParamInterface<OldQuantityCase> {};

TEST_P(OldQuantities, AreMultipliedByHundredOnLoad) {
  const OldQuantityCase& c = GetParam();
  auto record = c.make();
  auto bytes = Stored(*record);
  // 3 becomes 300 and -5 becomes -500, while 30000000 * 100 exceeds 32 bits and has to stop at the
  // largest value instead of wrapping to a wrong one.
  for (std::int32_t whole : {3, -5, 30000000}) {
    PutI32(bytes, c.quantity_at, whole);
    if (c.second_at) PutI32(bytes, c.second_at, 2);
    // Clears only the marker bit; the other flags in the byte keep their values.
    bytes[c.flags_at] = static_cast<unsigned char>(bytes[c.flags_at] & ~c.nachkomma_bit);
    auto loaded = c.make();
    LoadFrom(*loaded, bytes);
    const auto [first, second] = c.read(*loaded);
    // The large value is picked out first, so whole * 100 is never computed where it would
    // overflow.
    const std::int32_t expected = whole == 30000000 ? std::numeric_limits<std::int32_t>::max() : whole * 100;
    EXPECT_EQ(first, expected) << c.name;
    if (c.second_at) {
      EXPECT_EQ(second, 200) << c.name;
    }
    // stored again in the new form: hundredths with Nachkomma set
    const auto again = Stored(*loaded);
    EXPECT_EQ(I32(again, c.quantity_at), expected);
    EXPECT_TRUE(again[c.flags_at] & c.nachkomma_bit);
    // a record in the new form is left alone
    auto current = c.make();
    // Guards against converting twice: 300 has to stay 300 and not become 30000.
    LoadFrom(*current, again);
    EXPECT_EQ(c.read(*current).first, expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Records, OldQuantities,
    ::testing::Values(
        OldQuantityCase{"Artikel", [] { return std::make_unique<CArtikel>(); }, 97, 101, 105, 0x02,
                        [](CRecord& r) {
                          auto& a = static_cast<CArtikel&>(r);
                          return std::pair(a.Lager, a.Mindest);
                        }},
        OldQuantityCase{"Posten", [] { return std::make_unique<CRechnung>(); }, 53 + 5, 53 + 9, 53 + 81, 0x01,
                        [](CRecord& r) {
                          auto& p = static_cast<CRechnung&>(r).Posten[0];
                          return std::pair(p.Anzahl, p.Geliefert);
                        }},
        OldQuantityCase{"Lieferung", [] { return std::make_unique<CLieferung>(); }, 57, 0, 61, 0x01,
                        [](CRecord& r) { return std::pair(static_cast<CLieferung&>(r).Anzahl, 0); }},
        OldQuantityCase{"Lagerbuch", [] { return std::make_unique<CLagerbuchEintrag>(); }, 57, 0, 61, 0x01,
                        [](CRecord& r) { return std::pair(static_cast<CLagerbuchEintrag&>(r).Anzahl, 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A document's line slots read as their bytes say: a slot without any field
// byte reads as a cleared line, whichever flag byte an older data version left,
// and any other reads as the line does on its own, into a document whose lines
// held other content before.
TEST_F(BusinessTest, LineSlotsReadAsTheLineOnItsOwn) {
  // Slot 1 has a neighbour on each side, so a read that runs over or falls short shows up in slot
  // 0 or 2.
  constexpr std::size_t kLine = CRechnung::kPostenOffset + CRechnungPosten::kStoredSize;  // slot 1
  constexpr std::size_t kFlags = kLine + CRechnungPosten::kFlagByte;
  const struct {
    const char* what;
    std::function<void(std::vector<unsigned char>&)> change;
    // Whether the slot should read like a newly made line.
    bool cleared;
  } cases[] = {
      {"cleared line", [](auto&) {}, true},
      {"older empty line", [](auto& b) { b[kFlags] = 0x00; }, true},
      {"unknown flag bits", [](auto& b) { b[kFlags] = 0xFE; }, true},
      {"reserve byte", [](auto& b) { b[kLine + 99] = 7; }, false},
      {"older quantity without kind", [](auto& b) {
         // Quantity 3 in the older form reads as 300, so the slot counts as used even though its
         // kind is 0.
         PutI32(b, kLine + 5, 3);
         b[kFlags] = 0;
       }, false},
      {"name without kind", [](auto& b) {
         // The two bytes of a short name with an umlaut, in the stored one-byte encoding.
         b[kLine + 33] = 'M';
         b[kLine + 34] = 0xFC;
       }, false},
      {"text line", [](auto& b) { b[kLine] = CRechnungPosten::kText; }, false},
      {"price only", [](auto& b) { PutI32(b, kLine + 73, -1); }, false},
  };
  CRechnung source;
  source.Posten[0].Typ = CRechnungPosten::kArtikel;
  source.Posten[0].Name = "Beratung";
  const std::vector<unsigned char> stored = Stored(source);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<unsigned char> bytes = stored;
    c.change(bytes);
    CRechnung loaded;
    // Every line starts out dirty, so a slot that is recognised as empty but not reset would keep
    // these values and fail.
    for (CRechnungPosten& p : loaded.Posten) {
      p.Typ = CRechnungPosten::kArtikel;
      p.Anzahl = p.Geliefert = p.Preis = 7;
      p.Name = "a name longer than the small string buffer";
      p.Artikelnummer = "A-7";
      p.Nachkomma = 0;
      std::memset(p.Reserve, 9, sizeof p.Reserve);
    }
    LoadFrom(loaded, bytes);
    CRechnungPosten alone;
    // Reads the same 100 bytes through the line's own Serialize, giving the reference result
    // without the document's handling of empty slots.
    CRecordStream line(1, CRecordStream::kLoad);
    line.View(bytes.data() + kLine, CRechnungPosten::kStoredSize, CRecordStream::kLoad);
    alone.Serialize(line);
    const CRechnungPosten cleared;
    // Collects all ten fields for one comparison. Reserve is copied into a vector because a plain
    // array would be compared by address.
    const auto fields = [](const CRechnungPosten& p) {
      return std::tuple(p.Typ, p.iArtikelnummer, p.Anzahl, p.Geliefert, p.Artikelnummer, p.Name, p.Preis, p.Mwst,
                        p.Nachkomma, std::vector<unsigned char>(p.Reserve, p.Reserve + sizeof p.Reserve));
    };
    EXPECT_EQ(fields(loaded.Posten[1]), fields(alone));
    // Compares two truth values, so a used slot that reads as cleared fails just like the opposite
    // case.
    EXPECT_EQ(fields(loaded.Posten[1]) == fields(cleared), c.cleared);
    EXPECT_NE(fields(loaded.Posten[0]), fields(cleared));
    EXPECT_EQ(fields(loaded.Posten[2]), fields(cleared));
  }
}

namespace {

// Fills a record with values that differ from its defaults.
template <class R>
R Filled();

// The type is picked by the return type alone, so callers name it explicitly. A new record type
// needs its own specialization, as the general template has no body.
template <>
CAdresse Filled() {
  CAdresse a;
  a.SetName("Müller");
  a.Kundennummer = "12";
  a.Anrede = 1;
  a.GebDat = CDatum(1, 2, 1980);
  a.kontakt[2] = "Fax";
  a.gruppen[42] = 1;
  a.Konto.SetBlz("10000000");
  a.zusatz[1] = "Zusatz";
  a.Memo = "Notiz";
  // Reserve bytes are described as a field too and must survive the text form.
  a.Reserve[0] = 'R';
  return a;
}

template <>
CArtikel Filled() {
  CArtikel a;
  a.Artikelnummer = "X1";
  a.Preis[3] = 77;
  a.PreisGruppe[3] = 8;
  a.PreisVerwenden[3] = 1;
  a.Lager = 900;
  a.Nachfragen = 1;
  return a;
}

template <>
CRechnung Filled() {
  CRechnung r;
  r.Posten[17].Name = "Zeile";
  r.Posten[17].Typ = 2;
  // The last line, so the nested list has to be walked to its end.
  r.Posten[39].Preis = 5;
  r.mahnung[3] = CDatum(4, 5, 2026);
  r.MwSt[1] = 1900;
  r.Lastschrift = 1;
  return r;
}

template <>
CKundenZahlung Filled() {
  CKundenZahlung z;
  z.Betrag = -10;
  z.Zahlart = 3;
  z.Konto.Inhaber = "Inhaber";
  return z;
}

template <>
CLsEinzug Filled() {
  CLsEinzug e;
  e.Verwendung2 = "Zweck";
  e.Betrag = 99;
  e.Date = CDatum(1, 1, 2027);
  return e;
}

template <>
CLieferung Filled() {
  CLieferung l;  // described by its named part only
  l.SetName("Paket 1");
  return l;
}

template <>
CLagerbuchEintrag Filled() {
  CLagerbuchEintrag s;
  s.Anzahl = -100;
  s.Typ = 1;
  return s;
}

template <>
CBankBlz Filled() {
  CBankBlz b;
  b.Nummer = 20000000;
  return b;
}

// Collects the fields of a filled record, writes its texts into a cleared record
// and compares the stored forms.
template <class R>
void ExpectTextRoundTrip() {
  // Only fields that Filled changes are really tested: one missing from DescribeFields keeps its
  // default in the target, which goes unnoticed if the source holds the default as well. A new
  // field therefore needs a value in Filled.
  R source = Filled<R>();
  CFieldList list;
  source.DescribeFields(list);
  R target;
  // The list is now at its end from collecting; it has to go back to the start before its texts
  // are written out in the second pass.
  list.Rewind();
  list.SetMode(CFieldList::kFromText);
  target.DescribeFields(list);
  EXPECT_EQ(Stored(target), Stored(source)) << typeid(R).name();
}

// Names of the top level only; nested lists are not entered.
std::vector<std::string> Names(CFieldList& list) {
  std::vector<std::string> names;
  for (int i = 0; i < list.GetCount(); ++i) names.push_back(list.GetName(i));
  return names;
}

}  // namespace

TEST_F(BusinessTest, FieldTextsWriteBackEveryField) {
  ExpectTextRoundTrip<CAdresse>();
  ExpectTextRoundTrip<CArtikel>();
  ExpectTextRoundTrip<CRechnung>();
  ExpectTextRoundTrip<CKundenZahlung>();
  ExpectTextRoundTrip<CLsEinzug>();
  ExpectTextRoundTrip<CLieferung>();
  ExpectTextRoundTrip<CLagerbuchEintrag>();
  ExpectTextRoundTrip<CBankBlz>();
}

TEST_F(BusinessTest, FieldDescriptionOrder) {
  CArtikel art;
  CFieldList list;
  art.DescribeFields(list);
  // Price, group and use flag are listed together for each price, although the stored record keeps
  // them in three separate places.
  const std::vector<std::string> article = {
      "Belegt", "Dnr", "Nummer", "Extern", "Name", "Typ", "Symbol", "Artikelnummer",
      "Preis[0]", "PreisGruppe[0]", "PreisVerwenden[0]", "Preis[1]", "PreisGruppe[1]", "PreisVerwenden[1]",
      "Preis[2]", "PreisGruppe[2]", "PreisVerwenden[2]", "Preis[3]", "PreisGruppe[3]", "PreisVerwenden[3]",
      "Preis[4]", "PreisGruppe[4]", "PreisVerwenden[4]", "Mwst", "Lager", "Mindest", "Nachfragen", "Nachkomma",
      "Reserve"};
  EXPECT_EQ(Names(list), article);

  CAdresse a;
  CFieldList alist;
  a.DescribeFields(alist);
  EXPECT_EQ(alist.GetCount(), 29);
  EXPECT_EQ(alist.GetName(17), "kontakt[2]");
  EXPECT_EQ(alist.GetName(18), "Gruppen");
  // The groups hang below a single entry, so all 100 add just one to the count of 29.
  EXPECT_EQ(alist.GetNode(18)->children->GetCount(), 100);
  EXPECT_EQ(alist.GetName(28), "Reserve");

  CRechnung r;
  CFieldList rlist;
  r.DescribeFields(rlist);
  // Stops the test if the entry is not the line list, since its children are dereferenced next.
  ASSERT_EQ(rlist.GetName(7), "item");
  CFieldList& items = *rlist.GetNode(7)->children;
  ASSERT_EQ(items.GetCount(), 40);
  EXPECT_EQ(items.GetName(39), "item[39]");
  EXPECT_EQ(Names(*items.GetNode(0)->children),
            (std::vector<std::string>{"Typ", "iArtikelnummer", "Anzahl", "Geliefert", "Artikelnummer", "Name", "Preis",
                                      "Mwst", "Nachkomma", "Reserve"}));
  EXPECT_EQ(rlist.GetName(8), "Date");
  // Eight entries up to and including item, then 23 more, 31 in all; the 40 lines with their ten
  // fields each count as one.
  EXPECT_EQ(rlist.GetCount(), 8 + 10 + 5 + 8);
  EXPECT_EQ(rlist.GetName(rlist.GetCount() - 1), "Reserve");
}
