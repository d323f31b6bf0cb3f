// Customer search by name, number and free text.
#include "views/adressen/kunden_suche.h"

#include <algorithm>

#include "core/int_text.h"
#include "data/adresse.h"
#include "data/rechnung.h"
#include "platform/codec.h"
#include "views/adressen/scan_stop.h"

namespace {

// Answers customer queries by reading through the address records and returning display texts with
// record numbers. The lists are sorted by a stable sort, so customers with equal texts stay in
// reading order. A scan that stops at a hit goes through EndScanEarly, or the next scan would not
// start afresh.
void SortByText(std::vector<KundenTreffer>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const KundenTreffer& a, const KundenTreffer& b) { return plat::CompareNoCase(a.text, b.text) < 0; });
}

std::string Eintrag(const CAdresse& a) { return a.GetName() + " (" + a.Kundennummer + ")"; }

// The customer of the first document carrying the number; empty when none loads.
std::vector<KundenTreffer> KundeDerRechnung(std::int32_t nummer) {
  CRechnung r;
  int found = 0;
  while (r.ReadNext(nullptr, 0)) {
    if (r.Extern != nummer) continue;
    found = 1;
    // iKundennummer is used after this call, so the closing read inside it has to leave the fields
    // of r untouched.
    EndScanEarly(r);
    break;
  }
  CAdresse kunde;
  if (!found || !kunde.LoadByNummer(r.iKundennummer)) return {};
  return {{Eintrag(kunde), kunde.Nummer}};
}

}  // namespace

std::vector<KundenTreffer> KundenNamen() {
  std::vector<KundenTreffer> list;
  CAdresse a;
  while (a.ReadNext(nullptr, 0)) list.push_back({a.GetName(), a.Nummer});
  SortByText(list);
  return list;
}

std::int32_t FindKundeByText(const std::string& text) {
  // Without this check an empty text would match the first customer with an empty number or name.
  if (text.empty()) return -1;
  CAdresse a;
  while (a.ReadNext(nullptr, 0)) {
    if (plat::EqualsNoCase(a.Kundennummer, text) || plat::EqualsNoCase(a.GetName(), text)) {
      EndScanEarly(a);
      return a.Nummer;
    }
  }
  return -1;
}

std::vector<KundenTreffer> FreieSuche(const std::string& term) {
  std::vector<KundenTreffer> list;
  CAdresse a;
  while (a.ReadNext(nullptr, 0))
    if (a.MatchFreeText(term)) list.push_back({Eintrag(a), a.Nummer});
  // The fallback yields at most one customer, so it needs no sorting.
  if (list.empty() && LeadingInt(term) > 0) return KundeDerRechnung(LeadingInt(term));
  SortByText(list);
  return list;
}
