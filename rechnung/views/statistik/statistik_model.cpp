// Buckets, bars and totals of the statistics view.
#include "views/statistik/statistik_model.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "data/artikel.h"
#include "data/kunden_zahlung.h"
#include "data/rechnung.h"
#include "data/rechnung_arithmetik.h"
#include "platform/codec.h"

namespace {

// Gross of a net line amount; beyond 32 bits with the same rounding in integers.
std::int64_t LineGross(std::int64_t net, std::int32_t rate) {
  // NettoToBrutto takes 32 bits, so a larger amount would be cut by the cast; only amounts that
  // fit go there.
  if (net >= std::numeric_limits<std::int32_t>::min() && net <= std::numeric_limits<std::int32_t>::max())
    return NettoToBrutto(static_cast<std::int32_t>(net), rate);
  const std::int64_t scaled = net * (10000 + rate);
  // Integer division cuts towards zero, so half the divisor is added with the sign of the amount
  // and halves round away from zero. A net of 3000000001 at rate 1900 gives 35700000011900, then
  // 3570000001.
  return (scaled + (scaled < 0 ? -5000 : 5000)) / 10000;
}

// Running total of one article while the documents are read; number and name are kept so the bar
// can be built after sorting.
struct ArtikelSumme {
  std::int32_t nummer = 0;
  std::string name;
  std::int64_t summe = 0;
};

}  // namespace

CStatistikModel::CStatistikModel() : periode_(CDatum::Today()) { periode_.ClampDay(1); }

bool CStatistikModel::SetMode(int mode) {
  if (mode == mode_) return false;
  mode_ = mode;
  // Mode and period decide which bucket a date falls into, so every change of either has to read
  // the data again.
  Refresh();
  return true;
}

void CStatistikModel::Step(int delta) {
  if (delta == 0) return;
  // Exactly one of the two is 1, so a step moves by one unit whatever the size of delta.
  const int months = mode_ == kMonat ? 1 : 0, years = mode_ == kJahr ? 1 : 0;
  if (delta > 0) periode_.Subtract(0, months, years);
  else periode_.AddMonthsDays(0, months, years);
  Refresh();
}

void CStatistikModel::Refresh() {
  FillRevenue();
  FillPayments();
}

std::string CStatistikModel::Title() const {
  char text[120];
  if (mode_ == kMonat)
    std::snprintf(text, sizeof text, "<b>Statistik für den Monat %s %04d", GetMonthName(periode_.GetMonth() - 1).c_str(),
                  periode_.GetYear());
  else std::snprintf(text, sizeof text, "<b>Statistik für das Jahr %04d", periode_.GetYear());
  return text;
}

std::string CStatistikModel::PrintTitle(int chart) const {
  static const char* const kNames[] = {"Rechnungsumsatz", "Zahlungseingänge", "Artikelumsatz"};
  std::string title = Title();
  const std::string from = "<b>Statistik";
  // "<b>Statistik für das Jahr 2024" becomes "Zahlungseingänge für das Jahr 2024" for chart 1. The
  // chart must be 0 to 2, as it indexes the names unchecked.
  if (title.compare(0, from.size(), from) == 0) title.replace(0, from.size(), kNames[chart]);
  return title;
}

int CStatistikModel::BarCount() const { return mode_ == kJahr ? 12 : periode_.DaysInThisMonth(); }

int CStatistikModel::Bucket(const CDatum& d) const {
  // Buckets count from 0: 15 March of the shown year is 2 in the year view and 14 in the month
  // view if March is shown.
  if (d.GetYear() != periode_.GetYear()) return -1;
  if (mode_ == kJahr) return d.GetMonth() - 1;
  return d.GetMonth() == periode_.GetMonth() ? d.GetDay() - 1 : -1;
}

std::string CStatistikModel::BarLabel(int bar) const {
  char text[64];
  if (mode_ == kJahr)
    std::snprintf(text, sizeof text, " %s %02d ", GetMonthName(bar).c_str(), periode_.GetYear() % 100);
  else
    std::snprintf(text, sizeof text, " %d. %s ", bar + 1,
                  plat::CutChars(GetMonthName(periode_.GetMonth() - 1), 3).c_str());
  return text;
}

void CStatistikModel::SetBuckets(int chart, const std::vector<std::int64_t>& buckets) {
  bars_[chart].clear();
  totals_[chart] = 0;
  // Callers pass 31 buckets, enough for the longest month; only the first BarCount() are read, 12
  // in the year view.
  for (int i = 0; i < BarCount(); ++i) {
    bars_[chart].push_back({BarLabel(i), buckets[static_cast<std::size_t>(i)], 0});
    totals_[chart] += buckets[static_cast<std::size_t>(i)];
  }
}

void CStatistikModel::FillRevenue() {
  std::vector<ArtikelSumme> artikel;
  CArtikel a;
  while (a.ReadNext(nullptr, 0)) artikel.push_back({a.Nummer, a.GetName(), 0});
  // This entry must stay last until the sort, as it catches lines whose article number matches
  // none of those read.
  artikel.push_back({0, "(Gelöschte Artikel)", 0});
  const std::size_t geloescht = artikel.size() - 1;
  std::vector<std::int64_t> buckets(31, 0);
  CRechnung r;
  while (r.ReadNext(nullptr, 0)) {
    const int bucket = Bucket(r.Date);
    // Quotations are no revenue and are left out of both the document and the article chart.
    if (r.Typ == CRechnung::kAngebot || bucket < 0) continue;
    buckets[static_cast<std::size_t>(bucket)] += r.GetGesamtbetrag();
    for (const CRechnungPosten& p : r.Posten) {
      if (p.Typ != CRechnungPosten::kArtikel) continue;
      std::size_t e = 0;
      while (e < geloescht && artikel[e].nummer != p.iArtikelnummer) ++e;
      const std::int64_t betrag = p.GetBetrag();
      // Lines of a document with gross prices already contain the tax; the others are raised by
      // the rate of their own tax key.
      artikel[e].summe += r.Bruttopreise ? betrag : LineGross(betrag, GetMwstSatz(r, p.Mwst));
    }
  }
  SetBuckets(kRechnungen, buckets);
  // Sorting invalidates geloescht, so it may run only after the last document; articles with equal
  // sums keep their reading order.
  std::stable_sort(artikel.begin(), artikel.end(),
                   [](const ArtikelSumme& x, const ArtikelSumme& y) { return x.summe > y.summe; });
  bars_[kArtikel].clear();
  totals_[kArtikel] = 0;
  for (const ArtikelSumme& s : artikel) {
    if (s.summe == 0) continue;
    // Added before the bar limit is checked, so the total also covers articles beyond the 500 bars
    // shown.
    totals_[kArtikel] += s.summe;
    if (bars_[kArtikel].size() < kMaxBars)
      bars_[kArtikel].push_back({" " + plat::CutChars(s.name, 20) + " ", s.summe, s.nummer});
  }
}

void CStatistikModel::FillPayments() {
  std::vector<std::int64_t> buckets(31, 0);
  CKundenZahlung z;
  while (z.ReadNext(nullptr, 0)) {
    const int bucket = Bucket(z.Date);
    // Payments outside the period have bucket -1 and must be skipped before the index is used.
    if (bucket >= 0) buckets[static_cast<std::size_t>(bucket)] += z.Betrag;
  }
  SetBuckets(kZahlungen, buckets);
}
