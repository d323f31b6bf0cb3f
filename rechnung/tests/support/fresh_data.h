// The common start of the business tests: today fixed at 15.12.2026 and the
// named business files gone, so each test begins with empty tables.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <system_error>

#include "core/record_store.h"
#include "platform/clock.h"

namespace testenv {

// Fixes today at 15.12.2026 (midnight); undo with plat::SetFixedTime(nullptr).
inline void FixToday() {
  plat::LocalTime t;
  t.year = 2026;
  t.month = 12;
  t.day = 15;
  plat::SetFixedTime(&t);
}

// Closes each table and removes its file.
template <class Tables>
void RemoveTables(const Tables& tables) {
  for (CDatenDatei* table : tables) {
    table->Reset();
    std::error_code ec;
    std::filesystem::remove(table->GetPath(), ec);
  }
}

// Fixed today and the tables removed.
template <class Tables>
void StartFresh(const Tables& tables) {
  FixToday();
  RemoveTables(tables);
}
inline void StartFresh(std::initializer_list<CDatenDatei*> tables) { StartFresh<std::initializer_list<CDatenDatei*>>(tables); }

}  // namespace testenv
