// The installer's record stores: a store keeps a path mode with its file name and
// puts its file into the data-set folder "data0/" below the program folder (the
// installer works with data set 0 throughout), into "global/", or takes the name
// as given.
#pragma once

#include <string>

#include "core/record_store.h"

class CRecord;

class CSetupDatenDatei : public CDatenDatei {
 public:
  enum PathMode : int { kDataSet = 0, kGlobal = 1, kAsGiven = 2 };
  static constexpr int kDataSetNumber = 0;

  explicit CSetupDatenDatei(int path_mode) : path_mode_(path_mode) {}

  std::string GetPath() const override;

 protected:
  // Binds the store like Setup; a record size that differs from ControlSize is
  // reported with the store's full path.
  void SetupWithPath(CRecord& prototype, int buffer_size, const std::string& file_name, int keep,
                     int append_at_end);

 private:
  int path_mode_;
};

// "setupinfo.dat": the package builder's CSetupInfo records, which keep the
// numbers they carry and are always appended behind the last slot.
class CSetupInfoDatei : public CSetupDatenDatei {
 public:
  CSetupInfoDatei();
};

extern CSetupInfoDatei g_SetupInfoDatei;
