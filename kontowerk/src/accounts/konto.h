// CKonto: one bank account of the account manager, stored in "konten.dat".
//
// Stored layout (1696 bytes, little-endian, texts 1252 zero-terminated):
//     0  53  base part (Name = the account's designation)
//    53   9  Blz                 62  11  Kontonummer
//    73  28  Inhaber            101  40  Bank
//   141  31  Benutzerkennung    172 499  Url
//   671   7  Pin field: always zeros when written; a readable PIN written by
//            earlier versions is taken over and sealed at once
//   678   8  reserved zeros     686   4  Saldo (cents)
//   690   4  SaldoDatum         694   8  reserved zeros
//   702   4  AuszuegeAb         706   1  flags: Online, KundenIdUmgestellt,
//                                          PinUmgestellt in bits 0..2
//   707  31  KundenId           738 958  reserved: the sealed PIN in its
//                                        first 48 bytes, the rest zeros
#pragma once

#include <cstdint>
#include <string>

#include "accounts/pin_seal.h"
#include "core/datum.h"
#include "core/record.h"

class CHbciKonto;
struct KontoPorts;
namespace plat::ui {
class Window;
}

class CKonto : public CNamedRecord {
 public:
  static constexpr int kSize = 1696;
  static constexpr int kPinOffset = 671;
  static constexpr int kFlagsOffset = 706;
  static constexpr int kPinAreaOffset = 738;

  CKonto() { CKonto::Init(); }
  ~CKonto() override;
  CKonto(const CKonto& other) = default;
  CKonto& operator=(const CKonto& other) = default;

  void Init() override;
  // The fields in stored order, then the layout migration of older records.
  void Serialize(CRecordStream& stream) override;
  // 1 after reading a readable PIN, so that the store seals it straight away.
  int NeedsRewrite() const override { return readable_pin_; }
  CDatenDatei* GetStore() const override;

  std::string GetBlz() const { return Blz; }
  std::string GetKontonummer() const { return Kontonummer; }
  std::string GetInhaber() const { return Inhaber; }
  std::string GetBank() const { return Bank; }
  std::string GetBenutzerkennung() const { return Benutzerkennung; }
  std::string GetKundenId() const { return KundenId; }
  std::string GetUrl() const { return Url; }
  // The stored PIN (empty when the user keeps none).
  std::string GetPin() const { return Pin; }
  CDatum GetAuszuegeAb() const { return AuszuegeAb; }
  CDatum GetSaldoDatum() const { return SaldoDatum; }

  // Bank code, account number, customer id, user id, the stored PIN, server
  // address and holder into the account object of the dialog engine. Returns 1.
  int FillHbciKonto(CHbciKonto& out) const;
  // The stored PIN when it has at least 5 characters, else the session PIN when
  // that has, else an empty text.
  std::string GetUsablePin() const;
  // Asks for the PIN through the installed prompt; on OK it becomes SitzungsPin.
  // 0 on cancel or when no prompt is installed.
  int AskPin();
  // Deletes the account with that Nummer (its PIN wiped first) and every
  // statement line of its bank code and account number. 0 when there is no
  // such account or it cannot be written.
  int DeleteKonto(std::int32_t nummer);
  // Empties both PIN forms in memory, and another user's sealed PIN that was
  // read; the next write stores no PIN.
  void WipePin();

  // The operations of the account manager, through the given ports or the
  // installed ones. Edit runs the account data dialog and changes the record in
  // memory only (1 on OK). Synchronize runs the one-time synchronisation (1/0).
  // Refresh fetches balance and new statement lines into "umsatz.dat": 1 with
  // the number stored in newCount, Saldo, SaldoDatum and AuszuegeAb changed in
  // memory for the caller to save; 0 when anything failed, a line that could
  // not be stored included, so the next refresh asks for the same period.
  int Edit(plat::ui::Window* parent);
  int Edit(plat::ui::Window* parent, const KontoPorts& ports);
  int Synchronize();
  int Synchronize(const KontoPorts& ports);
  int Refresh(int& newCount);
  int Refresh(int& newCount, const KontoPorts& ports);

  std::string Blz;
  std::string Kontonummer;
  std::string Inhaber;
  std::string Bank;
  std::string Benutzerkennung;
  std::string Url;
  std::string Pin;  // the stored PIN, in memory only in the clear
  std::int32_t Saldo;
  CDatum SaldoDatum;
  CDatum AuszuegeAb;
  int Online;
  int KundenIdUmgestellt;
  int PinUmgestellt;
  std::string KundenId;
  std::string SitzungsPin;  // typed during the current operation; never stored

 private:
  void ExchangePin(CRecordStream& stream, PinBytes& field, PinArea& area);
  void Migrate(bool storing);

  int readable_pin_ = 0;
  // The sealed PIN of another user, which this user's key does not open: kept
  // while this user stores no PIN, so that the other user's stays usable.
  PinArea foreign_pin_{};
};
