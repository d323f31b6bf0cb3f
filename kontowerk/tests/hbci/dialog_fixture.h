// The dialog engine over a fake bank: a fixture with an account, a stored bank
// parameter record and a fixed day, the bank's usual answers, and a collective
// order file.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "core/dtaus_datei.h"
#include "core/dtaus_posten.h"
#include "fake_bank.h"
#include "hbci/fin_param.h"
#include "hbci/hbci_dialog.h"
#include "platform/clock.h"

// Runs the dialog engine against a bank that lives in the fixture, so a test can script the
// answers and then read what was sent. SetUp fixes the clock at 15 March 2026, 10:15, installs
// DefaultAnswer and fills the account; a test then changes these as needed, stores a record where
// it wants one, and takes an engine from Engine(). Requests collect in bank_.sent, and shown
// messages in the sink of the base fixture.
inline const std::string kOk = "HIRMG:2:2+0010::Nachricht entgegengenommen.'";

inline std::string DefaultAnswer(const SentMessage& m) {
  // A synchronisation message contains HKIDN too, so HKSYN must be tested first; otherwise the
  // answer would lack the HISYN segment with the system id.
  if (m.Has("HKSYN")) return kOk + "HIRMS:3:2:5+0020::ok'HISYN:4:3:5+SYS42'";
  if (m.Has("HKIDN")) return kOk + "HIRMS:3:2:3+0020::ok'";
  if (m.Has("HKEND")) return "HIRMG:2:2+0100::Dialog beendet.'";
  if (m.Has("HKSAL")) return kOk + "HISAL:3:5:3+1+Giro+EUR+C:12,5:EUR:20260301'";
  if (m.Has("HKKAZ")) return kOk + "HIKAZ:3:5:3+@4@page'";
  return kOk + "HIRMS:3:2:3+0020::Auftrag ausgeführt.'";
}

// A collective order file with one payment to "Erika Muster" at the bank code.
inline MemFile CollectiveFile(std::int32_t cents, const char* bank_code) {
  CDtausDatei file;
  file.Konto.SetBlz("20010020");
  file.Konto.SetKto("1234567");
  file.Konto.Inhaber = "Max Muster";
  CDtausPosten item;
  item.Konto.SetBlz(bank_code);
  item.Konto.SetKto("7654321");
  item.Konto.Inhaber = "Erika Muster";
  // The item takes euros, the callers give cents: 150 becomes 1.5.
  item.Betrag = cents / 100.0;
  item.Text = "Rechnung 1";
  file.AddPosten(item);
  std::string bytes;
  EXPECT_EQ(file.WriteDtaus(bytes), 1);
  return MemFile(bytes);
}

class HbciDialogTest : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    SetToday(2026, 3, 15);
    bank_.answer = DefaultAnswer;
    account_.bankleitzahl = "20010020";
    account_.kontonummer = "1234567";
    account_.benutzerkennung = "user1";
    account_.pin = "12345";
    account_.server = "https://bank.test/hbci";
    account_.inhaber = "Max Muster";
  }
  void TearDown() override {
    // The clock was given the address of a member of this fixture, so it is released before the
    // fixture goes away.
    plat::SetFixedTime(nullptr);
    g_FinParamDatei.Reset();
    InTempDir::TearDown();
  }
  void SetToday(int y, int m, int d) {
    now_ = {y, m, d, 10, 15, 0, 0};
    plat::SetFixedTime(&now_);
  }
  CHbciDialog Engine() {
    // The factory captures this fixture, so the engine must not outlive the test. Engines made
    // here share bank_, and their requests pile up in one list.
    return CHbciDialog([this] { return std::make_unique<FakeTransport>(bank_); });
  }
  void StoreRecord(const char* system_id = "SYS42") {
    CFinParamRecord r;
    r.bankleitzahl = account_.bankleitzahl;
    r.benutzerkennung = account_.benutzerkennung;
    r.SetKontonummer(account_.kontonummer);
    r.kundensystem_id = system_id;
    ASSERT_EQ(SaveOrAppend(r), 1);
  }
  static CHbciKonto Counterparty() {
    CHbciKonto c;
    c.bankleitzahl = "87654321";
    c.kontonummer = "7654321";
    c.inhaber = "Erika Muster";
    return c;
  }
  static CHbciZahlung Payment() {
    CHbciZahlung p;
    p.verwendung1 = "Rechnung 1";
    p.betrag = 150;
    p.tan = "123456";
    return p;
  }
  std::vector<int> Numbers() const {
    std::vector<int> n;
    for (const auto& m : bank_.sent) n.push_back(m.Number());
    return n;
  }

  plat::LocalTime now_{};
  FakeBank bank_;
  CHbciKonto account_;
};
