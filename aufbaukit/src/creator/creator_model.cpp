// The commands of the package builder's main dialog over "setupinfo.dat".
#include "creator/creator_model.h"

#include <fstream>

#include "core/message_sink.h"
#include "install/setup_texts.h"
#include "platform/folders.h"
#include "setup/setup_info.h"
#include "setup/setup_store.h"

// Keeps the dialog's rows in step with the record file. Edit, Delete and Build go from a row to
// its slot through ReadSlot and work on the record as the file holds it then. New, Edit and Delete
// change rows_ after the file has taken the change, so a cancelled sheet or a failed write leaves
// the rows as they were. RowOf is the one place where a record becomes a row.
std::string VersionText(const CSetupInfo& info) {
  std::string path = info.Quellverzeichnis;
  if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '/';
  for (char& c : path)
    if (c == '\\') c = '/';
  std::ifstream in(path + "release/version.htm");
  std::string line;
  if (!in || !std::getline(in, line)) return setup_text::kVersionMissing;
  // In a CRLF file getline leaves the "\r" on the line; counted as a character it would move the
  // point, 118 becoming 11.8.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > 2) line.insert(line.size() - 2, ".");
  return line;
}

CreatorRow RowOf(const CSetupInfo& info) { return {info.Dnr, info.GetName(), VersionText(info), info.GetErstelltAm()}; }

void CSetupCreatorModel::FillList() {
  rows_.clear();
  const int slots = g_SetupInfoDatei.GetRecordCount();
  CSetupInfo info;
  // Freed slots get no row, so row index and slot differ: with slot 1 free, slot 2 is shown in row
  // 1.
  for (int slot = 0; slot < slots; ++slot)
    if (g_SetupInfoDatei.Read(slot, info) && info.Belegt) rows_.push_back(RowOf(info));
}

int CSetupCreatorModel::FindSlot(int slot) const {
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].slot == slot) return static_cast<int>(i);
  return -1;
}

bool CSetupCreatorModel::ReadSlot(int row, CSetupInfo& info) const {
  // The range check also turns away -1, the value for no selection.
  if (row < 0 || row >= static_cast<int>(rows_.size())) return false;
  return g_SetupInfoDatei.Read(rows_[static_cast<std::size_t>(row)].slot, info) != 0;
}

int CSetupCreatorModel::New() {
  CSetupInfo info;
  if (!editor_.EditSetupInfo(info)) return -1;
  // A builder started in a fresh folder has no data-set folder yet.
  const std::string path = g_SetupInfoDatei.GetPath();
  plat::CreatePath(path.substr(0, path.rfind('/')));
  if (!g_SetupInfoDatei.Append(info)) return -1;
  rows_.push_back(RowOf(info));
  return static_cast<int>(rows_.size()) - 1;
}

void CSetupCreatorModel::Edit(int row) {
  CSetupInfo info;
  if (!ReadSlot(row, info) || !editor_.EditSetupInfo(info) || !g_SetupInfoDatei.Write(info)) return;
  rows_[static_cast<std::size_t>(row)] = RowOf(info);
}

void CSetupCreatorModel::Delete(int row) {
  CSetupInfo info;
  if (!ReadSlot(row, info)) return;
  const unsigned flags = plat::kMbYesNoCancel | plat::kMbIconQuestion | plat::kMbDefButton3;
  if (ShowStandardMessage(setup_text::kAskDelete, flags) != plat::kIdYes) return;
  // The slot stays in the file, marked free, so the slot numbers held by the other rows remain
  // valid.
  info.Belegt = 0;
  if (!g_SetupInfoDatei.Write(info)) return;
  rows_.erase(rows_.begin() + row);
}

PackageResult CSetupCreatorModel::Build(int row, const PackageSettings& settings) {
  CSetupInfo info;
  if (!ReadSlot(row, info)) return {};
  PackageResult result = BuildPackage(info, settings);
  if (!result.ok) return result;
  // The record is read again so that the date goes into what the file holds after the build.
  CSetupInfo stored;
  if (g_SetupInfoDatei.Read(info.Dnr, stored)) {
    stored.ErstelltAm = CDatum::Today();
    g_SetupInfoDatei.Write(stored);
  }
  return result;
}
