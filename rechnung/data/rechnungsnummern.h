// The numbers (Extern) of the documents in use that are not quotes, with their
// slots, so that checking a new document's number is a lookup instead of a scan
// of "rechnung.dat". Built by one scan of the documents' named parts; trusted
// only while the file is unchanged since (checked under the file's guard), else
// built anew.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "data/datei_stand.h"

class CRechnung;

class CRechnungsnummern {
 public:
  // Whether a document in use that is not a quote, outside slot `ausser` (-1:
  // none), carries the number. Without the guard or a complete scan it scans
  // the file as it is.
  bool Vergeben(std::int32_t nummer, int ausser);
  // After this process appended the document under the guard it holds since
  // the last check: the index takes it in when that append was the only change.
  void Angehaengt(const CRechnung& r);

 private:
  // (Extern, slot) of every document counted, sorted; false when the scan
  // ended early.
  bool Build();
  bool Contains(std::int32_t nummer, int ausser) const;

  std::vector<std::pair<std::int32_t, int>> nummern_;
  std::optional<DateiStand> stand_;
};

// The index of "rechnung.dat" that this process keeps.
CRechnungsnummern& GetRechnungsnummern();
