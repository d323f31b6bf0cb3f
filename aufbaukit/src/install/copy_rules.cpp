// CopyFileWithRules: the keep and only-if-newer rules, then a copy beside the
// target renamed over it.
#include "install/copy_rules.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <vector>

#include "platform/file.h"

namespace fs = std::filesystem;

// Decides whether a target may be replaced and, if so, swaps in a complete copy. CopyFileWithRules
// applies the rules, using LastWriteDay for the comparison, and CopyBeside then writes a part file
// and renames it. A failure before the rename removes the part file and leaves the target
// untouched.
int LastWriteDay(const std::string& path) {
  std::error_code ec;
  const fs::file_time_type t = fs::last_write_time(path, ec);
  if (ec) return 0;
  const std::time_t when = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(t));
  const std::tm* local = std::localtime(&when);
  if (!local) return 0;
  // Year, month and day form one number that sorts by date: 5 March 2024 gives 20240305. tm_year
  // counts from 1900 and tm_mon from 0.
  return (local->tm_year + 1900) * 10000 + (local->tm_mon + 1) * 100 + local->tm_mday;
}

namespace {

// Copies the bytes and the source's permissions to part, flushed to the disk.
bool CopyBytes(const std::string& source, const std::string& part) {
  plat::File in, out;
  if (!in.TryOpen(source, plat::File::Access::Read, plat::File::Create::No) ||
      !out.TryOpen(part, plat::File::Access::ReadWrite, plat::File::Create::Truncate))
    return false;
  try {
    std::vector<char> block(1 << 16);
    while (const std::size_t got = in.Read(block.data(), block.size())) out.Write(block.data(), got);
    out.Flush();
  } catch (const plat::FileException&) {
    return false;
  }
  std::error_code ec;
  fs::permissions(part, fs::status(source, ec).permissions(), fs::perm_options::replace, ec);
  return !ec;
}

bool CopyBeside(const std::string& source, const std::string& target) {
  // Lying in the target's folder, the part file is on the same file system, which a rename needs.
  const std::string part = target + ".vlneu";
  std::error_code ec;
  if (!CopyBytes(source, part)) {
    plat::RemoveFile(part);
    return false;
  }
  // A read-only source would otherwise leave a target its owner cannot write to.
  fs::permissions(part, fs::perms::owner_write, fs::perm_options::add, ec);
  if (ec || !plat::RenameFile(part, target)) {
    plat::RemoveFile(part);
    return false;
  }
  return true;
}

}  // namespace

int CopyFileWithRules(const std::string& source, const std::string& target, int keepExisting, int onlyIfNewer) {
  std::error_code ec;
  if (fs::exists(target, ec)) {
    if (keepExisting) return 1;
    if (onlyIfNewer) {
      const int source_day = LastWriteDay(source);
      if (source_day == 0) return 0;
      // Source 20240305 against target 20240306 keeps the target. A target whose day cannot be
      // read counts as 0 and is replaced.
      if (source_day < LastWriteDay(target)) return 1;
    }
  }
  return CopyBeside(source, target) ? 1 : 0;
}
