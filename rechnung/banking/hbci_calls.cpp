// Filling the library's blocks from the banking records, calling the exports and
// reading back what they return. Texts cross in Windows-1252, cut to the width
// of their field with room for the terminating zero; blocks carrying the PIN or
// the TAN are wiped after the call.
#include "banking/hbci_calls.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "banking/hbci_library.h"
#include "core/data_path.h"
#include "platform/codec.h"
#include "platform/file.h"
#include "platform/secure_wipe.h"

namespace {

template <std::size_t N>
void Put(char (&field)[N], std::string_view utf8, std::size_t max) {
  static_assert(N > 1);
  std::string bytes = plat::ToCp1252Cut(utf8, max < N ? max : N - 1);
  std::memcpy(field, bytes.data(), bytes.size());
  field[bytes.size()] = '\0';
  plat::SecureWipe(bytes);
}

template <std::size_t N>
std::string Get(const char (&field)[N]) {
  return plat::FromCp1252(std::string_view(field, strnlen(field, N)));
}

// The account block; the holder only for the collective debit.
HbciKontoInfo KontoBlock(const CHbciKonto& k, bool with_holder) {
  HbciKontoInfo b;
  std::memset(&b, 0, sizeof b);
  Put(b.szBlz, k.Blz, 8);
  Put(b.szKontonummer, k.Kontonummer, 10);
  Put(b.szPin, k.Pin, 5);
  Put(b.szKundenId, k.KundenId, 29);
  Put(b.szBenutzerkennung, k.Benutzerkennung, 29);
  Put(b.szUrl, k.Url, 498);
  if (with_holder) Put(b.szInhaber, k.Inhaber, 27);
  return b;
}

int CallKonto(HbciKontoFunction* fn, const CHbciKonto& konto) {
  if (!fn) return 0;
  HbciKontoInfo block = KontoBlock(konto, false);
  const int result = fn(&block);
  plat::SecureWipe(&block, sizeof block);
  return result;
}

HbciPosten Posten(CHbciLastschrift& d) {
  HbciPosten p;
  std::memset(&p, 0, sizeof p);
  p.nBetrag = d.Betrag;
  Put(p.szBlz, d.Zahler.Blz, 8);
  Put(p.szKontonummer, d.Zahler.Kontonummer, 10);
  Put(p.szName, d.Zahler.Inhaber, 27);
  Put(p.szVerwendung1, d.Verwendung1, 27);
  Put(p.szVerwendung2, d.Verwendung2, 27);
  return p;
}

// A debit's key other than "04" and "05" becomes "05". The batch takes "04" only
// while it has no key yet, "05" always; without any key it carries "05".
std::string BatchKey(CHbciLastschrift* debits, int count) {
  std::string key;
  for (int i = 0; i < count; ++i) {
    CHbciLastschrift& d = debits[i];
    if (d.Textschluessel != "04" && d.Textschluessel != "05") d.Textschluessel = "05";
    if (d.Textschluessel == "05" || key.empty()) key = d.Textschluessel;
  }
  return key.empty() ? "05" : key;
}

}  // namespace

void DeleteProtocolFile() {
  plat::RemoveFile(GetRunFilePath("protokoll.txt"));  // a missing file is fine
}

int IsAccountSynchronized(const CHbciKonto& konto) {
  return CallKonto(BankingExports().HbciIsKontoSynchronized, konto);
}

int SynchronizeAccount(const CHbciKonto& konto) { return CallKonto(BankingExports().HbciSynchronizeKonto, konto); }

int SendBatchDebit(const CHbciKonto& konto, CHbciLastschrift* debits, int count, const std::string& tan) {
  HbciSammelFunction* fn = BankingExports().HbciSammelLastschrift;
  if (!fn || !debits || count <= 0 || plat::CharCount(tan) != 6) return 0;
  HbciKontoInfo account = KontoBlock(konto, true);
  std::vector<HbciPosten> items;
  items.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) items.push_back(Posten(debits[i]));
  HbciSammelAuftrag batch;
  std::memset(&batch, 0, sizeof batch);
  HbciPosten* first = items.data();
  std::memcpy(&batch.pPosten, &first, sizeof first);
  batch.nAnzahl = count;
  Put(batch.szTan, tan, 6);
  Put(batch.szTextschluessel, BatchKey(debits, count), 4);

  const int result = fn(&account, &batch);
  for (int i = 0; i < count; ++i)
    debits[i].Status = batch.nStatus == 2 ? 2 : items[static_cast<std::size_t>(i)].nStatus;
  plat::SecureWipe(&account, sizeof account);
  plat::SecureWipe(&batch, sizeof batch);
  return result;
}

int LookUpBank(const std::string& blz, CHbciBank& bank) {
  HbciGetUrlFunction* fn = BankingExports().HbciGetUrl;
  if (!fn || plat::CharCount(blz) != 8) return 0;
  HbciBankInfo info;
  std::memset(&info, 0, sizeof info);
  const std::string code = plat::ToCp1252(blz);
  if (!fn(code.c_str(), &info)) return 0;
  bank.Blz = blz;
  bank.Url = Get(info.szUrl);
  bank.Name = Get(info.szBankname);
  bank.Version = info.nHbciVersion;
  return 1;
}

std::string GetLastBankError() {
  GlobalGetLastErrorFunction* fn = BankingExports().GlobalGetLastError;
  if (!fn) return {};
  char buffer[2048] = {};
  fn(buffer);
  buffer[sizeof buffer - 1] = '\0';
  return Get(buffer);
}
