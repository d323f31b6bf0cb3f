// What a cache of a record file remembers of the file it was built from: the
// file's length and modification time, the writes of this process's store, and
// the changes that every running copy of this machine counts in the file's count
// file (zaehler; none where the store works without it, as on a network share).
// With the count, a write within one tick of the clock shows as well. The state
// is read while the store's guard is held, as number assignment does, so no other
// running copy appends between the check and a rebuild; a cache is trusted only
// while the state is unchanged, else built anew.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/file.h"

class CDatenDatei;

struct DateiStand {
  plat::FileStamp stamp;
  std::uint64_t writes = 0;
  std::optional<std::uint64_t> zaehler;
  bool operator==(const DateiStand&) const = default;
  // Whether exactly one write of this process's store lies between vorher and
  // this state: its own writes rose by one, and the count by one where kept.
  bool NurEigenerSchrittNach(const DateiStand& vorher) const;
};

// Holds the store's guard (and keeps its file open) while it lives. Without
// waiting, a guard that another copy holds is not waited for: the state is then
// unknown, as after a failed wait, but no time-out is shown.
class CDateiStandPruefung {
 public:
  enum class Warten { kJa, kNein };
  explicit CDateiStandPruefung(CDatenDatei& store, Warten warten = Warten::kJa);
  ~CDateiStandPruefung();
  CDateiStandPruefung(const CDateiStandPruefung&) = delete;
  CDateiStandPruefung& operator=(const CDateiStandPruefung&) = delete;

  // Whether a cache built at the kept state may be used: the guard is held and
  // the file is as it was then.
  bool Unveraendert(const std::optional<DateiStand>& kept) const { return now_ && kept && *now_ == *kept; }
  // The state to keep for a cache built under this guard just now; none (so the
  // next check builds again) when the file changed meanwhile, as a save by
  // another copy may, which takes no guard.
  std::optional<DateiStand> NachAufbau() const;
  // The state read when the guard was taken.
  const std::optional<DateiStand>& Vorher() const { return now_; }

 private:
  std::optional<DateiStand> Read() const;

  CDatenDatei& store_;
  bool held_ = false;
  std::optional<DateiStand> now_;
};
