// Fixtures of the article, statistics and payments tests: empty business files
// and settings, a fixed today (15.12.2026), ports that record every message
// and answer from a script, records built in code, and screenshots of views
// hosted in a plain window.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/datum.h"
#include "data/adresse.h"
#include "data/artikel.h"
#include "data/kunden_zahlung.h"
#include "data/rechnung.h"
#include "message_script.h"
#include "platform/ui/window.h"
#include "screen_host.h"

namespace listentest {

class ListenTest : public ::testing::Test, protected testenv::MessageScript {
 protected:
  void SetUp() override;
  void TearDown() override;

  static void Set(const std::string& key, int value);
  static int Get(const std::string& key);

  static std::int32_t AddKunde(const std::string& name);
  static std::int32_t AddArtikel(const std::string& nummer, const std::string& name, std::int32_t preis,
                                 std::int32_t lager = 0, int mwst = 2);
  // A stored invoice (or another kind) of one article line: net prices, 7 % and 16 %.
  static CRechnung AddRechnung(std::int32_t nummer, const CDatum& datum, std::int32_t artikel, std::int32_t preis,
                               int typ = CRechnung::kRechnung, std::int32_t kunde = 0);
  static CKundenZahlung AddZahlung(const CRechnung& r, std::int32_t betrag, const CDatum& datum, int zahlart = 0,
                                   const std::string& notiz = "Zahlung");
  static CRechnung Rechnung(std::int32_t nummer);
  static std::vector<CKundenZahlung> Zahlungen();
  static void SaveScreenshot(const plat::ui::Window& window, const std::string& name);

  testenv::ScreenHost host{{0, 0, 1000, 640}};
};

}  // namespace listentest
