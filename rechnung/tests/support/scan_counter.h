// Counts the scans of record files while it lives: each shows the progress bar,
// so a read of a file's slots one after another counts once, a read of single
// records not at all.
#pragma once

#include "core/progress.h"

namespace testenv {

class ScanCounter : public IProgressTarget {
 public:
  ScanCounter() { SetProgressTarget(this); }
  ~ScanCounter() override { SetProgressTarget(nullptr); }
  ScanCounter(const ScanCounter&) = delete;
  ScanCounter& operator=(const ScanCounter&) = delete;
  void CreateControl(bool) override { ++scans; }
  void SetPosition(int) override {}
  void DestroyControl() override {}
  int scans = 0;
};

}  // namespace testenv
