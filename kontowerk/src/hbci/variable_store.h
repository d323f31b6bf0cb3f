// The named values of one dialog: a fixed table of 100 variables, looked up by name
// without regard to case, and one spare that stands for "not there".
#pragma once

#include <array>
#include <string_view>

#include "hbci/variable.h"

class CHbciVariableStore {
 public:
  static constexpr int kSize = 100;

  CHbciVariableStore() { Reset(); }

  // Frees every variable (values wiped) and marks the spare as unset.
  void Reset();
  // The variable of that name, created in the first free slot when missing; the
  // spare for an empty name or a full store.
  CHbciVariable& Get(std::string_view name);
  // The variable of that name, or the spare (unset) when there is none.
  CHbciVariable& Find(std::string_view name);
  // Variable 0..99 by position; the spare (unset) for any other index.
  CHbciVariable& GetAt(int index);

 private:
  CHbciVariable& Spare();

  std::array<CHbciVariable, kSize> vars_;
  CHbciVariable spare_;
};
