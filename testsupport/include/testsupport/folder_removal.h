// Test support: removing a test's folder with everything below it, also on a
// user-space file system. There (bindfs over FUSE) the unlink of a file still
// held open renames it to ".fuse_hidden..." beside it, and the file goes only
// with its last handle; a walk that removes whatever it meets
// (std::filesystem::remove_all) meets each such file again under a new name
// and never ends. So the handles are let go first, and the removal is bounded.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace testsupport {

// Points every descriptor of this process that refers to something below dir
// (a store kept open for the whole program, its count file, a journal, a log)
// at /dev/null: the file is no longer held open, and its owner still has a
// valid descriptor to close. The standard streams stay as they are. Only for a
// folder that is about to go.
inline void ReleaseHandlesBelow(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const std::string root = fs::weakly_canonical(dir, ec).string();
  if (ec || root.empty()) return;
  std::vector<int> held;
  fs::directory_iterator it("/proc/self/fd", ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code link_ec;
    const std::string target = fs::read_symlink(it->path(), link_ec).string();
    const int fd = std::stoi(it->path().filename().string());
    if (!link_ec && fd > STDERR_FILENO && (target == root || target.rfind(root + "/", 0) == 0)) held.push_back(fd);
  }
  if (held.empty()) return;
  const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  if (null < 0) return;
  for (int fd : held) ::dup3(null, fd, O_CLOEXEC);
  ::close(null);
}

// Whether a name is the one a FUSE file system gives a removed file that is still open.
inline bool IsFuseHidden(const std::filesystem::path& path) { return path.filename().string().rfind(".fuse_hidden", 0) == 0; }

// Removes one file (std::filesystem::remove; tests put a file system's behaviour in its place).
using RemoveFileFn = std::function<bool(const std::filesystem::path&, std::error_code&)>;

namespace detail {

// Removes what lies below dir as it was listed at the start, deepest first, each
// entry at most once; ".fuse_hidden" files are left to go with their last handle.
inline void RemoveBelow(const std::filesystem::path& dir, const RemoveFileFn& remove_file) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::directory_entry> entries;
  fs::directory_iterator it(dir, ec), end;
  for (; !ec && it != end; it.increment(ec)) entries.push_back(*it);
  for (const fs::directory_entry& entry : entries) {
    std::error_code entry_ec;
    if (fs::is_directory(entry.symlink_status(entry_ec))) {
      RemoveBelow(entry.path(), remove_file);
      fs::remove(entry.path(), entry_ec);
    } else if (!IsFuseHidden(entry.path())) {
      remove_file(entry.path(), entry_ec);
    }
  }
}

inline bool Gone(const std::string& dir) {
  std::error_code ec;
  return std::filesystem::symlink_status(dir, ec).type() == std::filesystem::file_type::not_found;
}

}  // namespace detail

// Removes dir and everything below it in at most a few passes, waiting a little
// between them for a file system that lets go of a closed file late (FUSE
// releases after close returns). What is still there after the last pass (a
// file still open there, or one this process may not remove) stays, with a
// line on stderr; false then.
inline bool RemoveFolder(const std::string& dir, const RemoveFileFn& remove_file = [](const std::filesystem::path& p, std::error_code& ec) {
  return std::filesystem::remove(p, ec);
}) {
  namespace fs = std::filesystem;
  constexpr int kPasses = 4;
  for (int pass = 0; pass < kPasses; ++pass) {
    if (detail::Gone(dir)) return true;
    detail::RemoveBelow(dir, remove_file);
    std::error_code ec;
    fs::remove(dir, ec);
    if (detail::Gone(dir)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50 << pass));
  }
  std::size_t left = 0;
  std::error_code ec;
  fs::recursive_directory_iterator it(dir, ec), end;
  for (; !ec && it != end; it.increment(ec)) left += !it->is_directory(ec);
  std::cerr << "Left " << dir << " in place: " << left << (left == 1 ? " file" : " files")
            << " below it could not be removed (on a user-space file system a file still open stays as .fuse_hidden)\n";
  return false;
}

}  // namespace testsupport
