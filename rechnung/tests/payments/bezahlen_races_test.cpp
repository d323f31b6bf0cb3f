// "Bezahlen" from each of the four views that pay a document, while another
// running copy renumbers, deletes or holds the document: the payment and the
// document's Bezahlt are stored together or not at all.
#include <functional>
#include <string>

#include "data/tables.h"
#include "dialogs/zahlungen/zahlung_edit_model.h"
#include "dialogs/zahlungen/zahlung_ports.h"
#include "fresh_data.h"
#include "listen_env.h"
#include "other_copy.h"
#include "testsupport/recording_sink.h"
#include "views/adressen/adress_ids.h"
#include "views/adressen/adress_ports.h"
#include "views/adressen/adress_view_model.h"
#include "views/einzug/einzug_model.h"
#include "views/journal/journal_model.h"
#include "views/mahnung/mahnung_model.h"

namespace {

using listentest::ListenTest;
using OtherRechnungen = testenv::OtherCopy<CRechnung>;

constexpr std::int32_t kBetrag = 4000;

// What another copy does to the document while the payment dialog is open; the
// lock it may take is released after the payment.
struct Race {
  const char* name;
  std::function<void(OtherRechnungen& other, int slot)> during;
  bool stored;  // the payment goes through
};

void Renumber(OtherRechnungen& other, int slot) {
  CRechnung r;
  ASSERT_EQ(other.Read(slot, r), 1);
  r.Extern = 7;
  ASSERT_EQ(other.Write(r), 1);
}

void Remove(OtherRechnungen& other, int slot) {
  CRechnung r;
  ASSERT_EQ(other.Read(slot, r), 1);
  r.Belegt = 0;
  ASSERT_EQ(other.Write(r), 1);
}

void Hold(OtherRechnungen& other, int slot) {
  ASSERT_EQ(other.Open(), 1);
  ASSERT_EQ(other.LockRange(static_cast<std::int64_t>(slot) * other.GetRecordSize(), other.GetRecordSize()), 1);
}

// Each view pays its only row (the document).
struct View {
  const char* name;
  std::function<void(std::int32_t nummer)> pay;
};

void PayInAdressen(std::int32_t nummer) {
  CAdressViewModel m;
  m.Start();
  ASSERT_EQ(m.Rows().size(), 1u);
  m.Run(ID_BEZAHLEN, {nummer});
}

template <class Model, class Ports>
void PayInList(Ports ports, const views::ViewList& (Model::*list)() const) {
  ports.message = [](const std::string&, unsigned) { return plat::kIdOk; };
  Model m(ports);
  m.Refresh();
  ASSERT_EQ((m.*list)().rows.size(), 1u);
  m.Bezahlen(0, nullptr);
}

class BezahlenRaces : public ListenTest {
 protected:
  void SetUp() override {
    ListenTest::SetUp();
    testenv::RemoveTables(std::initializer_list<CDatenDatei*>{&g_EinzugDatei});
    SetAdressPorts(DefaultAdressPorts());
    g_RechnungDatei.SetLockTiming(20, 200);
  }
  void TearDown() override {
    g_RechnungDatei.SetLockTiming(500, 5000);
    ListenTest::TearDown();
  }
};

TEST_F(BezahlenRaces, PaymentAndBezahltAreStoredTogetherOrNotAtAll) {
  const Race races[] = {{"none", [](OtherRechnungen&, int) {}, true},
                        {"renumbered", Renumber, false},
                        {"deleted", Remove, false},
                        {"locked by another copy", Hold, false}};
  const View views[] = {
      {"Adressen", PayInAdressen},
      {"Journal", [](std::int32_t) { PayInList(DefaultJournalViewPorts(), &CJournalModel::List); }},
      {"Mahnungen", [](std::int32_t) { PayInList(DefaultMahnungViewPorts(), &CMahnungModel::List); }},
      {"Einzug", [](std::int32_t) { PayInList(DefaultEinzugViewPorts(), &CEinzugModel::Rechnungen); }}};
  for (const View& view : views) {
    for (const Race& race : races) {
      SCOPED_TRACE(std::string(view.name) + ", " + race.name);
      SetUp();
      testsupport::RecordingSink sink;
      const std::int32_t kunde = AddKunde("Bäckerei Müller");
      const CRechnung r = AddRechnung(1042, CDatum(1, 12, 2026), AddArtikel("1", "Kaffee", 1000), 10000,
                                      CRechnung::kRechnung, kunde);
      OtherRechnungen other("rechnung.dat");
      GetZahlungPorts().edit_zahlung = [&](CZahlungEditModel& m, plat::ui::Window*) {
        race.during(other, r.Dnr);
        m.werte.Betrag = kBetrag;
        return m.Bestaetigen() == CZahlungEditModel::kSchliessen ? 1 : 0;
      };
      view.pay(r.Nummer);
      other.Reset();  // releases a lock it holds

      CRechnung stored;
      ASSERT_EQ(g_RechnungDatei.Read(r.Dnr, stored), 1);
      std::int64_t paid = 0;
      for (const CKundenZahlung& z : Zahlungen())
        if (z.Nummer == r.Nummer) paid += z.Betrag;
      EXPECT_EQ(stored.Bezahlt, paid);
      EXPECT_EQ(paid, race.stored ? kBetrag : 0);
      EXPECT_EQ(sink.texts.empty(), race.stored);  // a refused save says why
    }
  }
}

}  // namespace
