// Reading a record file's state under its guard.
#include "data/datei_stand.h"

#include "core/record_store.h"

// Holds the store's guard for the object's lifetime and reads the file state right after taking
// it, so that a cache can compare, rebuild and read again under one hold.
CDateiStandPruefung::CDateiStandPruefung(CDatenDatei& store, Warten warten) : store_(store) {
  held_ = (warten == Warten::kJa ? store_.HoldGuard() : store_.TryHoldGuard()) != 0;
  if (held_) now_ = Read();
}

CDateiStandPruefung::~CDateiStandPruefung() {
  if (held_) store_.ReleaseGuard();
}

bool DateiStand::NurEigenerSchrittNach(const DateiStand& vorher) const {
  // Writes going from 4 to 5 with the count going from 10 to 11 passes; a count of 12 means
  // another copy wrote too. A count that appeared or vanished proves nothing and fails.
  if (writes != vorher.writes + 1 || zaehler.has_value() != vorher.zaehler.has_value()) return false;
  return !zaehler || *zaehler == *vorher.zaehler + 1;
}

namespace {

std::optional<DateiStand> LeseDateiStand(CDatenDatei& store) {
  CDatenDatei::FileState state;
  if (!store.ReadState(&state)) return std::nullopt;
  DateiStand stand{state.stamp, state.writes, std::nullopt};
  if (state.counted) stand.zaehler = state.changes;
  return stand;
}

}  // namespace

std::optional<DateiStand> CDateiStandPruefung::Read() const {
  if (!held_) return std::nullopt;
  return LeseDateiStand(store_);
}

std::optional<DateiStand> CDateiStandPruefung::NachAufbau() const {
  const std::optional<DateiStand> after = Read();
  return now_ && after && *after == *now_ ? now_ : std::nullopt;
}
