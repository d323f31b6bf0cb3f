// The one list of the program's working files in a data folder and the rules
// that tell them from the user's files of the same ending.
#include "core/working_files.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/record_store.h"
#include "core/restore_journal.h"

namespace {

constexpr std::string_view kRecordFileEnding = ".dat";

// What the record store keeps beside each record file.
constexpr std::string_view kRecordWorkEndings[] = {
    CDatenDatei::kChangeCountSuffix,
    CDatenDatei::kNumberFileSuffix,  // the number cache that earlier versions kept
    ".nummern.neu",
    CDatenDatei::kMoveJournalSuffix,
};

// The record files with an index side file, and its two names.
constexpr std::string_view kIndexedRecordFiles[] = {"rechnung.dat", "adress.dat"};
constexpr std::string_view kIndexEndings[] = {kIndexSideSuffix, kIndexSideNewSuffix};

bool IsAtTop(std::string_view relative) { return relative.find('/') == std::string_view::npos; }

// Whether relative is a file that is_file accepts with one of the endings
// behind its name.
template <std::size_t N>
bool EndsBehind(std::string_view relative, const std::string_view (&endings)[N], bool (*is_file)(std::string_view)) {
  for (std::string_view ending : endings) {
    if (relative.size() > ending.size() && relative.ends_with(ending) &&
        is_file(relative.substr(0, relative.size() - ending.size())))
      return true;
  }
  return false;
}

bool IsRecord(std::string_view relative) {
  return IsAtTop(relative) && relative.size() > kRecordFileEnding.size() && relative.ends_with(kRecordFileEnding);
}

bool IsIndexed(std::string_view relative) {
  for (std::string_view file : kIndexedRecordFiles) {
    if (relative == file) return true;
  }
  return false;
}

bool IsDigits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

bool IsRecordFile(const std::string& relative) { return IsRecord(relative); }

bool IsWorkingFile(const std::string& root, const std::string& relative) {
  if (relative == kRestoreJournalName || relative == kRestoreListName) return true;
  if (IsRestoreSideFile(root, relative)) return true;
  return EndsBehind(relative, kRecordWorkEndings, IsRecord) || EndsBehind(relative, kIndexEndings, IsIndexed);
}

bool IsRestoreSideFile(const std::string& root, const std::string& relative) {
  const std::size_t slash = relative.rfind('/');
  const std::size_t name_at = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t at = relative.rfind(kRestoreSideSuffix);
  if (at == std::string::npos || at <= name_at) return false;
  if (!IsDigits(std::string_view(relative).substr(at + std::string_view(kRestoreSideSuffix).size()))) return false;
  const std::string target = relative.substr(0, at);
  std::error_code ec;
  return IsRecord(target) || std::filesystem::is_regular_file(root + target, ec);
}

std::string IndexSideFileOf(const std::string& relative) {
  return IsIndexed(relative) ? relative + kIndexSideSuffix : std::string();
}
