// CUmsatz: one statement line of one account, stored in "umsatz.dat". Lines of
// all accounts share the file and belong to their account by Blz and Kontonummer.
//
// Stored layout (496 bytes, little-endian, texts 1252 zero-terminated):
//     0  53  base part (Nummer = the account whose download brought the line,
//            Extern = business transaction code, Name = posting text,
//            Typ 0 blank, 1 balance, 2 statement line)
//    53   4  Datum        57   4  Betrag (cents)   61   4  Saldo (cents)
//    65  11  Kontonummer  76   9  Blz              85  55  Auftraggeber
//   140 244  Verwendungszweck (lines joined by "\n")
//   384   4  Waehrung    388   4  Auszugsnummer   392   1  Haben (bit 0)
//   393   1  Markierung (mark i in bit i)          394 102  reserved zeros
#pragma once

#include <cstdint>
#include <string>

#include "core/datum.h"
#include "core/record.h"

class CUmsatzFilter;

class CUmsatz : public CNamedRecord {
 public:
  static constexpr int kSize = 496;
  enum Kind : int { kBlank = 0, kBalance = 1, kLine = 2 };

  CUmsatz() { CUmsatz::Init(); }

  void Init() override;
  void Serialize(CRecordStream& stream) override;
  CDatenDatei* GetStore() const override;

  // 1 when other stands for the same booking: balances by balance and date,
  // statement lines by amount, date, account, bank code, purpose, other party and
  // credit mark; lines of different kinds never, other kinds always.
  int IsSame(const CUmsatz& other) const;
  // Reads the next line in use of the running scan of "umsatz.dat" that the filter
  // selects; 0 at the end of the file, which ends the scan.
  int FindNext(const CUmsatzFilter& filter);

  CDatum Datum;
  std::int32_t Betrag;
  std::int32_t Saldo;
  std::string Kontonummer;
  std::string Blz;
  std::string Auftraggeber;
  std::string Verwendungszweck;
  std::string Waehrung;
  std::int32_t Auszugsnummer;
  int Haben;       // 1 credit, 0 debit
  int Markierung;  // 0..255
};
