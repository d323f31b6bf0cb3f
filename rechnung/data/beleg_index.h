// Where each document in use lies in "rechnung.dat", with its customer, date
// and kind, so that a view lists one customer's documents or one period's by
// reading only those. Built by one scan that decodes the documents without their
// lines; trusted only while the file is unchanged since (checked under the
// file's guard), else built anew, so a document written by another running copy
// shows at the next look-up.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/datum.h"
#include "data/datei_stand.h"

class CRechnung;

class CBelegIndex {
 public:
  using Visit = std::function<void(CRechnung&)>;
  using Restart = std::function<void()>;

  // Hands each document in use of the customer to the visitor, whole, in file
  // order. When a document read turns out to differ from the index (another
  // copy changed it within one tick of the clock), restart is called, the index
  // built anew and the documents handed over again from the first.
  void ForEachOfCustomer(std::int32_t kunde, const Visit& visit, const Restart& restart);
  // The same for the documents that are not quotes, dated von .. bis.
  void ForEachInPeriod(const CDatum& von, const CDatum& bis, const Visit& visit, const Restart& restart);

 private:
  struct Entry {
    int slot;
    std::int32_t kunde;
    CDatum date;
    int typ;
  };
  using Wanted = std::function<bool(std::int32_t kunde, const CDatum& date, int typ)>;

  void Build();
  // Reads the wanted documents by slot; a slot that no longer holds what the
  // index says is passed over, or ends the reading (false) when stop_when_stale.
  bool Read(const Wanted& wanted, const Visit& visit, bool stop_when_stale) const;
  void ForEach(const Wanted& wanted, const Visit& visit, const Restart& restart);

  std::vector<Entry> entries_;  // in slot order
  std::optional<DateiStand> stand_;
};
