// The account object of the banking library and a single payment, with the checks
// the dialog engine runs before it talks to the bank.
#pragma once

#include <cstdint>
#include <string>

#include "hbci/variable.h"

class CHbciKonto {
 public:
  CHbciKonto() = default;
  CHbciKonto(const CHbciKonto&) = default;
  CHbciKonto& operator=(const CHbciKonto&) = default;
  ~CHbciKonto() { WipeString(pin); }

  // Bank code of 8 digits, account of at most 10 digits (empty passes), customer
  // and user id of at most 32 characters, PIN of at least 5, holder of at most 27.
  bool IsValid() const;
  // Counterparty of a single payment: bank code of 8 digits, account of at most 10
  // digits, holder of 1 to 27 characters.
  bool IsValidRecipient() const;

  std::string bankleitzahl;
  std::string kontonummer;
  std::string kunden_id;  // when empty, the user id is sent in its place
  std::string benutzerkennung;
  std::string pin;
  std::string server;  // address of the bank's PIN/TAN server
  std::string inhaber;
  std::int32_t saldo_gebucht = 0;     // cents
  std::int32_t saldo_vorgemerkt = 0;  // cents
  std::int32_t max_sammel_lastschrift = 0;
  std::int32_t max_sammel_ueberweisung = 0;
  std::int32_t verwendungszeilen = 2;
  std::int32_t saldo_version4 = 0;
  std::int32_t sammel_lastschrift_version4 = 0;
  std::int32_t umsatz_version4 = 0;
  std::int32_t ueberweisung_version4 = 0;
  std::int32_t sicherheitsfunktion = 0;  // 0 = not yet known (999 is used)
};

class CHbciZahlung {
 public:
  enum Status : std::int32_t { kAccepted = 1, kNotExecuted = 2 };

  CHbciZahlung() { Init(); }
  CHbciZahlung(const CHbciZahlung&) = default;
  CHbciZahlung& operator=(const CHbciZahlung&) = default;
  ~CHbciZahlung() { WipeString(tan); }
  void Init();
  // Purpose line 1 of 1 to 27 characters, line 2 of at most 27, amount above 0,
  // TAN of at least 6 characters, text key "04", "05" or "51".
  bool IsValid() const;
  // The amount as HBCI value: 150 cents "1,5", 100 cents "1,", 5 cents "0,05".
  std::string GetBetragText() const;

  std::string verwendung1;
  std::string verwendung2;
  std::int32_t betrag = 0;  // cents
  std::int32_t status = 0;
  std::string status_text;
  std::string tan;
  std::string textschluessel;
};
