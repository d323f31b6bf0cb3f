// Stock booking of an edited document by per-article difference.
#include "editor/lager_buchung.h"

#include <algorithm>
#include <limits>

#include "data/artikel.h"
#include "data/lagerbuch.h"
#include "data/rechnung.h"

namespace {

// Books an edited document's stock as one net change per article. Quantities are summed in 64
// bits, the present ones are subtracted from those delivered before, and each difference other
// than zero changes the article and adds a log entry. Values are clamped to 32 bits when they are
// stored.
std::int32_t ClampToInt32(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

ArtikelMengen Mengen(const CRechnung& rechnung, bool geliefert) {
  ArtikelMengen m;
  for (const CRechnungPosten& p : rechnung.Posten) {
    if (p.Typ == CRechnungPosten::kArtikel) m[p.iArtikelnummer] += geliefert ? p.Geliefert : p.Anzahl;
  }
  return m;
}

void Buche(std::int32_t artikel_nummer, std::int64_t aenderung) {
  CArtikel a;
  if (!a.LoadByNummer(artikel_nummer)) return;
  a.Lager = ClampToInt32(a.Lager + aenderung);
  // The log entry is written only after the article was stored, so a failed save leaves no entry
  // behind.
  if (!a.Save()) return;
  CLagerbuchEintrag e;
  e.Nummer = a.Nummer;
  e.SetName(a.GetName());
  e.Typ = CLagerbuchEintrag::kBeleg;
  e.Anzahl = ClampToInt32(aenderung);
  e.Append();
}

}  // namespace

ArtikelMengen GelieferteMengen(const CRechnung& rechnung) { return Mengen(rechnung, true); }

void BucheLager(const ArtikelMengen& vorher, CRechnung& rechnung) {
  ArtikelMengen aenderung = vorher;
  // An article new to the document starts at 0 here. With 300 before and 500 now the change is
  // -200, so stock falls.
  for (const auto& [nummer, menge] : Mengen(rechnung, false)) aenderung[nummer] -= menge;
  for (const auto& [nummer, menge] : aenderung) {
    if (menge != 0) Buche(nummer, menge);
  }
  for (CRechnungPosten& p : rechnung.Posten) {
    if (p.Typ == CRechnungPosten::kArtikel) p.Geliefert = p.Anzahl;
  }
}
