// The statement view's model.
#include "dialogs/umsatz_model.h"

#include <algorithm>
#include <cstdio>

#include "accounts/umsatz.h"
#include "accounts/umsatz_filter.h"
#include "core/money.h"
#include "platform/codec.h"
#include "res/kontowerk_module.h"

namespace {

// Builds the texts and rows of the statement view. Fill scans the store with a filter made from
// the account and period, collects the lines, sorts them by date and frames them with balance and
// separator rows, so n lines give n + 4 rows.
std::string Formatted(int string_id, const std::string& value) {
  const std::string format = KontowerkString(string_id);
  const std::size_t at = format.find("%s");
  if (at == std::string::npos) return format;
  // Replaces only the first placeholder by hand, so a percent sign in the value stays plain text.
  return format.substr(0, at) + value + format.substr(at + 2);
}

std::string RowText(const std::string& purpose) {
  std::string text = plat::CutChars(purpose, 81);
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

}  // namespace

std::string CUmsatzModel::Header() const {
  return "<strong>" + Name + " " + Kontonummer + "</strong>  Blz: " + Blz + "<br>Umsätze von <strong>" +
         Von.Format() + "</strong> bis <strong>" + Bis.Format() + "</strong>";
}

std::string CUmsatzModel::PrintTitle() const {
  return Name + " " + Kontonummer + " " + Von.Format() + "-" + Bis.Format();
}

void CUmsatzModel::Fill() {
  rows.clear();
  anfangssaldo = endsaldo = 0;
  CUmsatzFilter filter;
  filter.Von = Von;
  filter.Bis = Bis;
  filter.Kontonummer = Kontonummer;
  filter.Blz = Blz;
  struct Dated {
    CDatum date;
    UmsatzRow row;
  };
  std::vector<Dated> lines;
  CUmsatz line;
  // Runs until FindNext returns 0, which ends the scan.
  while (line.FindNext(filter)) {
    if (line.Typ == CUmsatz::kBalance) continue;
    // The balance before the first line read: Saldo 1500 and Betrag 200 give 1300. Both balances
    // follow file order, as the sort comes later.
    if (lines.empty()) anfangssaldo = line.Saldo - line.Betrag;
    endsaldo = line.Saldo;
    lines.push_back({line.Datum, {line.Datum.Format(), RowText(line.Verwendungszweck), FormatCents(line.Betrag), line.Dnr}});
  }
  // Stable, so lines of the same day keep their file order.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const Dated& a, const Dated& b) { return a.date.IsBefore(b.date) != 0; });
  // With no lines found, both balance rows show the zero set above.
  rows.push_back({Formatted(145, FormatCents(anfangssaldo)), "", "", -1});
  rows.push_back({"<line>", "", "", -1});
  for (Dated& d : lines) rows.push_back(std::move(d.row));
  rows.push_back({"<line>", "", "", -1});
  rows.push_back({Formatted(146, FormatCents(endsaldo)), "", "", -1});
}
