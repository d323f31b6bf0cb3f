// The shared fixture of the article, statistics and payments tests.
#include "listen_env.h"

#include "core/ini_settings.h"
#include "data/lagerbuch.h"
#include "data/settings_cache.h"
#include "data/tables.h"
#include "dialogs/zahlungen/zahlung_ports.h"
#include "business_records.h"
#include "fresh_data.h"
#include "platform/clock.h"
#include "screen_host.h"

namespace listentest {

void ListenTest::SetUp() {
  testenv::StartFresh({&g_AdressDatei, &g_RechnungDatei, &g_ArtikelDatei, &g_LagerbuchDatei, &g_KundenZahlungDatei});
  testenv::RemoveSettings();
  // The results are dropped; both calls are made for their effect on the settings kept in memory,
  // so they come after the stored settings are removed. Set repeats the pair after its write for
  // the same reason.
  IsBruttopreise(1);
  GetMwstSatz(1, 1);
  ZahlungPorts p = DefaultZahlungPorts();
  // The handler holds this fixture's pointer and the ports are global, so TearDown has to put the
  // default ports back before the fixture is destroyed.
  p.message = [this](const std::string& text, unsigned flags) { return Answer(text, flags); };
  SetZahlungPorts(std::move(p));
}

void ListenTest::TearDown() {
  SetZahlungPorts(DefaultZahlungPorts());
  plat::SetFixedTime(nullptr);
}

void ListenTest::Set(const std::string& key, int value) {
  // A failed assertion leaves only this helper; the test that called it runs on, marked as failed.
  ASSERT_TRUE(CIniSettings().WriteInt(key, value));
  IsBruttopreise(1);
  GetMwstSatz(1, 1);
}

// A key that is not stored reads as -999, which a test can tell apart from a stored 0.
int ListenTest::Get(const std::string& key) { return CIniSettings().GetInt(key, -999); }

std::int32_t ListenTest::AddKunde(const std::string& name) {
  CAdresse a;
  a.SetName(name);
  // The helpers that return a value use EXPECT, because the ASSERT macros return without one and
  // compile only in void functions.
  EXPECT_EQ(a.Append(), 1);
  return a.Nummer;
}

std::int32_t ListenTest::AddArtikel(const std::string& nummer, const std::string& name, std::int32_t preis,
                                    std::int32_t lager, int mwst) {
  return testenv::AddArtikel(nummer, name, preis, lager, mwst);
}

// The line and its tax rate are filled in before Append, so the stored record and the returned
// copy agree. A price of 10000 cents gives 11600 gross at the 1600 set here, the 116.00 the
// payment tests reckon with.
CRechnung ListenTest::AddRechnung(std::int32_t nummer, const CDatum& datum, std::int32_t artikel, std::int32_t preis,
                                  int typ, std::int32_t kunde) {
  CRechnung r = testenv::NetDokument(kunde, nummer, datum, preis, 2, typ);
  r.MwSt[1] = 1600;
  CRechnungPosten& p = r.Posten[0];
  p.iArtikelnummer = artikel;
  p.Geliefert = 100;
  p.Name = "Posten";
  EXPECT_EQ(r.Append(), 1);
  return r;
}

// Stores the payment record alone and leaves the document's Bezahlt as it is. A test that needs
// the two to agree sets Bezahlt itself, and saves the document if the code under test loads it
// from the file.
CKundenZahlung ListenTest::AddZahlung(const CRechnung& r, std::int32_t betrag, const CDatum& datum, int zahlart,
                                      const std::string& notiz) {
  CKundenZahlung z;
  z.Nummer = r.Nummer;
  z.Extern = r.iKundennummer;
  z.Betrag = betrag;
  z.Date = datum;
  z.Zahlart = zahlart;
  z.SetName(notiz);
  EXPECT_EQ(z.Append(), 1);
  return z;
}

CRechnung ListenTest::Rechnung(std::int32_t nummer) {
  CRechnung r;
  EXPECT_EQ(r.LoadByNummer(nummer), 1);
  return r;
}

std::vector<CKundenZahlung> ListenTest::Zahlungen() {
  std::vector<CKundenZahlung> all;
  CKundenZahlung z;
  while (z.ReadNext(nullptr, 0)) all.push_back(z);
  return all;
}

void ListenTest::SaveScreenshot(const plat::ui::Window& window, const std::string& name) {
  EXPECT_TRUE(testenv::SavePicture(window, VIEWS_SCREENS_DIR, name));
}

}  // namespace listentest
