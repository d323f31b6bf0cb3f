// The check of a cache of a record file against the file's state, under the
// store's guard: while the check lives no other running copy appends, so that a
// cache found current stays so for its answer, and one built under it sees no
// append half done. A save by another copy takes no guard; it shows in the
// state, which a cache built meanwhile therefore keeps only when it did not
// change during the build.
#pragma once

#include <optional>

#include "core/record_store.h"

class CRecordFileCheck {
 public:
  // Holds the guard (and keeps the file open) while it lives.
  explicit CRecordFileCheck(CDatenDatei& store);
  ~CRecordFileCheck();
  CRecordFileCheck(const CRecordFileCheck&) = delete;
  CRecordFileCheck& operator=(const CRecordFileCheck&) = delete;

  // The state read when the guard was taken; none when the guard or the state
  // could not be had.
  const std::optional<CDatenDatei::FileState>& Now() const { return now_; }
  // Whether the state proves anything (see CDatenDatei::FileState::Proves).
  bool Proves() const { return now_ && now_->Proves(); }
  // Whether a cache kept at `kept` holds the file as it is.
  bool Holds(const std::optional<CDatenDatei::FileState>& kept) const { return now_ && kept && now_->Holds(*kept); }
  // The state to keep for a cache built under this guard just now: the state
  // read at the start when it proves itself and is still the file's; none else
  // (a file changed within the last seconds among them), so that the next check
  // builds again.
  std::optional<CDatenDatei::FileState> AfterBuild() const;

 private:
  std::optional<CDatenDatei::FileState> Read() const;

  CDatenDatei& store_;
  bool held_ = false;
  std::optional<CDatenDatei::FileState> now_;
};
