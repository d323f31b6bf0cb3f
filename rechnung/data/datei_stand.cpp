// Reading a record file's state under its guard.
#include "data/datei_stand.h"

#include "core/record_store.h"

CDateiStandPruefung::CDateiStandPruefung(CDatenDatei& store, Warten warten) : store_(store) {
  held_ = (warten == Warten::kJa ? store_.HoldGuard() : store_.TryHoldGuard()) != 0;
  if (held_) now_ = Read();
}

CDateiStandPruefung::~CDateiStandPruefung() {
  if (held_) store_.ReleaseGuard();
}

std::optional<DateiStand> CDateiStandPruefung::Read() const {
  if (!held_) return std::nullopt;
  plat::File file;
  if (!file.TryOpen(store_.GetPath(), plat::File::Access::Read, plat::File::Create::No)) return std::nullopt;
  try {
    return DateiStand{file.Stamp(), store_.GetWriteCount()};
  } catch (const plat::FileException&) {
    return std::nullopt;
  }
}

std::optional<DateiStand> CDateiStandPruefung::NachAufbau() const {
  const std::optional<DateiStand> after = Read();
  return now_ && after && *after == *now_ ? now_ : std::nullopt;
}
