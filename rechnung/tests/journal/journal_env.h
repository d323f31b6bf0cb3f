// Fixtures of the journal tests: empty business files, a fixed today
// (15.12.2026), recording ports and documents built in code.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "business_records.h"
#include "data/rechnung.h"
#include "data/settings_cache.h"
#include "data/tables.h"
#include "fresh_data.h"
#include "message_script.h"
#include "platform/clock.h"
#include "views/journal/journal_model.h"

using testenv::AddDokument;
using testenv::AddKunde;

// The message port answers through MessageScript's Answer, so a test sets the reply in answer and
// reads the texts back from messages.
class JournalTest : public ::testing::Test, protected testenv::MessageScript {
 protected:
  void SetUp() override {
    testenv::StartFresh({&g_AdressDatei, &g_RechnungDatei, &g_KundenZahlungDatei});
    IsBruttopreise(1);
    GetMwstSatz(1, 1);
  }
  // The fixed time outlives a test unless it is cleared, and a later test would still run on it.
  void TearDown() override { plat::SetFixedTime(nullptr); }

  // The ports capture this fixture, so a model or view built on them must not outlive the test.
  JournalViewPorts Ports() {
    JournalViewPorts p;
    // An unset zeitraum_von plays the cancelled dialog: 0 comes back and the caller's two dates
    // stay as they were.
    p.zeitraum = [this](CDatum& von, CDatum& bis, plat::ui::Window*) {
      if (!zeitraum_von.IsSet()) return 0;
      von = zeitraum_von;
      bis = zeitraum_bis;
      return 1;
    };
    p.message = [this](const std::string& text, unsigned flags) { return Answer(text, flags); };
    // Changes only the record handed in and does not save it, so storing is left to the caller.
    // The document needs at least one item.
    p.edit_document = [this](CRechnung& r, plat::ui::Window*) {
      edited.push_back(r.Nummer);
      r.Posten[0].Preis *= 2;
      return 1;
    };
    // Stores the raised amount, as the real payment stores payment and document together.
    p.pay = [this](CRechnung& r, plat::ui::Window*) {
      r.Bezahlt += payment;
      return r.Save() ? 1 : -1;
    };
    p.show_customer = [this](std::int32_t customer, int module) { shown.push_back({customer, module}); };
    p.output.print = [this](const std::string& title) {
      printed.push_back(title);
      return 1;
    };
    p.output.message = [this](const std::string& text, unsigned) {
      messages.push_back(text);
      return 1;
    };
    // An empty optional stands for a save dialog left without a file name.
    p.output.save_file = [](const std::string&, const std::string&, const std::string&) {
      return std::optional<std::string>();
    };
    p.output.open_browser = [](const std::string&) {};
    return p;
  }

  CDatum zeitraum_von, zeitraum_bis;
  std::vector<std::int32_t> edited;
  std::int32_t payment = 0;
  std::vector<std::pair<std::int32_t, int>> shown;
  std::vector<std::string> printed;
};
