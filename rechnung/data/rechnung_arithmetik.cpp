// Invoice arithmetic: line totals, document totals, open amounts, conversions.
#include "data/rechnung_arithmetik.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/artikel.h"
#include "data/rechnung.h"
#include "data/rechnung_posten.h"
#include "data/settings_cache.h"

namespace {

// Turns document lines into cents and VAT class sums, and derives net, discount, VAT and gross
// total from them. ComputeTotals ties the steps together: LineCents prices a line, ClassSums
// collects the lines by class, GrossClass or NetClass splits a non-zero sum, and PortoMwst
// supplies the tax on postage. The open amounts start from the gross total it returns. A price
// mode or rate still at -1 is filled from the cached settings on the way and stays in the record,
// so a mere calculation can change the document.
constexpr std::int64_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax32 = std::numeric_limits<std::int32_t>::max();

bool Fits32(std::int64_t v) { return v >= kMin32 && v <= kMax32; }

// An amount in currency units to cents, halves away from zero. Values beyond the
// int32 range saturate instead of being undefined.
std::int32_t ToCents(double x) {
  // Adding half a cent before truncating does the rounding: 8.6207 becomes 862.57 and then 862.
  // Zero takes the second branch, where -0.5 truncates to 0.
  const double cents = x > 0 ? std::trunc((x + 0.005) * 100) : std::trunc((x - 0.005) * 100);
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(cents)) return 0;
  if (cents >= static_cast<double>(kMax32)) return static_cast<std::int32_t>(kMax32);
  if (cents <= static_cast<double>(kMin32)) return static_cast<std::int32_t>(kMin32);
  return static_cast<std::int32_t>(cents);
}

int ClassOf(std::int32_t mwst) { return mwst < 0 || mwst > 2 ? 2 : static_cast<int>(mwst); }

// Hundredths of a cent to cents; a half goes the way the unit price points. The
// division rounds down (up for a negative price) instead of toward zero, so a
// product of the other sign keeps its exact cents (-1 x 10.00 is -10.00).
std::int64_t LineCents(const CRechnungPosten& posten) {
  const std::int64_t p = static_cast<std::int64_t>(posten.Anzahl) * posten.Preis;
  if (posten.Preis >= 0) {
    // With -1.00 x 10.00, p is -100000 and q is -99950; rounding down gives -1000, where plain
    // integer division would give -999. A half goes up: p = 50 gives 1, p = -50 gives 0.
    const std::int64_t q = p + 50;
    return q >= 0 ? q / 100 : -((-q + 99) / 100);
  }
  const std::int64_t q = p - 50;
  return q <= 0 ? q / 100 : (q + 99) / 100;
}

// Line sums per VAT class up to the first empty slot; false when a line total
// or a sum leaves int32 (a line the others cancel is still printed on its own).
bool ClassSums(const CRechnung& r, std::int64_t (&sums)[3]) {
  // Adds to what the caller passes in, so sums must start at zero. Lines behind an empty slot are
  // not counted even if they are filled.
  for (const CRechnungPosten& p : r.Posten) {
    if (p.Typ == CRechnungPosten::kLeer) break;
    const std::int64_t cents = LineCents(p);
    if (!Fits32(cents)) return false;
    sums[ClassOf(p.Mwst)] += cents;
  }
  return Fits32(sums[0]) && Fits32(sums[1]) && Fits32(sums[2]);
}

struct ClassTotals {
  std::int64_t netto = 0;
  std::int64_t rabatt_netto = 0;
  std::int64_t rabatt_brutto = 0;
  std::int64_t mwst = 0;
};

