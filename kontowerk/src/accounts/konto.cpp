// CKonto: fields, stored layout with the sealed PIN, layout migration and the
// PIN rules.
#include "accounts/konto.h"

#include "accounts/account_tables.h"
#include "accounts/pin_prompt.h"
#include "accounts/pin_seal.h"
#include "accounts/reserved_bytes.h"
#include "core/record_stream.h"
#include "hbci/hbci_konto.h"
#include "hbci/variable.h"
#include "platform/codec.h"

namespace {

constexpr int kReservedTail = 958 - kPinAreaBytes;
constexpr std::size_t kUsablePinLength = 5;

// Older records kept the PIN one character further right: characters 2 to 6
// become 1 to 5, followed by a zero.
void ShiftPinLeft(PinBytes& bytes) {
  for (std::size_t i = 0; i + 1 < 6; ++i) bytes[i] = bytes[i + 1];
  bytes[5] = 0;
}

}  // namespace

CKonto::~CKonto() { WipePin(); }

CDatenDatei* CKonto::GetStore() const { return &g_KontenDatei; }

void CKonto::Init() {
  CNamedRecord::Init();
  Blz.clear();
  Kontonummer.clear();
  Inhaber.clear();
  Bank.clear();
  Benutzerkennung.clear();
  Url.clear();
  WipePin();
  Saldo = 0;
  SaldoDatum = CDatum();
  const CDatum today = CDatum::Today();
  AuszuegeAb = CDatum(1, today.GetMonth(), today.GetYear());
  Online = 1;
  KundenIdUmgestellt = 1;
  PinUmgestellt = 1;
  KundenId.clear();
  readable_pin_ = 0;
}

void CKonto::WipePin() {
  WipeString(Pin);
  WipeString(SitzungsPin);
  foreign_pin_.fill(0);
}

void CKonto::Serialize(CRecordStream& stream) {
  CNamedRecord::Serialize(stream);
  stream.ExchangeText(Blz, 9);
  stream.ExchangeText(Kontonummer, 11);
  stream.ExchangeText(Inhaber, 28);
  stream.ExchangeText(Bank, 40);
  stream.ExchangeText(Benutzerkennung, 31);
  stream.ExchangeText(Url, 499);
  PinBytes field{};
  stream.ExchangeBytes(field.data(), static_cast<int>(field.size()));
  ExchangeReserved(stream, 8);
  stream.ExchangeInt(Saldo);
  stream.ExchangeDate(SaldoDatum);
  ExchangeReserved(stream, 8);
  stream.ExchangeDate(AuszuegeAb);
  stream.ExchangeFlags3(Online, KundenIdUmgestellt, PinUmgestellt);
  stream.ExchangeText(KundenId, 31);
  PinArea area{};
  ExchangePin(stream, field, area);
  ExchangeReserved(stream, kReservedTail);
  Migrate(stream.IsStoring());
  WipeMemory(field.data(), field.size());
  WipeMemory(area.data(), area.size());
}

// Writing seals the PIN into the area. Reading takes a readable PIN of the field
// when there is one (and asks for the record to be rewritten sealed), else the
// PIN of the area; an area that does not open means no stored PIN. Such an area
// (another user's sealed PIN) is written back as it was while no PIN replaces it.
void CKonto::ExchangePin(CRecordStream& stream, PinBytes& field, PinArea& area) {
  if (stream.IsStoring()) {
    PinBytes plain = PinToBytes(Pin);
    if (HasPinBytes(plain)) SealPin(plain, Blz, Kontonummer, area);
    else area = foreign_pin_;
    WipeMemory(plain.data(), plain.size());
    readable_pin_ = 0;
    stream.ExchangeBytes(area.data(), kPinAreaBytes);
    return;
  }
  stream.ExchangeBytes(area.data(), kPinAreaBytes);
  readable_pin_ = HasPinBytes(field) ? 1 : 0;
  PinBytes bytes = readable_pin_ ? field : OpenPin(area, Blz, Kontonummer);
  if (readable_pin_ || HasPinBytes(bytes)) foreign_pin_.fill(0);
  else foreign_pin_ = area;
  if (!PinUmgestellt) ShiftPinLeft(bytes);
  WipeString(Pin);
  Pin = PinFromBytes(bytes);
  WipeMemory(bytes.data(), bytes.size());
}

// Brings records of earlier versions into the current layout; reading already
// moved their PIN bytes.
void CKonto::Migrate(bool storing) {
  if (!KundenIdUmgestellt) {
    if (KundenId.empty()) KundenId = Benutzerkennung;
    KundenIdUmgestellt = 1;
  }
  if (!PinUmgestellt) {
    if (storing) {
      PinBytes bytes = PinToBytes(Pin);
      ShiftPinLeft(bytes);
      WipeString(Pin);
      Pin = PinFromBytes(bytes);
      WipeMemory(bytes.data(), bytes.size());
    }
    PinUmgestellt = 1;
  }
}

int CKonto::FillHbciKonto(CHbciKonto& out) const {
  out.bankleitzahl = Blz;
  out.kontonummer = Kontonummer;
  out.kunden_id = KundenId;
  out.benutzerkennung = Benutzerkennung;
  WipeString(out.pin);
  out.pin = Pin;
  out.server = Url;
  out.inhaber = Inhaber;
  return 1;
}

std::string CKonto::GetUsablePin() const {
  if (plat::CharCount(Pin) >= kUsablePinLength) return Pin;
  if (plat::CharCount(SitzungsPin) >= kUsablePinLength) return SitzungsPin;
  return {};
}

int CKonto::AskPin() {
  IPinPrompt* prompt = GetPinPrompt();
  if (!prompt) return 0;
  std::string entered;
  const int ok = prompt->AskPin(Name, Bank, Blz, Kontonummer, entered);
  if (ok) {
    WipeString(SitzungsPin);
    SitzungsPin.assign(entered);
  }
  WipeString(entered);
  return ok ? 1 : 0;
}
