// Creation mask and the users' shared folder on POSIX: the folder's group and
// mode, the rule for the files inside, and the default access list written as
// the kernel's extended attribute (no library needed).
#include "platform/shared_folder.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "shared_file_access.h"

namespace plat {
namespace {

// The kernel's stored form of an access list: a version, then entries of tag,
// permission bits and id, sorted by tag.
struct AclEntry {
  std::uint16_t tag, perm;
  std::uint32_t id;
};
static_assert(sizeof(AclEntry) == 8, "an entry of the stored access list is 8 bytes");
constexpr std::uint32_t kAclVersion = 2;
constexpr std::uint16_t kUserObj = 0x01, kGroupObj = 0x04, kOther = 0x20;
constexpr std::uint32_t kNoId = 0xFFFFFFFFu;

// Owner and group read and write what is made inside; others get nothing.
// Where the file system keeps no access lists this fails, and nothing of the
// suite depends on it.
bool SetDefaultAcl(const std::string& path) {
  const AclEntry entries[] = {{kUserObj, 7, kNoId}, {kGroupObj, 7, kNoId}, {kOther, 0, kNoId}};
  unsigned char bytes[sizeof kAclVersion + sizeof entries];
  std::memcpy(bytes, &kAclVersion, sizeof kAclVersion);
  std::memcpy(bytes + sizeof kAclVersion, entries, sizeof entries);
  return ::setxattr(path.c_str(), "system.posix_acl_default", bytes, sizeof bytes, 0) == 0;
}

// The group of a folder that ShareFolderWithUsers made; none for any other.
std::optional<gid_t> SharedGroup(const std::string& folder) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
  if (!(st.st_mode & S_ISGID) || !(st.st_mode & S_IWGRP)) return std::nullopt;
  const struct group* users = ::getgrnam("users");
  if (!users || st.st_gid != users->gr_gid) return std::nullopt;
  return st.st_gid;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool TakeSharedFolderAccess(int fd, const std::string& path) {
  const std::optional<gid_t> group = SharedGroup(FolderOf(path));
  if (!group) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0) return true;
  if (st.st_gid != *group && ::fchown(fd, static_cast<uid_t>(-1), *group) != 0) return true;
  if ((st.st_mode & 07777) != kSharedFileMode) ::fchmod(fd, kSharedFileMode);  // another member's file stays
  return true;
}

void SetCreationMask(unsigned mask) { ::umask(static_cast<mode_t>(mask & 0777)); }

bool ShareFolderWithUsers(const std::string& path) {
  const struct group* users = ::getgrnam("users");
  if (!users) return false;
  if (::chown(path.c_str(), static_cast<uid_t>(-1), users->gr_gid) != 0) return false;
  if (::chmod(path.c_str(), 02770) != 0) return false;
  SetDefaultAcl(path);  // a help for other programs' files only: the suite's take kSharedFileMode
  return true;
}

bool IsSharedWithUsers(const std::string& path) { return SharedGroup(path).has_value(); }

bool CanWriteFolder(const std::string& path) { return ::access(path.c_str(), W_OK | X_OK) == 0; }

std::string FolderGroup(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  if (const struct group* g = ::getgrgid(st.st_gid)) return g->gr_name;
  return std::to_string(st.st_gid);
}

}  // namespace plat