ClassTotals GrossClass(std::int64_t g, std::int32_t rate, std::int32_t rabatt) {
  ClassTotals t;
  // The divisor is 100 plus the rate in percent: 11600 gross at 1600 is divided by 116 and gives
  // 10000 net.
  const double n = static_cast<double>(g) / (rate * 0.01 + 100) * 100 + (g >= 0 ? 0.5 : -0.5);
  t.netto = static_cast<std::int64_t>(std::trunc(n));
  t.rabatt_brutto = rabatt * g / 10000;
  t.rabatt_netto = rabatt * t.netto / 10000;
  // VAT is the remainder, not a product of its own, so discounted net plus VAT meets the
  // discounted gross to the cent. With 11600 gross, rate 1600 and discount 1000: (11600 - 1160) -
  // (10000 - 1000) = 1440.
  t.mwst = (g - t.rabatt_brutto) - (t.netto - t.rabatt_netto);
  return t;
}

ClassTotals NetClass(std::int64_t n, std::int32_t rate, std::int32_t rabatt) {
  ClassTotals t;
  t.netto = n;
  t.rabatt_netto = rabatt * n / 10000;
  const std::int64_t base = (n - t.rabatt_netto) * rate;
  // The discount comes off before the tax, and the 5000 rounds a half away from zero: 10000 net
  // less 1000 at rate 1600 gives 14400000, hence 1440.
  t.mwst = (n >= 0 ? base + 5000 : base - 5000) / 10000;
  return t;
}

std::int64_t PortoMwst(CRechnung& r, bool gross) {
  if (GetPortoMwst(0) == 0) return 0;
  const std::int32_t rate = GetMwstSatz(r, 2);
  // In gross mode the postage already contains its tax, so 690 at 1600 holds 690 - 595 = 95. In
  // net mode the tax comes on top and is cut to whole cents: 110.
  if (gross) return static_cast<std::int64_t>(r.Porto) - BruttoToNetto(r.Porto, rate);
  return static_cast<std::int64_t>(r.Porto) * rate / 10000;
}

std::int64_t EingabeMagnitude(std::int64_t v) { return v < 0 ? -v : v; }

}  // namespace

std::int32_t BruttoToNetto(std::int32_t gross, std::int32_t rate) {
  return ToCents((gross * 0.01) / (rate * 0.0001 + 1));
}

std::int32_t NettoToBrutto(std::int32_t net, std::int32_t rate) { return ToCents((rate * 0.0001 + 1) * (net * 0.01)); }

std::int64_t GetBetrag(const CRechnungPosten& posten) { return LineCents(posten); }

std::int32_t GetMwstSatz(CRechnung& rechnung, int mwst_class) {
  const int c = ClassOf(mwst_class);
  // Class 0 returns before the check for -1, so asking for it never fixes the document's rates.
  if (c == 0) return 0;
  if (rechnung.MwSt[0] == -1 || rechnung.MwSt[1] == -1) StampMwstSaetze(rechnung);
  return rechnung.MwSt[c - 1];
}

void StampMwstSaetze(CRechnung& rechnung) {
  // The two-integer overload reads the settings, not the document; its second argument 0 accepts
  // the cached value.
  rechnung.MwSt[0] = GetMwstSatz(1, 0);
  rechnung.MwSt[1] = GetMwstSatz(2, 0);
}

