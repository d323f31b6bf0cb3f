// The shared fixture of the article, statistics and payments tests.
#include "listen_env.h"

#include <filesystem>

#include "core/data_path.h"
#include "core/ini_settings.h"
#include "data/lagerbuch.h"
#include "data/settings_cache.h"
#include "data/tables.h"
#include "dialogs/zahlungen/zahlung_ports.h"
#include "platform/clock.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/snapshot.h"

namespace listentest {

void ListenTest::SetUp() {
  plat::LocalTime t;
  t.year = 2026;
  t.month = 12;
  t.day = 15;
  plat::SetFixedTime(&t);
  for (CDatenDatei* table :
       {&g_AdressDatei, &g_RechnungDatei, &g_ArtikelDatei, &g_LagerbuchDatei, &g_KundenZahlungDatei}) {
    table->Reset();
    std::error_code ec;
    std::filesystem::remove(table->GetPath(), ec);
  }
  std::error_code ec;
  std::filesystem::remove(GetDataPath("data.ini"), ec);
  IsBruttopreise(1);
  GetMwstSatz(1, 1);
  ZahlungPorts p = DefaultZahlungPorts();
  p.message = [this](const std::string& text, unsigned) { return Message(text); };
  SetZahlungPorts(std::move(p));
  host.Move({0, 0, 1000, 640});
  host.Show(true);
}

void ListenTest::TearDown() {
  SetZahlungPorts(DefaultZahlungPorts());
  plat::SetFixedTime(nullptr);
}

int ListenTest::Message(const std::string& text) {
  messages.push_back(text);
  if (answers.empty()) return plat::kIdOk;
  const int a = answers.front();
  answers.pop_front();
  return a;
}

void ListenTest::Set(const std::string& key, int value) {
  ASSERT_TRUE(CIniSettings().WriteInt(key, value));
  IsBruttopreise(1);
  GetMwstSatz(1, 1);
}

int ListenTest::Get(const std::string& key) { return CIniSettings().GetInt(key, -999); }

std::int32_t ListenTest::AddKunde(const std::string& name) {
  CAdresse a;
  a.SetName(name);
  EXPECT_EQ(a.Append(), 1);
  return a.Nummer;
}

std::int32_t ListenTest::AddArtikel(const std::string& nummer, const std::string& name, std::int32_t preis,
                                    std::int32_t lager, int mwst) {
  CArtikel a;
  a.Artikelnummer = nummer;
  a.SetName(name);
  a.Preis[0] = preis;
  a.Lager = lager;
  a.Mwst = mwst;
  EXPECT_EQ(a.Append(), 1);
  return a.Nummer;
}

CRechnung ListenTest::AddRechnung(std::int32_t nummer, const CDatum& datum, std::int32_t artikel, std::int32_t preis,
                                  int typ, std::int32_t kunde) {
  CRechnung r;
  r.Typ = typ;
  r.Extern = nummer;
  r.Date = datum;
  r.iKundennummer = kunde;
  r.Bruttopreise = 0;
  r.MwSt[0] = 700;
  r.MwSt[1] = 1600;
  CRechnungPosten& p = r.Posten[0];
  p.Typ = CRechnungPosten::kArtikel;
  p.iArtikelnummer = artikel;
  p.Anzahl = 100;
  p.Geliefert = 100;
  p.Preis = preis;
  p.Mwst = 2;
  p.Name = "Posten";
  EXPECT_EQ(r.Append(), 1);
  return r;
}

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
  std::filesystem::create_directories(VIEWS_SCREENS_DIR);
  EXPECT_TRUE(plat::ui::Snapshot(window).SavePng(std::string(VIEWS_SCREENS_DIR "/") + name));
}

}  // namespace listentest
