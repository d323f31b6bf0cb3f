// Fixtures of the direct-debit tests: empty business files, a fixed today
// (15.12.2026), the own bank account, recording ports, customers, documents
// and orders built in code, and a second running copy's stores.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/data_path.h"
#include "core/dtaus_datei.h"
#include "data/adresse.h"
#include "data/ls_einzug.h"
#include "data/rechnung.h"
#include "data/settings_cache.h"
#include "data/settings_rechnung.h"
#include "data/tables.h"
#include "fresh_data.h"
#include "business_records.h"
#include "platform/clock.h"
#include "platform/msgbox_flags.h"
#include "views/einzug/einzug_dtaus.h"
#include "views/einzug/einzug_model.h"

using testenv::AddDokument;

// A second running copy: its own store on one of the business files.
template <class Record>
class OtherCopy : public CDatenDatei {
 public:
  // Opens the same file through a separate CDatenDatei, so its reads and writes do not pass
  // through the program's global store. The model under test then meets records changed behind its
  // back.
  OtherCopy(const char* file, int keep, int append_at_end) {
    SetControlSize(Record::kStoredSize);
    Record prototype;
    Setup(prototype, 8192, file, keep, append_at_end);
  }
};

// Base of the model and screen tests. A test sets the answer fields, builds a model or view with
// Ports(), runs a command and reads the recording fields.
class EinzugTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testenv::StartFresh({&g_AdressDatei, &g_RechnungDatei, &g_KundenZahlungDatei, &g_EinzugDatei});
    IsBruttopreise(1);
    GetMwstSatz(1, 1);
    // A complete own account is the starting state; tests that need an invalid one call
    // SetEigeneBank again.
    SetEigeneBank("37040044", "532013000", "Musterfirma GmbH");
    path = GetProgramDir() + "dtaus0";
    std::filesystem::remove(path);  // an earlier test of the process may have written it
  }
  // Releases the fixed time so that it does not reach later tests of the same process.
  void TearDown() override { plat::SetFixedTime(nullptr); }

  static void SetEigeneBank(const char* blz, const char* kto, const char* inhaber) {
    CBankKonto k;
    k.SetBlz(blz);
    k.SetKto(kto);
    k.Inhaber = inhaber;
    CRechnungSettings().SetEigeneBank(k);
  }

  // The lambdas capture the fixture and read its fields when they are called. A test may therefore
  // change answers, on_edit or payment after the model is built, but the fixture must outlive the
  // model.
  EinzugViewPorts Ports() {
    EinzugViewPorts p;
    p.message = [this](const std::string& text, unsigned) -> int {
      messages.push_back(text);
      // Without a queued answer every question is answered with OK; to refuse one, a test has to
      // queue kIdCancel first.
      if (answers.empty()) return plat::kIdOk;
      const int a = answers.front();
      answers.pop_front();
      return a;
    };
    p.edit_order = [this](CLsEinzug& o, plat::ui::Window*) {
      // The copy is taken before on_edit runs, so proposed holds what the model suggested and not
      // what the dialog made of it.
      proposed.push_back(o);
      return on_edit ? on_edit(o) : true;
    };
    p.edit_document = [](CRechnung& r, plat::ui::Window*) {
      // Doubles the first line's price in memory and saves nothing: an invoice of 100.00 net goes
      // from 119.00 to 238.00 gross.
      r.Posten[0].Preis *= 2;
      return 1;
    };
    // Stores the raised amount, as the real payment stores payment and document together.
    p.pay = [this](CRechnung& r, plat::ui::Window*) {
      r.Bezahlt += payment;
      return r.Save() ? 1 : -1;
    };
    p.show_customer = [this](std::int32_t customer, int module) { shown.push_back({customer, module}); };
    p.save_file = [this](const std::string& filter, const std::string& name) -> std::optional<std::string> {
      save_dialogs.push_back(filter + " " + name);
      // An empty save_path plays the cancelled file dialog.
      if (!save_path) return std::nullopt;
      return *save_path;
    };
    p.write_file = [this](CDtausDatei& file, const std::string& to) {
      const int ok = file.Write(to);
      // Runs after the file is written but before the model gets the result, so a test can change
      // the stores in between.
      if (after_write) after_write();
      return ok;
    };
    p.collect_online = [this](plat::ui::Window*) {
      ++online_runs;
      return online_result;
    };
    return p;
  }

  static std::int32_t AddKunde(const std::string& name, const std::string& nummer = "K-100") {
    CAdresse a;
    a.Kundennummer = nummer;
    a.SetName(name);
    a.Konto.SetBlz("10020030");
    a.Konto.SetKto("4711");
    a.Konto.Inhaber = name;
    a.Konto.Bank = "Volksbank Musterstadt";
    // Nothing here sets a number, so a.Nummer is read only after the append.
    EXPECT_EQ(a.Append(), 1);
    return a.Nummer;
  }
  // A pending order of the document.
  static CLsEinzug AddOrder(std::int32_t kunde, std::int32_t dokument, std::int32_t betrag, const std::string& inhaber,
                            const std::string& zweck1 = "RN 1/26", const std::string& zweck2 = "") {
    // Appends the order directly, without the model. The document's Lastschrift mark stays as it
    // was, so a test that wants the document hidden has to set the mark itself.
    CLsEinzug o;
    o.Nummer = kunde;
    o.Extern = dokument;
    o.Date = CDatum::Today();
    o.Betrag = betrag;
    o.Verwendung1 = zweck1;
    o.Verwendung2 = zweck2;
    o.Konto.SetBlz("10020030");
    o.Konto.SetKto("4711");
    o.Konto.Inhaber = inhaber;
    EXPECT_EQ(o.Append(), 1);
    return o;
  }
  // Reads the document from the store, so it shows what was saved and not what a model holds in
  // memory.
  static CRechnung Dokument(std::int32_t nummer) {
    CRechnung r;
    EXPECT_TRUE(r.LoadByNummer(nummer));
    return r;
  }
  static std::vector<std::string> Cells(const views::ViewList& list, int column) {
    std::vector<std::string> out;
    for (const views::ViewRow& r : list.rows) out.push_back(r.cells[static_cast<std::size_t>(column)]);
    return out;
  }

  std::string path;
  std::vector<std::string> messages;
  // Answers to message boxes, used up from the front in the order of the questions.
  std::deque<int> answers;
  std::vector<CLsEinzug> proposed;
  std::function<bool(CLsEinzug&)> on_edit;
  // Cents that the payment port adds to the amount already paid.
  std::int32_t payment = 0;
  std::vector<std::pair<std::int32_t, int>> shown;
  std::vector<std::string> save_dialogs;
  std::optional<std::string> save_path;
  std::function<void()> after_write;
  int online_runs = 0;
  bool online_result = true;
};