int ComputeTotals(CRechnung& rechnung, CRechnungSummen& summen) {
  summen = CRechnungSummen{};
  // The mode is fixed even if the document is refused further down, whereas the rates are fixed
  // only once the line sums have passed.
  if (rechnung.Bruttopreise == -1) rechnung.Bruttopreise = IsBruttopreise(0);
  const bool gross = rechnung.Bruttopreise != 0;
  std::int64_t sums[3] = {0, 0, 0};
  if (!ClassSums(rechnung, sums)) return 0;

  // Rates not yet fixed are fixed now, whichever classes the lines use.
  if (rechnung.MwSt[0] == -1 || rechnung.MwSt[1] == -1) StampMwstSaetze(rechnung);
  std::int64_t netto = 0, rabatt = 0, rabatt_brutto = 0, mwst[3] = {0, 0, 0};
  for (int c = 0; c < 3; ++c) {
    if (sums[c] == 0) continue;  // a class whose lines sum to 0 adds 0 to every total
    const std::int32_t rate = c == 0 ? 0 : rechnung.MwSt[c - 1];
    const ClassTotals t = gross ? GrossClass(sums[c], rate, rechnung.Rabatt) : NetClass(sums[c], rate, rechnung.Rabatt);
    netto += t.netto;
    rabatt += t.rabatt_netto;
    rabatt_brutto += t.rabatt_brutto;
    mwst[c] = c == 0 ? 0 : t.mwst;
  }
  const std::int64_t porto_mwst = PortoMwst(rechnung, gross);
  // Gross mode must not add the VAT again, since the line sums and the postage include it. Net
  // mode builds the total from its parts.
  const std::int64_t brutto = gross ? sums[0] + sums[1] + sums[2] - rabatt_brutto + rechnung.Porto
                                    : netto - rabatt + mwst[1] + mwst[2] + porto_mwst + rechnung.Porto;
  const std::int64_t mwst2 = mwst[2] + porto_mwst;
  // The figures are checked before the first one is stored, so a refusal leaves summen at the
  // zeros set on entry.
  if (!Fits32(netto) || !Fits32(rabatt) || !Fits32(mwst[1]) || !Fits32(mwst2) || !Fits32(brutto) ||
      !Fits32(porto_mwst))
    return 0;
  summen.netto = static_cast<std::int32_t>(netto);
  summen.rabatt = static_cast<std::int32_t>(rabatt);
  summen.mwst1 = static_cast<std::int32_t>(mwst[1]);
  summen.mwst2 = static_cast<std::int32_t>(mwst2);
  summen.brutto = static_cast<std::int32_t>(brutto);
  summen.porto_mwst = static_cast<std::int32_t>(porto_mwst);
  return 1;
}

std::int32_t GetGesamtbetrag(CRechnung& rechnung) {
  CRechnungSummen summen;
  ComputeTotals(rechnung, summen);
  return summen.brutto;
}

std::int32_t GetOffen(CRechnung& rechnung) {
  if (rechnung.Typ == CRechnung::kAngebot) return 0;
  const std::int64_t offen = static_cast<std::int64_t>(GetGesamtbetrag(rechnung)) - rechnung.Bezahlt;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(offen, 0, kMax32));
}

std::int32_t GetOffenGesamt(CRechnung& rechnung) {
  if (rechnung.Typ == CRechnung::kAngebot) return 0;
  // Fees join before the clamp, so an overpayment counts against them: 10000 + 500 - 10200 leaves
  // 300, though GetOffen gives 0.
  const std::int64_t offen =
      static_cast<std::int64_t>(GetGesamtbetrag(rechnung)) + rechnung.Mahngeb - rechnung.Bezahlt;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(offen, 0, kMax32));
}

// The article does not record which mode its prices are in, so this must run once per change of
// mode, after the cached setting has changed; a second run would convert again.
void ConvertPrices(CArtikel& artikel) {
  const std::int32_t rate = GetMwstSatz(artikel.Mwst, 0);
  const bool to_gross = IsBruttopreise(0) != 0;
  for (std::int32_t& preis : artikel.Preis) preis = to_gross ? NettoToBrutto(preis, rate) : BruttoToNetto(preis, rate);
}

std::int64_t EingabeBruttoToNetto(std::int64_t gross, std::int32_t rate) {
  // 1000 at rate 1600 gives 8620 tenths of a cent, then 862. Cutting to tenths first cannot shift
  // the rounding, as the tenths digit alone decides it.
  const std::int64_t tenths = EingabeMagnitude(gross) * 100000 / (static_cast<std::int64_t>(rate) + 10000);
  const std::int64_t net = (tenths + 5) / 10;
  return gross < 0 ? -net : net;
}

std::int64_t EingabeNettoToBrutto(std::int64_t net, std::int32_t rate) {
  const std::int64_t gross = ((static_cast<std::int64_t>(rate) + 10000) * EingabeMagnitude(net) + 5000) / 10000;
  return net < 0 ? -gross : gross;
}
