// The restore journal: writing it, finishing its renames, the list of side files,
// and the recovery at start-up. The journal is a heading line, the number of
// moves, each move as its side file and target ended by a zero byte, and a
// closing line with a check sum over everything before it: a journal cut short
// fails the check.
#include "core/restore_journal.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>

#include "core/file_error.h"
#include "core/record_store.h"
#include "core/working_files.h"
#include "platform/bounded_read.h"
#include "platform/file.h"
#include "platform/folders.h"

namespace fs = std::filesystem;

namespace {

constexpr char kHeading[] = "rechnung wiederherstellung 1\n";
constexpr char kListHeading[] = "rechnung wiederherstellung seitendateien 1\n";
// A journal is read whole: 64 MB list the moves of a million files. A restore
// never writes a larger one, so a larger file is none of its journals.
constexpr std::size_t kJournalLimit = std::size_t{64} << 20;
constexpr const char* kMoveJournalSuffix = CDatenDatei::kMoveJournalSuffix;

// The folder of a path below root ("" for the top), with a trailing "/".
std::string FolderOf(const std::string& root, const std::string& relative) {
  const std::size_t slash = relative.rfind('/');
  return slash == std::string::npos ? root : root + relative.substr(0, slash + 1);
}

bool IsSideOf(const std::string& side, const std::string& target) {
  const std::string base = target + kRestoreSideSuffix;
  if (side.compare(0, base.size(), base) != 0) return false;
  for (std::size_t i = base.size(); i < side.size(); ++i) {
    if (side[i] < '0' || side[i] > '9') return false;
  }
  return true;
}

std::uint32_t CheckSum(const std::string& bytes) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char c : bytes) h = (h ^ c) * 16777619u;
  return h;
}

std::string ClosingLine(const std::string& before) {
  char text[24];
  std::snprintf(text, sizeof text, "ende %08x\n", CheckSum(before));
  return text;
}

std::string JournalBytes(const std::vector<RestoreMove>& moves) {
  std::string bytes = std::string(kHeading) + std::to_string(moves.size()) + "\n";
  for (const RestoreMove& move : moves) {
    bytes += move.side;
    bytes += '\0';
    bytes += move.target;
    bytes += '\0';
  }
  return bytes + ClosingLine(bytes);
}

// The moves of a whole journal; false for one cut short or not the restore's.
bool ParseJournal(const std::string& bytes, std::vector<RestoreMove>* moves) {
  const std::size_t body_end = bytes.rfind("ende ");
  if (body_end == std::string::npos || bytes.compare(0, sizeof kHeading - 1, kHeading) != 0) return false;
  const std::string body = bytes.substr(0, body_end);
  if (bytes.substr(body_end) != ClosingLine(body)) return false;
  std::size_t pos = sizeof kHeading - 1;
  const std::size_t line_end = body.find('\n', pos);
  if (line_end == std::string::npos) return false;
  const unsigned long count = std::strtoul(body.substr(pos, line_end - pos).c_str(), nullptr, 10);
  pos = line_end + 1;
  moves->clear();
  while (pos < body.size()) {
    const std::size_t side_end = body.find('\0', pos);
    const std::size_t target_end = side_end == std::string::npos ? side_end : body.find('\0', side_end + 1);
    if (target_end == std::string::npos) return false;
    RestoreMove move{body.substr(pos, side_end - pos), body.substr(side_end + 1, target_end - side_end - 1)};
    if (!IsSideOf(move.side, move.target)) return false;
    moves->push_back(std::move(move));
    pos = target_end + 1;
  }
  return moves->size() == count;
}

// The side files a list names; none for a file that is no such list.
std::vector<std::string> ParseList(const std::string& bytes) {
  std::vector<std::string> sides;
  if (bytes.compare(0, sizeof kListHeading - 1, kListHeading) != 0) return sides;
  for (std::size_t pos = sizeof kListHeading - 1; pos < bytes.size();) {
    const std::size_t end = bytes.find('\0', pos);
    if (end == std::string::npos) break;  // cut short while it was added
    sides.push_back(bytes.substr(pos, end - pos));
    pos = end + 1;
  }
  return sides;
}

bool ReadJournal(const std::string& path, std::vector<RestoreMove>* moves) {
  std::string bytes;
  return plat::ReadFileWithin(path, kJournalLimit, &bytes).ok() && ParseJournal(bytes, moves);
}

bool IsRegularFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(fs::symlink_status(path, ec));
}

// Syncs each folder once; a folder that cannot be synced is a file error.
void SyncFolders(const std::set<std::string>& folders) {
  for (const std::string& folder : folders) {
    if (!plat::SyncFolder(folder)) throw plat::FileException(plat::FileCause::HardIO, folder);
  }
}

// Removes each of the files that is there; false (the file error shown) when
// one cannot be removed.
bool RemoveEach(const std::vector<std::string>& paths) {
  plat::FileCause cause = plat::FileCause::None;
  for (const std::string& path : paths) {
    if (IsRegularFile(path) && !plat::RemoveFile(path, &cause)) {
      ShowFileError(path, cause);
      return false;
    }
  }
  return true;
}

// Renames each side file still there over its target; false (shown) when one
// cannot be renamed.
bool RenameSides(const std::string& folder, const std::vector<RestoreMove>& moves) {
  plat::FileCause cause = plat::FileCause::None;
  for (const RestoreMove& move : moves) {
    if (!IsRegularFile(folder + move.side)) continue;  // renamed before a stop
    if (!plat::RenameFile(folder + move.side, folder + move.target, &cause)) {
      ShowFileError(folder + move.target, cause);
      return false;
    }
  }
  return true;
}

