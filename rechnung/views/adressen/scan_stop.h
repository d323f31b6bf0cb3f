// Leaving a record scan early: the store ends a stopped scan on the next read,
// so the stop is followed by that read at once and the next scan starts afresh.
#pragma once

#include "core/record.h"

inline void EndScanEarly(CNumberedRecord& record) {
  record.StopScan();
  record.ReadNext(nullptr, 0);
}
