// Reading a record file's state under its guard.
#include "core/record_file_check.h"

// Holds the store's guard for the object's lifetime and reads the file state under it; without the
// guard there is no state. AfterBuild reads again and returns the first state only if the later
// one still holds it.
CRecordFileCheck::CRecordFileCheck(CDatenDatei& store) : store_(store) {
  held_ = store_.HoldGuard() != 0;
  now_ = Read();
}

CRecordFileCheck::~CRecordFileCheck() {
  if (held_) store_.ReleaseGuard();
}

std::optional<CDatenDatei::FileState> CRecordFileCheck::Read() const {
  CDatenDatei::FileState state;
  if (!held_ || !store_.ReadState(&state)) return std::nullopt;
  return state;
}

std::optional<CDatenDatei::FileState> CRecordFileCheck::AfterBuild() const {
  if (!Proves()) return std::nullopt;
  const std::optional<CDatenDatei::FileState> after = Read();
  return after && after->Holds(*now_) ? now_ : std::nullopt;
}
