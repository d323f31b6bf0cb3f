// Creation mask and the users' shared folder on POSIX, with the default access
// list written as the kernel's extended attribute (no library needed).
#include "platform/shared_folder.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>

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
bool SetDefaultAcl(const std::string& path) {
  const AclEntry entries[] = {{kUserObj, 7, kNoId}, {kGroupObj, 7, kNoId}, {kOther, 0, kNoId}};
  unsigned char bytes[sizeof kAclVersion + sizeof entries];
  std::memcpy(bytes, &kAclVersion, sizeof kAclVersion);
  std::memcpy(bytes + sizeof kAclVersion, entries, sizeof entries);
  return ::setxattr(path.c_str(), "system.posix_acl_default", bytes, sizeof bytes, 0) == 0;
}

}  // namespace

void SetCreationMask(unsigned mask) { ::umask(static_cast<mode_t>(mask & 0777)); }

bool ShareFolderWithUsers(const std::string& path) {
  const struct group* users = ::getgrnam("users");
  if (!users) return false;
  if (::chown(path.c_str(), static_cast<uid_t>(-1), users->gr_gid) != 0) return false;
  if (::chmod(path.c_str(), 02770) != 0) return false;
  SetDefaultAcl(path);  // a file system without access lists keeps the group and mode alone
  return true;
}

bool IsSharedWithUsers(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  const struct group* users = ::getgrnam("users");
  return users && st.st_gid == users->gr_gid && (st.st_mode & S_ISGID) && (st.st_mode & S_IWGRP);
}

bool CanWriteFolder(const std::string& path) { return ::access(path.c_str(), W_OK | X_OK) == 0; }

std::string FolderGroup(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  if (const struct group* g = ::getgrgid(st.st_gid)) return g->gr_name;
  return std::to_string(st.st_gid);
}

}  // namespace plat
