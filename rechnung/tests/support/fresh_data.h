// The common start of the business tests: today fixed at 15.12.2026 and the
// named business files (and on request the settings file) gone, so each test
// begins with empty tables and default settings.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <system_error>

#include "core/data_path.h"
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

// Removes the settings file "data.ini" of the data folder.
inline void RemoveSettings() {
  std::error_code ec;
  std::filesystem::remove(GetDataPath("data.ini"), ec);
}

// Fixed today and the tables removed.
template <class Tables>
void StartFresh(const Tables& tables) {
  FixToday();
  RemoveTables(tables);
}
inline void StartFresh(std::initializer_list<CDatenDatei*> tables) { StartFresh<std::initializer_list<CDatenDatei*>>(tables); }

}  // namespace testenv
