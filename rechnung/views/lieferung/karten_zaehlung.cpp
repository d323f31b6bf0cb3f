// Counting ordered and delivered magnetic cards.
#include "views/lieferung/karten_zaehlung.h"

#include <algorithm>

#include "data/lieferung.h"
#include "data/rechnung.h"

// Tells card lines from other document lines by their name and adds up cards per customer number,
// once over the documents and once over the deliveries. Both maps lack customers without a record,
// so a reader has to take a missing key as 0.
bool IsKartenPosten(const std::string& name) {
  std::string lower = name;
  // Only A to Z are lowered, whatever the locale; other bytes, such as those of umlauts, stay as
  // they are.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  if (lower.find("magnetkarten") == std::string::npos) return false;
  for (const char* word : {"leser", "kodierung", "codierung"})
    if (lower.find(word) != std::string::npos) return false;
  return true;
}

std::int64_t KartenOf(const CRechnung& r) {
  std::int64_t sum = 0;
  for (const CRechnungPosten& p : r.Posten)
    if (p.Anzahl > 0 && IsKartenPosten(p.GetName())) sum += p.Anzahl;
  return sum;
}

std::map<std::int32_t, std::int64_t> BestellteKarten() {
  std::map<std::int32_t, std::int64_t> karten;
  CRechnung r;
  while (r.ReadNext(nullptr, 0)) karten[r.iKundennummer] += KartenOf(r);
  return karten;
}

std::map<std::int32_t, std::int64_t> GelieferteKarten() {
  std::map<std::int32_t, std::int64_t> karten;
  CLieferung l;
  while (l.ReadNext(nullptr, 0)) karten[l.Nummer] += l.Anzahl;
  return karten;
}

// The division cuts toward zero: 250 gives "2 Karten" and 99 gives "0 Karten".
std::string KartenText(std::int64_t hundertstel) { return std::to_string(hundertstel / 100) + " Karten"; }
