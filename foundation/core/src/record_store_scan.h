// State of one sequential scan of a record store. The caller's scan and each of
// the store's own scans (number search, number assignment, compaction) have their
// own, so the store's work never moves the caller's cursor.
#pragma once

#include <memory>
#include <vector>

#include "core/record_store.h"
#include "core/record_stream.h"

struct CDatenDatei::Scan {
  bool running = false;
  int window_start = 0;  // first slot in the cache
  int window_count = 0;  // slots in the cache
  int window_size = 0;   // slots per window
  int current = 0;
  int total = 0;
  bool stop = false;
  bool failed = false;    // a window could not be locked or read
  bool progress = false;  // this scan runs the progress bar
  std::vector<unsigned char> cache;
  std::unique_ptr<CRecordStream> stream;  // one slot's bytes, reused
};
