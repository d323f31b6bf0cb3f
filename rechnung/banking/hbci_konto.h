// What the program hands to the online-banking library and gets back, in its
// own form (UTF-8 texts): the own account, one debit of a batch, a found bank.
#pragma once

#include <cstdint>
#include <string>

class CHbciKonto {
 public:
  void Clear();
  // Overwrites the PIN, then empties it.
  void WipePin();

  std::string Blz;
  std::string Kontonummer;
  std::string KundenId;
  std::string Benutzerkennung;
  std::string Pin;
  std::string Url;
  std::string Inhaber;
};

class CHbciLastschrift {
 public:
  CHbciLastschrift() { Clear(); }
  // Everything empty, text key "05".
  void Clear();

  std::string Verwendung1;
  std::string Verwendung2;
  std::int32_t Betrag = 0;  // cents
  std::int32_t Status = 0;  // from the library: 1 accepted by the bank
  std::string Reserve1;     // always empty
  std::string Reserve2;
  std::string Textschluessel;
  CHbciKonto Zahler;        // only bank code, account number and holder are used
};

class CHbciBank {
 public:
  void Clear();

  std::string Blz;
  std::string Name;
  std::string Url;
  std::int32_t Version = 0;  // HBCI version x 100
};
