// The entries of a record as the sheet's "Dateien" page edits them: adding
// files and folders into free entries, the list rows, "Main", deleting, and the
// edit dialog for one or several entries with their common values.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "setup/setup_info.h"

struct EntryRow {
  int index = 0;       // the entry's index (the row's item data)
  std::string name;    // "Datei/Ordner"
  std::string type;    // "Typ"
  int image = 0;       // 2 file, 1 folder, 3 not found
  std::string target;  // "Zielordner"
  std::string overwrite;  // "Überschreiben"
};

// The values the edit dialog shows and returns. kMixed stands for differing
// values of several entries (check boxes: the third state; target: no item).
struct EntryEdit {
  static constexpr int kMixed = 2;
  static constexpr int kMixedTarget = -2;
  int count = 1;         // entries edited
  std::string path;      // one entry: its path; several: "%d Dateien/Ordner"
  int ziel = CSetupDatei::kInstallFolder;
  int ueberschreiben = 1;
  int nur_neuere = 0;
};

class CInfoEntries {
 public:
  void Load(const CSetupInfo& info);
  // The entries with a path, in their order, into entries 0, 1, 2 ...; the
  // others empty with target -1 and overwrite 1.
  void StoreInto(CSetupInfo& info) const;

  // Puts the path into the first free entry (target -1, overwrite 1, not only
  // if newer); 0 when all entries are in use.
  int AddEntry(const std::string& path);
  std::vector<EntryRow> Rows() const;
  // The entry changes place with entry 0.
  void MakeMain(int index);
  void Delete(const std::vector<int>& indexes);

  EntryEdit EditOf(const std::vector<int>& indexes) const;
  void ApplyEdit(const std::vector<int>& indexes, const EntryEdit& edit);

  // Names of the targets 0-11: the subfolders, "WINNT", "WINNT/SYSTEM32".
  std::string TargetName(int ziel) const;
  // The target combo's items; the index is Ziel + 1.
  std::vector<std::string> TargetItems() const;

  std::array<std::string, CSetupInfo::kSubfolders> subfolders;
  std::array<CSetupDatei, CSetupInfo::kFiles> entries;
  std::array<int, CSetupInfo::kFiles> nur_neuere{};
};
