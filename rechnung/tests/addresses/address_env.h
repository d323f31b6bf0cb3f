// Fixtures of the address tests: empty business files and settings, a fixed
// today (15.12.2026), ports that record every message, sheet, print, browser,
// mail and delivery call, and customers, documents and banks built in code.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "business_records.h"
#include "core/ini_settings.h"
#include "data/adresse.h"
#include "data/bank_blz.h"
#include "data/lieferung.h"
#include "data/rechnung.h"
#include "data/settings_cache.h"
#include "data/tables.h"
#include "fresh_data.h"
#include "message_script.h"
#include "platform/clock.h"
#include "views/adressen/adress_ports.h"

// Gives each address test an empty data set and replaces the ports through which the address code
// reaches dialogs, printer, mail and browser. Each port notes its call in a member of the fixture,
// or passes it to an on_ hook the test may set, and then returns a scripted result. A hook left
// unset answers 0, as if the user had cancelled. Tests store customers and documents with the
// static helpers, set hooks or save_answer, run a command and then check the recorded members. The
// ports hold a pointer to the fixture, so TearDown has to put the default ones back.
class AddressTest : public ::testing::Test, protected testenv::MessageScript {
 protected:
  void SetUp() override {
    testenv::StartFresh({&g_AdressDatei, &g_RechnungDatei, &g_KundenZahlungDatei, &g_LieferungDatei, &g_EinzugDatei,
                         static_cast<CDatenDatei*>(&g_BankBlzDatei)});
    testenv::RemoveSettings();
    std::error_code ec;
    // The error code overload does not throw, so a folder that cannot be removed does not stop the
    // setup. Tests that expect the PDF folder to be created rely on it being gone.
    std::filesystem::remove_all(GetProgramDir() + "pdf", ec);
    // Refreshes the cached price mode and VAT rates after the settings are removed. Otherwise
    // values cached by an earlier test in the same process would remain.
    IsBruttopreise(1);
    GetMwstSatz(1, 1);
    AdressPorts p;
    p.message = [this](const std::string& text, unsigned flags) { return Answer(text, flags); };
    p.edit_adresse = [this](CAdresse& a, plat::ui::Window*, int page) {
      pages.push_back(page);
      return on_sheet ? on_sheet(a) : 0;
    };
    p.edit_document = [this](CRechnung& r, plat::ui::Window*) { return on_document ? on_document(r) : 0; };
    // Paying reaches the payment port as page -1; a result of 1 stores the
    // document, as the real payment does.
    p.pay = [this](CRechnung& r, plat::ui::Window*) {
      const int result = on_payment ? on_payment(r, -1) : 0;
      // Only a hook result of 1 saves the document: it stays 1 when Save succeeds and becomes -1
      // when it fails. Other results, such as 0, pass through without saving.
      return result != 1 ? result : r.Save() ? 1 : -1;
    };
    p.payments = [this](CRechnung& r, plat::ui::Window*, int page) { return on_payment ? on_payment(r, page) : 0; };
    p.print = [this](CRechnung& r, int lieferschein) {
      printed.push_back({r.Nummer, lieferschein});
      return 1;
    };
    // Shares the printed list with the print port. The 2 stands where print records its
    // lieferschein argument and so marks this form.
    p.nachnahme = [this](CRechnung& r, const CAdresse&) { printed.push_back({r.Nummer, 2}); };
    p.save_file = [this](const std::string&, const std::string& folder, const std::string&, std::string& name,
                         std::string& path) {
      // Folder and proposed name are recorded before the answer, so a test can check them even
      // when an empty save_answer cancels the dialog.
      save_folder = folder;
      save_name = name;
      if (save_answer.empty()) return 0;
      path = save_answer;
      return 1;
    };
    p.mail_pdf = [this](const std::string& name, const std::string& address, const std::string& subject,
                        const std::string& text, const std::string& file) {
      mails.push_back({name, address, subject, text, file});
      return 1;
    };
    p.browser = [this](const std::string& url) {
      opened.push_back(url);
      return 1;
    };
    p.mail_to = [this](const std::string& address, const std::string& name) {
      // Goes into the same list as the browser addresses; the "mailto " prefix tells the two
      // apart.
      opened.push_back("mailto " + address + " " + name);
      return 1;
    };
    p.new_lieferung = [this](CLieferung& l, plat::ui::Window*) { return on_lieferung ? on_lieferung(l) : 0; };
    SetAdressPorts(std::move(p));
  }
  void TearDown() override {
    SetAdressPorts(DefaultAdressPorts());
    plat::SetFixedTime(nullptr);
  }

  static CAdresse Kunde(const std::string& nummer, const std::string& name, const std::string& name2 = "") {
    CAdresse a;
    a.Kundennummer = nummer;
    a.SetName(name);
    a.Name2 = name2;
    a.Strasse = "Hauptstraße 1";
    a.Stadt = "12345 Köln";
    return a;
  }
  static std::int32_t AddKunde(const std::string& nummer, const std::string& name, const std::string& name2 = "") {
    CAdresse a = Kunde(nummer, name, name2);
    // EXPECT is used because ASSERT works only in functions returning void. The result is the
    // record's Nummer, not the customer number passed in as text.
    EXPECT_EQ(a.Append(), 1);
    return a.Nummer;
  }
  // A stored document of the customer: one line of amount cents at 0 % VAT.
  static std::int32_t AddDokument(std::int32_t kunde, std::int32_t nummer, std::int32_t cents,
                                  int typ = CRechnung::kRechnung, std::int32_t bezahlt = 0, std::int32_t mahngeb = 0) {
    // The fixed date in 2026 gives the year part of numbers and file names: document 1 becomes
    // "1/26" and "RN000126.pdf".
    CRechnung r = testenv::NetDokument(kunde, nummer, CDatum(1, 12, 2026), cents, 0, typ, bezahlt);
    r.Mahngeb = mahngeb;
    EXPECT_EQ(r.Append(), 1);
    return r.Nummer;
  }
  static void AddBank(std::int32_t blz, const std::string& name, const std::string& ort) {
    CBankBlz b;
    b.Nummer = blz;
    b.Bank = name;
    b.Ort = ort;
    EXPECT_EQ(g_BankBlzDatei.Append(b), 1);
  }

  struct Mail {
    std::string name, address, subject, text, file;
  };
  std::vector<int> pages;
  std::function<int(CAdresse&)> on_sheet;
  std::function<int(CRechnung&)> on_document;
  std::function<int(CRechnung&, int page)> on_payment;
  std::function<int(CLieferung&)> on_lieferung;
  std::vector<std::pair<std::int32_t, int>> printed;
  // The first two are written by the save_file port; save_answer is set by the test and is the
  // path the dialog returns.
  std::string save_folder, save_name, save_answer;
  std::vector<Mail> mails;
  std::vector<std::string> opened;
};