// Removes the side files the list of a stopped restore names, then the list.
void RemoveListedSideFiles(const std::string& root) {
  const std::string list = root + kRestoreListName;
  std::string bytes;
  if (!plat::ReadFileWithin(list, kJournalLimit, &bytes).ok() && !plat::FileExists(list)) return;
  for (const std::string& side : ParseList(bytes)) {
    const std::size_t at = side.rfind(kRestoreSideSuffix);
    if (at != std::string::npos && at > 0 && IsSideOf(side, side.substr(0, at)) && IsRegularFile(root + side))
      plat::RemoveFile(root + side);
  }
  plat::RemoveFile(list);
}

// Removes the side files below root (with a trailing "/"), links not followed.
void RemoveSideFiles(const std::string& root) {
  std::error_code ec;
  std::vector<std::string> found;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string path = it->path().string();
    if (it->is_regular_file(ec) && !it->is_symlink(ec) && IsRestoreSideFile(root, path.substr(root.size()))) {
      found.push_back(path);
    }
  }
  for (const std::string& side : found) plat::RemoveFile(side);
}

}  // namespace

void CRestoreSideList::Begin(const std::string& folder) {
  folder_ = folder;
  file_.Open(folder_ + kRestoreListName, plat::File::Access::ReadWrite, plat::File::Create::Truncate);
  file_.Write(kListHeading, sizeof kListHeading - 1);
}

// The list stays within the bound the next start reads it with.
void CRestoreSideList::Add(const std::string& path) {
  const std::string entry = path.substr(folder_.size()) + '\0';
  if (static_cast<std::size_t>(file_.Position()) + entry.size() > kJournalLimit)
    throw plat::FileException(plat::FileCause::Generic, folder_ + kRestoreListName);
  file_.Write(entry.data(), entry.size());
}

void CRestoreSideList::End() {
  if (folder_.empty()) return;
  file_.Close();
  plat::RemoveFile(folder_ + kRestoreListName);
  folder_.clear();
}

std::string RestoreSideName(const std::string& target, int n) {
  return target + kRestoreSideSuffix + (n == 0 ? "" : std::to_string(n));
}

void WriteRestoreJournal(const std::string& folder, const std::vector<RestoreMove>& moves) {
  std::set<std::string> side_folders;
  for (const RestoreMove& move : moves) side_folders.insert(FolderOf(folder, move.side));
  SyncFolders(side_folders);
  const std::string bytes = JournalBytes(moves);
  if (bytes.size() > kJournalLimit) throw plat::FileException(plat::FileCause::Generic, folder + kRestoreJournalName);
  plat::File journal;
  journal.Open(folder + kRestoreJournalName, plat::File::Access::ReadWrite, plat::File::Create::Truncate);
  journal.Write(bytes.data(), bytes.size());
  journal.Flush();
  journal.Close();
  SyncFolders({folder});
}

bool FinishRestoreJournal(const std::string& folder, const std::vector<RestoreMove>& moves) {
  std::set<std::string> target_folders;
  std::vector<std::string> records, journals, indexes;
  for (const RestoreMove& move : moves) {
    target_folders.insert(FolderOf(folder, move.target));
    if (!IsRecordFile(move.target)) continue;
    records.push_back(folder + move.target);
    journals.push_back(folder + move.target + kMoveJournalSuffix);
    if (const std::string index = IndexSideFileOf(move.target); !index.empty()) indexes.push_back(folder + index);
  }
  if (!RemoveEach(journals)) return false;
  // Counted before the renames as well: a stop between a rename and the count
  // after it would leave running copies trusting what they keep of the file
  // replaced, whose length and time the new one may have on a coarse clock.
  for (const std::string& record : records) CDatenDatei::NoteReplaced(record);
  if (!RenameSides(folder, moves) || !RemoveEach(indexes)) return false;
  // Every running copy's caches of a replaced file are stale now.
  for (const std::string& record : records) CDatenDatei::NoteReplaced(record);
  try {
    SyncFolders(target_folders);
  } catch (const plat::FileException& e) {
    ShowFileError(e.path(), e);
    return false;
  }
  plat::FileCause cause = plat::FileCause::None;
  if (!plat::RemoveFile(folder + kRestoreJournalName, &cause)) {
    ShowFileError(folder + kRestoreJournalName, cause);
    return false;
  }
  plat::SyncFolder(folder);
  return true;
}

RestoreRecovery RecoverRestore(const std::string& folder) {
  const std::string root = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  plat::FolderLock lock;
  if (!lock.TryLock(root)) return RestoreRecovery::kNothing;
  const std::string path = root + kRestoreJournalName;
  RestoreRecovery result = RestoreRecovery::kNothing;
  if (plat::FileExists(path)) {
    std::vector<RestoreMove> moves;
    if (!ReadJournal(path, &moves)) {
      plat::RemoveFile(path);  // written before the restore was decided
    } else if (FinishRestoreJournal(root, moves)) {
      result = RestoreRecovery::kFinished;
    } else {
      return RestoreRecovery::kFailed;  // its side files wait for the next try
    }
  }
  RemoveListedSideFiles(root);
  RemoveSideFiles(root);
  return result;
}
