// CopyFileWithRules: the keep and only-if-newer rules, then a copy beside the
// target renamed over it.
#include "install/copy_rules.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "platform/file.h"

namespace fs = std::filesystem;

int LastWriteDay(const std::string& path) {
  std::error_code ec;
  const fs::file_time_type t = fs::last_write_time(path, ec);
  if (ec) return 0;
  const std::time_t when = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(t));
  const std::tm* local = std::localtime(&when);
  if (!local) return 0;
  return (local->tm_year + 1900) * 10000 + (local->tm_mon + 1) * 100 + local->tm_mday;
}

namespace {

bool CopyBeside(const std::string& source, const std::string& target) {
  const std::string part = target + ".vlneu";
  std::error_code ec;
  if (!fs::copy_file(source, part, fs::copy_options::overwrite_existing, ec)) {
    fs::remove(part, ec);
    return false;
  }
  fs::permissions(part, fs::perms::owner_write, fs::perm_options::add, ec);
  if (ec || !plat::RenameFile(part, target)) {
    fs::remove(part, ec);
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
      if (source_day < LastWriteDay(target)) return 1;
    }
  }
  return CopyBeside(source, target) ? 1 : 0;
}
