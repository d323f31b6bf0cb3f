// The entries of the "Dateien" page and the common values of several entries.
#include "creator/info_entries.h"

#include <filesystem>

#include "install/install_paths.h"
#include "install/setup_texts.h"
#include "platform/codec.h"

// Holds a working copy of a record's entries between Load and StoreInto. The arrays entries and
// nur_neuere run in parallel: index i in both is one entry, and an empty Pfad marks it free. Gaps
// are allowed while editing, so rows carry the entry's index, which the commands take back;
// StoreInto closes the gaps.
void CInfoEntries::Load(const CSetupInfo& info) {
  subfolders = info.Unterverzeichnis;
  entries = info.Datei;
  nur_neuere = info.NurNeuere;
}

// Used entries move up in order: with paths in entries 0 and 2, entry 2 is stored as 1. The flag
// has to move with its entry, or it would apply to another file.
void CInfoEntries::StoreInto(CSetupInfo& info) const {
  std::size_t next = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].Pfad.empty()) continue;
    info.Datei[next] = entries[i];
    info.Datei[next].Pfad = plat::CutChars(entries[i].Pfad, 199);
    info.NurNeuere[next] = nur_neuere[i];
    ++next;
  }
  // The rest is reset so that nothing of the record's former entries stays behind the last used
  // one.
  for (; next < entries.size(); ++next) {
    info.Datei[next] = CSetupDatei{};
    info.NurNeuere[next] = 0;
  }
}

int CInfoEntries::AddEntry(const std::string& path) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The first gap is taken, so after a Delete a new entry can land before older ones.
    if (!entries[i].Pfad.empty()) continue;
    entries[i] = CSetupDatei{path, CSetupDatei::kInstallFolder, 1};
    // A freed entry keeps its old flag, so it is reset here for the new path.
    nur_neuere[i] = 0;
    return 1;
  }
  return 0;
}

std::vector<EntryRow> CInfoEntries::Rows() const {
  std::vector<EntryRow> rows;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const CSetupDatei& d = entries[i];
    if (d.Pfad.empty()) continue;
    EntryRow row;
    row.index = static_cast<int>(i);
    row.name = FileNamePart(d.Pfad);
    std::error_code ec;
    const std::string path = ToLinuxPath(d.Pfad);
    // The folder test comes first because exists is true for folders as well. The overloads with
    // an error code report a failure as false instead of throwing.
    if (std::filesystem::is_directory(path, ec)) {
      row.type = "Ordner", row.image = 1;
    } else if (std::filesystem::exists(path, ec)) {
      row.type = "Datei", row.image = 2;
    } else {
      row.type = "File not found", row.image = 3;
    }
    row.target = d.Ziel == CSetupDatei::kInstallFolder ? "" : TargetName(d.Ziel);
    // With overwriting off the newer flag has no say, whatever it holds.
    row.overwrite = !d.Ueberschreiben ? "Nein" : nur_neuere[i] ? "Ja, wenn neuer" : "Ja";
    rows.push_back(row);
  }
  return rows;
}

// Index 0 is already the main entry, and swapping with a free entry would be possible too, so
// callers pass the index of a row.
void CInfoEntries::MakeMain(int index) {
  if (index <= 0 || index >= CSetupInfo::kFiles) return;
  std::swap(entries[0], entries[static_cast<std::size_t>(index)]);
  std::swap(nur_neuere[0], nur_neuere[static_cast<std::size_t>(index)]);
}

// Clearing the path is enough to free an entry. Nothing moves up, so the remaining indexes in the
// list still name the right entries.
void CInfoEntries::Delete(const std::vector<int>& indexes) {
  for (int i : indexes)
    if (i >= 0 && i < CSetupInfo::kFiles) entries[static_cast<std::size_t>(i)].Pfad.clear();
}

EntryEdit CInfoEntries::EditOf(const std::vector<int>& indexes) const {
  EntryEdit edit;
  if (indexes.empty()) return edit;
  const auto& first = entries[static_cast<std::size_t>(indexes[0])];
  edit.count = static_cast<int>(indexes.size());
  edit.path = edit.count == 1 ? first.Pfad : FormatText(setup_text::kEntriesCount, {std::to_string(edit.count)});
  edit.ziel = first.Ziel;
  edit.ueberschreiben = first.Ueberschreiben;
  edit.nur_neuere = nur_neuere[static_cast<std::size_t>(indexes[0])];
  // Each entry is compared with the first one's values. Overwrite flags 1, 0, 1 give kMixed at the
  // second entry, and the third differs from kMixed and leaves it so.
  for (int i : indexes) {
    const auto& d = entries[static_cast<std::size_t>(i)];
    if (d.Ziel != edit.ziel) edit.ziel = EntryEdit::kMixedTarget;
    if (d.Ueberschreiben != edit.ueberschreiben) edit.ueberschreiben = EntryEdit::kMixed;
    if (nur_neuere[static_cast<std::size_t>(i)] != edit.nur_neuere) edit.nur_neuere = EntryEdit::kMixed;
  }
  return edit;
}

void CInfoEntries::ApplyEdit(const std::vector<int>& indexes, const EntryEdit& edit) {
  for (int i : indexes) {
    auto& d = entries[static_cast<std::size_t>(i)];
    // For several entries edit.path holds the count text, which must not end up as a path.
    if (indexes.size() == 1) d.Pfad = edit.path;
    if (edit.ziel != EntryEdit::kMixedTarget) d.Ziel = edit.ziel;
    if (edit.ueberschreiben != EntryEdit::kMixed) d.Ueberschreiben = edit.ueberschreiben;
    if (edit.nur_neuere != EntryEdit::kMixed) nur_neuere[static_cast<std::size_t>(i)] = edit.nur_neuere;
  }
}

std::string CInfoEntries::TargetName(int ziel) const {
  if (ziel >= 0 && ziel < CSetupInfo::kSubfolders) return subfolders[static_cast<std::size_t>(ziel)];
  if (ziel == CSetupDatei::kWindowsFolder) return "WINNT";
  if (ziel == CSetupDatei::kSystemFolder) return "WINNT/SYSTEM32";
  return {};
}

// The order of the items fixes their index: the main folder (-1) is item 0 and subfolder 0 is item
// 1, labelled "(1)". Subfolders without a name still get an item, or the later ones would shift.
std::vector<std::string> CInfoEntries::TargetItems() const {
  std::vector<std::string> items{setup_text::kMainFolder};
  for (int n = 1; n <= CSetupInfo::kSubfolders; ++n)
    items.push_back(subfolders[static_cast<std::size_t>(n - 1)] + " (" + std::to_string(n) + ")");
  items.push_back(setup_text::kWindowsFolderName);
  items.push_back(setup_text::kSystemFolderName);
  return items;
}
