// The side file of the document index beside "rechnung.dat" ("rechnung.dat.idx",
// a side file of core/side_file.h): the index as it was for one state of the
// record file, so that a new program, or another running copy, need not scan the
// record file. Three sections: the documents in use in slot order; the numbers
// of those that are not quotes in order, so that a number is looked up without
// reading the documents, and one customer's documents are found without the
// numbers; and what number assignment knows of every slot, so that a new
// program's first new document takes its numbers without a read of the record
// file.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/datum.h"
#include "core/record_store.h"

// One document of the index: where it lies and what the look-ups ask of it.
struct CBelegEintrag {
  int slot = 0;
  std::int32_t kunde = 0;
  CDatum date;
  int typ = 0;  // CRechnung::Typ
  std::int32_t ext = 0;
};

// The entries of the index in slot order, and (Extern, slot) of the documents
// that are not quotes, sorted.
using CBelegEintraege = std::vector<CBelegEintrag>;
using CBelegNummern = std::vector<std::pair<std::int32_t, int>>;
// Belegt, Nummer and Extern of every slot of the record file.
using CBelegPlaetze = std::vector<CDatenDatei::SlotNumbers>;

// The whole index as the side file holds it.
struct CBelegIndexInhalt {
  CBelegEintraege eintraege;
  CBelegNummern nummern;
  CBelegPlaetze plaetze;
};

class CBelegIndexDatei {
 public:
  using State = CDatenDatei::FileState;

  // Writes the whole index for the state; false when it could not be written
  // (the index works without).
  static bool Schreiben(const CBelegEintraege& eintraege, const CBelegNummern& nummern, const CBelegPlaetze& plaetze,
                        const State& stand);
  // The whole index, when the file was written for the state; none else.
  static std::optional<CBelegIndexInhalt> Laden(const State& stand);
  // Whether a document in use that is not a quote, outside slot ausser, carries
  // the number; none when the file was not written for the state.
  static std::optional<bool> NummerVergeben(const State& stand, std::int32_t nummer, int ausser);
  // The slots of the customer's documents in use, rising; none when the file was
  // not written for the state.
  static std::optional<std::vector<int>> KundenSlots(const State& stand, std::int32_t kunde);
};
