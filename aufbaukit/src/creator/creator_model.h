// The package builder's main dialog without widgets: one row per record of
// "setupinfo.dat" in slot order, and the commands New, Edit, Delete and Build.
// The sheet that edits a record is reached through a port so tests can answer it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "creator/package_builder.h"
#include "creator/package_settings.h"

class CSetupInfo;

struct CreatorRow {
  int slot = 0;  // the row's item data
  std::string name, version, built;
};

// "Aktuelle Version": the first line of the source folder's
// "release/version.htm" with a point before its last two characters when it is
// longer than two (118 -> 1.18, 12 stays), or "version.htm fehlt".
std::string VersionText(const CSetupInfo& info);
CreatorRow RowOf(const CSetupInfo& info);

// Runs the sheet over a record; true on OK (the record then holds the edited fields).
class ISetupInfoEditor {
 public:
  virtual ~ISetupInfoEditor() = default;
  virtual bool EditSetupInfo(CSetupInfo& info) = 0;
};

class CSetupCreatorModel {
 public:
  explicit CSetupCreatorModel(ISetupInfoEditor& editor) : editor_(editor) {}

  void FillList();
  const std::vector<CreatorRow>& Rows() const { return rows_; }
  // The row of the record in the slot (a list item's data); -1 when none.
  int FindSlot(int slot) const;

  // Row indexes; -1 (no selection) does nothing. New returns the new row or -1.
  int New();
  void Edit(int row);
  // Asks message 107 (Yes, No, Cancel; Cancel the default); Yes frees the slot.
  void Delete(int row);
  // Builds the package of the row's stored record; on success its ErstelltAm
  // becomes today in the file.
  PackageResult Build(int row, const PackageSettings& settings);

 private:
  bool ReadSlot(int row, CSetupInfo& info) const;

  ISetupInfoEditor& editor_;
  std::vector<CreatorRow> rows_;
};
