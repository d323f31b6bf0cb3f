// State of one sequential scan of a record store. The caller's scan and each of
// the store's own scans (number search, number assignment, compaction) have their
// own, so the store's work never moves the caller's cursor.
#pragma once

#include <memory>

#include "core/record_store.h"
#include "core/record_stream.h"

// Which base class's part a scanned record starts with.
enum class ScanBase { kPlain, kNumbered, kNamed };

struct CDatenDatei::Scan {
  bool running = false;
  int window_start = 0;  // first slot in the window
  int window_count = 0;  // slots in the window
  int window_size = 0;   // slots per window
  std::size_t window_bytes = 0;  // bytes of the window the file held (the rest zero)
  int current = 0;
  ScanBase base = ScanBase::kPlain;  // of the record that the current step reads into
  int unscrambled = -1;  // the slot whose bytes the stream's own buffer holds unscrambled
  int total = 0;
  bool stop = false;
  bool failed = false;    // a window could not be locked or read
  bool progress = false;  // this scan runs the progress bar
  std::unique_ptr<unsigned char[]> window;  // read into again for every window
  std::unique_ptr<CRecordStream> stream;    // over the current slot's bytes
  CNumberCache* numbers = nullptr;  // takes every slot's numbers on the way, when set
};
