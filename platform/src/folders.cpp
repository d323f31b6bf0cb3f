// Folder services on POSIX and the XDG base-directory rules.
#include "platform/folders.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sstream>
#include <limits.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/bounded_read.h"
#include "write_point.h"

namespace plat {

std::string CurrentDir() {
  std::string buf(PATH_MAX, '\0');
  if (!::getcwd(buf.data(), buf.size())) return ".";
  // Cuts the buffer at the terminator getcwd wrote; otherwise the path would carry the padding
  // zeros.
  buf.resize(std::char_traits<char>::length(buf.c_str()));
  return buf;
}

bool SetCurrentDir(const std::string& path) { return ::chdir(path.c_str()) == 0; }

std::string ExecutableDir() {
  std::string buf(PATH_MAX, '\0');
  ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return CurrentDir() + "/";
  // readlink writes no terminator, so its return value is the only measure of the length.
  buf.resize(static_cast<std::size_t>(n));
  // The slash is kept, so callers can append a name directly: "/opt/app/tool" gives "/opt/app/".
  return buf.substr(0, buf.rfind('/') + 1);
}

std::vector<DirEntry> ListDir(const std::string& path) {
  std::vector<DirEntry> out;
  DIR* dir = ::opendir(path.c_str());
  // A folder that cannot be opened gives the same empty list as an empty one.
  if (!dir) return out;
  while (dirent* e = ::readdir(dir)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    // A link to a folder counts as a folder; a dangling link is still listed, as a non-folder.
    bool is_dir = ::stat((path + "/" + name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    out.push_back({name, is_dir});
  }
  ::closedir(dir);
  // readdir promises no order; names are sorted by byte value.
  std::sort(out.begin(), out.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  return out;
}

// Creates each prefix of the path in turn. For "/a/b/" these are "/a" with 0755, "/a/b" with the
// given mode, and "/a/b/", which already exists. The umask still reduces both modes, and folders
// already there keep theirs.
bool CreatePath(const std::string& path, unsigned mode) {
  if (path.empty()) return false;
  std::size_t pos = 0;
  while (pos != std::string::npos) {
    pos = path.find('/', pos + 1);
    std::string part = path.substr(0, pos);
    if (part.empty()) continue;
    // Trailing slashes do not hide the last folder: it is last if only slashes follow.
    const bool last = pos == std::string::npos || path.find_first_not_of('/', pos) == std::string::npos;
    const mode_t made = last ? static_cast<mode_t>(mode & 07777) : 0755;
    if (::mkdir(part.c_str(), made) != 0 && errno != EEXIST) return false;
  }
  struct stat st {};
  // EEXIST also comes up when a plain file has the name, so the result is checked to be a folder.
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool RemoveFolder(const std::string& path) { return ::rmdir(path.c_str()) == 0; }

bool SyncFolder(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  WritePoint();
  // Some file systems cannot sync a folder and answer EINVAL; that counts as done. errno is looked
  // at before WriteReturned and close can change it.
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
  WriteReturned();
  ::close(fd);
  return ok;
}

FolderLock::~FolderLock() { Unlock(); }

// flock on a descriptor of the folder: the lock belongs to that open folder, so
// a second FolderLock of the same process conflicts with it.
bool FolderLock::TryLock(const std::string& folder, bool* missing) {
  // A lock already held is given up first, even if the new attempt then fails.
  Unlock();
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Tells a folder that is not there from one that is locked by another holder, since both return
  // false.
  if (missing) *missing = fd < 0 && errno == ENOENT;
  if (fd < 0) return false;
  int r;
  while ((r = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (r != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

void FolderLock::Unlock() {
  // Closing the descriptor drops the flock with it, so no separate unlock call is made.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

namespace {

std::string Home() {
  // An empty HOME counts as unset.
  if (const char* h = std::getenv("HOME"); h && *h) return h;
  if (passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/tmp";
}

std::string EnvOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  // The XDG rules ignore relative paths.
  if (v && v[0] == '/') return v;
  return fallback;
}

// Reads a folder of user-dirs.dirs ("XDG_DESKTOP_DIR": "$HOME/Schreibtisch" and the
// like), which another program writes: only a regular file of at most 64 KB.
std::string FromUserDirs(const std::string& config, const std::string& name) {
  std::string bytes;
  // Any failure, including a file that is too large, gives an empty result, and GetSpecialFolder
  // then takes its default.
  if (!ReadFileWithin(config + "/user-dirs.dirs", std::size_t{64} << 10, &bytes).ok()) return {};
  std::istringstream in(bytes);
  std::string line;
  while (std::getline(in, line)) {
    // The key includes the equals sign and opening quote and must start the line, so comment lines
    // and longer names do not match.
    const std::string key = name + "=\"";
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    if (auto q = value.find('"'); q != std::string::npos) value.resize(q);
    // With the home folder /home/user, "$HOME/Schreibtisch" becomes "/home/user/Schreibtisch"; 5
    // is the length of "$HOME".
    if (value.rfind("$HOME", 0) == 0) value = Home() + value.substr(5);
    // A value that is not absolute is passed over, and the search goes on with the next line.
    if (!value.empty() && value[0] == '/') return value;
  }
  return {};
}

}  // namespace

// Only works out the path; the folder is neither created nor checked, so callers may get one that
// does not exist.
std::string GetSpecialFolder(SpecialFolder which) {
  std::string config = EnvOr("XDG_CONFIG_HOME", Home() + "/.config");
  std::string data = EnvOr("XDG_DATA_HOME", Home() + "/.local/share");
  switch (which) {
    case SpecialFolder::Desktop: {
      std::string d = FromUserDirs(config, "XDG_DESKTOP_DIR");
      return d.empty() ? Home() + "/Desktop" : d;
    }
    case SpecialFolder::Documents: {
      std::string d = FromUserDirs(config, "XDG_DOCUMENTS_DIR");
      return d.empty() ? Home() + "/Documents" : d;
    }
    case SpecialFolder::ApplicationsMenu: return data + "/applications";
    case SpecialFolder::Autostart: return config + "/autostart";
    case SpecialFolder::Config: return config;
    case SpecialFolder::Data: return data;
  }
  return config;
}

}  // namespace plat
