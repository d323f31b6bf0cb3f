// Bank parameter records of the synchronised accounts.
#include "hbci/fin_param.h"

#include "core/record_stream.h"
#include "platform/codec.h"

// Stores and finds the parameter records through one global store. The order of the exchange calls
// in Serialize is the file format, so moving one makes existing files unreadable. Account numbers
// are kept without leading zeros, and the search relies on that.
CFinParamDatei g_FinParamDatei;

namespace {

constexpr int kReservedBytes = 434;

std::string StripLeadingZeros(const std::string& text) {
  std::size_t first = text.find_first_not_of('0');
  // Empty text and text of zeros alone end here as empty; substr would throw on npos.
  return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

std::string KeepDigits(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if (c >= '0' && c <= '9') digits += c;
  }
  // Zeros are stripped after the filter, so "00-0123 4" gives "1234".
  return StripLeadingZeros(digits);
}

void CFinParamRecord::Init() {
  CNamedRecord::Init();
  bankleitzahl.clear();
  kunden_id.clear();
  kontonummer.clear();
  reserved1 = 1;
  kundensystem_id.clear();
  for (int& f : reserved_flags) f = 0;
  max_sammel_lastschrift = 0;
  max_sammel_ueberweisung = 0;
  verwendungszeilen = 2;
  saldo_version4 = sammel_lastschrift_version4 = umsatz_version4 = ueberweisung_version4 = 0;
  reserved2 = 0;
  letzte_nutzung = CDatum::Today();
  benutzerkennung.clear();
  sicherheitsfunktion = 999;
}

void CFinParamRecord::Serialize(CRecordStream& stream) {
  CNamedRecord::Serialize(stream);
  stream.ExchangeText(bankleitzahl, 10);
  stream.ExchangeText(benutzerkennung, 31);
  stream.ExchangeInt(reserved1);
  stream.ExchangeText(kundensystem_id, 31);
  stream.ExchangeText(kontonummer, 12);
  stream.ExchangeBits(reserved_flags, 6);
  stream.ExchangeInt(reserved2);
  stream.ExchangeDate(letzte_nutzung);
  stream.ExchangeInt(max_sammel_lastschrift);
  stream.ExchangeInt(max_sammel_ueberweisung);
  stream.ExchangeInt(verwendungszeilen);
  stream.ExchangeText(kunden_id, 31);
  // The four flags share one bit field, so they pass through an array and are copied back, which
  // is how loaded values reach the members.
  int versions[4] = {saldo_version4, sammel_lastschrift_version4, umsatz_version4, ueberweisung_version4};
  stream.ExchangeBits(versions, 4);
  saldo_version4 = versions[0];
  sammel_lastschrift_version4 = versions[1];
  umsatz_version4 = versions[2];
  ueberweisung_version4 = versions[3];
  stream.ExchangeInt(sicherheitsfunktion);
  // The reserved bytes have no member: what a load brings is dropped with this array.
  unsigned char reserved[kReservedBytes] = {};
  stream.ExchangeBytes(reserved, kReservedBytes);
}

CDatenDatei* CFinParamRecord::GetStore() const { return &g_FinParamDatei; }

bool CFinParamRecord::Find(const std::string& bank_code, const std::string& user_id, const std::string& account) {
  // Only the wanted number is stripped: "0012345" finds a record stored as "12345".
  const std::string wanted = StripLeadingZeros(account);
  CFinParamRecord candidate;
  int last = -1;
  while (candidate.ReadNext(nullptr, 0)) {
    if (candidate.bankleitzahl == bank_code && plat::EqualsNoCase(candidate.benutzerkennung, user_id) &&
        plat::EqualsNoCase(candidate.kontonummer, wanted)) {
      // Only the number is remembered, so a later match replaces an earlier one and a search
      // without a match leaves this record unchanged.
      last = candidate.Dnr;
    }
  }
  return last >= 0 && Load(last) && Belegt == 1;
}

// Eleven characters are the most that the 12-byte stored field takes by the limits in the header.
void CFinParamRecord::SetKontonummer(const std::string& text) { kontonummer = KeepDigits(text).substr(0, 11); }

int SaveOrAppend(CNumberedRecord& record) { return record.Belegt == 1 ? record.Save() : record.Append(); }

CFinParamDatei::CFinParamDatei() {
  SetControlSize(CFinParamRecord::kStoredSize);
  CFinParamRecord prototype;
  Setup(prototype, CFinParamRecord::kMemorySize, "finparam.dat", 1, 1);
}
