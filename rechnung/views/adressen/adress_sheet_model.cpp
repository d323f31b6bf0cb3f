// The address sheet's checks, look-ups and the copy back on OK.
#include "views/adressen/adress_sheet_model.h"

#include <cctype>
#include <cstdio>

#include "core/int_text.h"
#include "data/tables.h"
#include "data/settings_rechnung.h"
#include "platform/codec.h"
#include "platform/msgbox_flags.h"
#include "views/adressen/adress_ports.h"
#include "views/adressen/adress_strings.h"
#include "views/adressen/scan_stop.h"

namespace {

// Edits an address on a copy: the model takes over the record's values, the checks and look-ups
// work on them, and Apply writes them back. The number check and the name warning read through the
// stored addresses and stop at the first hit. The bank search runs in two steps, Search filling
// the rows and Accept turning a row index into the choice.
bool BeginsWithDigit(const std::string& s) { return !s.empty() && std::isdigit(static_cast<unsigned char>(s[0])); }

// Values go in by position, one "%s" each; the loop ends when no mark is left, so surplus values
// are dropped.
std::string Fill(std::string text, const std::vector<std::string>& values) {
  for (const std::string& v : values) {
    const auto at = text.find("%s");
    if (at == std::string::npos) break;
    text.replace(at, 2, v);
  }
  return text;
}

}  // namespace

bool KundennummernGleich(const std::string& a, const std::string& b) {
  if (plat::EqualsNoCase(a, b)) return true;
  return BeginsWithDigit(a) && BeginsWithDigit(b) && LeadingInt64(a) == LeadingInt64(b);
}

std::string ReduceName(const std::string& name) {
  std::string out;
  for (char c : name)
    if (c != '-' && c != ',' && c != '.' && c != ' ') out += c;
  return plat::ToLower(out);
}

CAdressSheetModel::CAdressSheetModel(const CAdresse& adresse) : values(adresse) {
  // A record not in use keeps slot -1 and neu true, which is what lets NameLeft warn.
  if (adresse.Belegt == 1) {
    slot = adresse.Dnr;
    neu = false;
  }
  for (int g = 0; g < CAdresse::kGruppenCount; ++g) gruppen[static_cast<std::size_t>(g)] = adresse.IsInGruppe(g);
  last_blz = adresse.Konto.GetBlz();
}

bool CAdressSheetModel::CheckKundennummer() {
  if (cancelled) return true;
  CAdresse other;
  while (other.ReadNext(nullptr, 0)) {
    // The record being edited is skipped by its slot, otherwise its own unchanged number would
    // count as a duplicate.
    if (other.Dnr == slot || !KundennummernGleich(other.Kundennummer, values.Kundennummer)) continue;
    EndScanEarly(other);
    AdressMessage(AdressString(199), plat::kMbOk);
    return false;
  }
  return true;
}

void CAdressSheetModel::NameLeft(const std::string& text) {
  if (!neu || warned || plat::CharCount(text) <= 2) return;
  const std::string term = ReduceName(text);
  // Measured again after reducing: "A. B" has four characters but becomes "ab", too short to
  // compare.
  if (plat::CharCount(term) < 3) return;
  CAdresse other;
  while (other.ReadNext(nullptr, 0)) {
    if (ReduceName(other.GetName()) != term && ReduceName(other.Name2) != term) continue;
    EndScanEarly(other);
    warned = true;
    const std::string name = other.GetName() + (other.Name2.empty() ? "" : "<br>" + other.Name2);
    AdressMessage(Fill(AdressString(264), {other.Kundennummer, name, other.Strasse, other.Stadt}), plat::kMbOk);
    return;
  }
}

bool CAdressSheetModel::BankCodeLeft() {
  const std::string blz = values.Konto.Blz;
  if (plat::CharCount(blz) != 8) return false;
  // A bank name typed by hand survives as long as the code stays the same; an emptied name is
  // looked up again.
  if (!values.Konto.Bank.empty() && blz == last_blz) return false;
  last_blz = blz;
  CBankBlz bank;
  if (!g_BankBlzDatei.FindByNummer(LeadingInt(blz), &bank)) return false;
  values.Konto.Bank = plat::CutChars(bank.Bank, 27);
  return true;
}

void CAdressSheetModel::Apply(CAdresse& a) const {
  const auto cut = [](const std::string& s, std::size_t n) { return plat::CutChars(s, n); };
  a.Kundennummer = cut(values.Kundennummer, 19);
  a.Anrede = values.Anrede;
  a.Anrede2 = values.Anrede2;
  a.SetName(values.GetName());
  a.Name2 = cut(values.Name2, 39);
  a.Strasse = cut(values.Strasse, 39);
  a.Stadt = cut(values.Stadt, 39);
  a.Land = values.Land;
  for (int i = 0; i < CAdresse::kKontaktCount; ++i) a.kontakt[i] = cut(values.kontakt[i], 39);
  for (int i = 0; i < CAdresse::kZusatzCount; ++i) a.zusatz[i] = cut(values.zusatz[i], 39);
  a.Konto.SetBlz(values.Konto.Blz);
  a.Konto.SetKto(values.Konto.Kto);
  a.Konto.Bank = cut(values.Konto.Bank, 27);
  a.Konto.Inhaber = cut(values.Konto.Inhaber, 29);
  a.Memo = cut(values.Memo, 399);
  // Without a visit to the groups page the address keeps the groups it has.
  if (gruppen_opened)
    for (int g = 0; g < CAdresse::kGruppenCount; ++g) a.gruppen[g] = gruppen[static_cast<std::size_t>(g)] ? 1 : 0;
  // CAdressViewModel::NewCustomer looks for its next free number from this value plus 1, so "0012"
  // makes it start at 13.
  CRechnungSettings().Set(settings::kKnr, LeadingInt(a.Kundennummer));
}

bool CBankSuche::Search(const std::string& name, const std::string& ort) {
  const std::string n = plat::ToLower(name);
  const std::string o = plat::ToLower(ort);
  if (n.empty() && o.empty()) {
    AdressMessage(AdressString(141), plat::kMbOk);
    return false;
  }
  std::vector<BankTreffer> rows;
  CBankBlz bank;
  while (g_BankBlzDatei.ScanNext(bank, nullptr, 0)) {
    // An empty term is found in any text, so a search by name or place alone works.
    if (plat::ToLower(bank.Bank).find(n) == std::string::npos || plat::ToLower(bank.Ort).find(o) == std::string::npos)
      continue;
    char code[16];
    std::snprintf(code, sizeof code, "%08d", bank.Nummer);
    rows.push_back({code, bank.Bank});
  }
  if (rows.empty()) {
    AdressMessage(AdressString(142), plat::kMbOk);
    return false;
  }
  // Replaced only on success; after message 141 or 142 the earlier rows and state remain.
  rows_ = std::move(rows);
  result_ = true;
  return true;
}

bool CBankSuche::Accept(int row, BankTreffer& choice) const {
  if (row < 0 || row >= static_cast<int>(rows_.size())) {
    AdressMessage(AdressString(143), plat::kMbOk);
    return false;
  }
  choice = {rows_[static_cast<std::size_t>(row)].blz, plat::CutChars(rows_[static_cast<std::size_t>(row)].name, 27)};
  return true;
}
