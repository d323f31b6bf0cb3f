// Searches over customers: the next free customer number and the free-text test.
#include "data/adresse.h"

#include <algorithm>
#include <limits>
#include <new>
#include <vector>

#include "core/int_text.h"
#include "platform/codec.h"

// Answers two questions about customers: which number is free, by reading the table through a
// separate record so that this one stays unchanged, and whether this record contains a term.
std::int32_t CAdresse::NextFreeKundennummer(std::int32_t start) {
  const int count = GetCount();
  std::vector<std::int32_t> taken;
  try {
    taken.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  } catch (const std::bad_alloc&) {
    return 0;
  }
  CAdresse work;
  while (work.ReadNext(nullptr, 0)) {
    // Staying within the reserved count keeps push_back from allocating outside the try block.
    if (static_cast<int>(taken.size()) < count) taken.push_back(LeadingInt(work.Kundennummer));
  }
  std::sort(taken.begin(), taken.end());
  std::int64_t a = start;
  for (std::int32_t v : taken) {
    // Sorted order lets one pass do, duplicates included: start 100 with 99, 100, 100, 102 taken
    // gives 101. The 64-bit counter can step past the largest number, which then returns 0.
    if (v == a) ++a;
  }
  return a > std::numeric_limits<std::int32_t>::max() ? 0 : static_cast<std::int32_t>(a);
}

bool CAdresse::MatchFreeText(const std::string& term) const {
  if (term.empty()) return true;
  const std::string t = plat::ToLower(term);
  auto has = [&t](const std::string& field) { return plat::ToLower(field).find(t) != std::string::npos; };
  if (has(Kundennummer) || has(Name) || has(Name2) || has(Strasse) || has(Stadt) || has(Konto.GetBank()) ||
      has(Konto.GetBlz()) || has(Konto.GetKto()) || has(Konto.GetInhaber()) || has(Memo))
    return true;
  return std::any_of(std::begin(kontakt), std::end(kontakt), has) ||
         std::any_of(std::begin(zusatz), std::end(zusatz), has);
}
