// Data protection with libsodium: XChaCha20-Poly1305 under a random per-user key
// kept in the user's configuration folder, and Argon2id password hashes.
#include "platform/protect.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/folders.h"
#include "write_point.h"

namespace plat {
namespace {

using Key = std::array<unsigned char, crypto_aead_xchacha20poly1305_ietf_KEYBYTES>;
constexpr unsigned char kFormat = 1;  // first byte of every sealed blob

// Wipes the key when it goes out of scope.
struct KeyHolder {
  Key key{};
  ~KeyHolder() { sodium_memzero(key.data(), key.size()); }
};

// A single read may return fewer bytes than asked for, so this loops until n have arrived; end of
// file before that is a failure.
bool ReadExact(int fd, unsigned char* p, std::size_t n) {
  while (n > 0) {
    ssize_t r = ::read(fd, p, n);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    p += r;
    n -= static_cast<std::size_t>(r);
  }
  return true;
}

bool WriteExact(int fd, const unsigned char* p, std::size_t n) {
  WritePoint();
  while (n > 0) {
    ssize_t r = ::write(fd, p, n);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    p += r;
    n -= static_cast<std::size_t>(r);
  }
  WriteReturned();
  return true;
}

// The key folder, created 0700; refused when another user owns it or others may enter it.
bool PrepareFolder(const std::string& folder) {
  if (!CreatePath(GetSpecialFolder(SpecialFolder::Config))) return false;
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st {};
  // EEXIST does not say what is there, so the entry is checked here. lstat does not follow a
  // symbolic link, which therefore fails S_ISDIR.
  return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
         (st.st_mode & 077) == 0;
}

// The checks use the opened descriptor, so they hold for the very file that is read. A file
// shorter or longer than the key is refused before any byte is read.
bool ReadKey(const std::string& path, Key& key) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);  // a FIFO never waits
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            (st.st_mode & 077) == 0 && st.st_size == static_cast<off_t>(key.size()) &&
            ReadExact(fd, key.data(), key.size());
  ::close(fd);
  return ok;
}

// Writes a new random key under a temporary name and links it into place, so that
// two processes starting at once agree on one key.
bool CreateKey(const std::string& path) {
  const std::string tmp = path + "." + std::to_string(::getpid()) + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  KeyHolder fresh;
  crypto_aead_xchacha20poly1305_ietf_keygen(fresh.key.data());
  bool ok = WriteExact(fd, fresh.key.data(), fresh.key.size());
  if (ok) {
    WritePoint();
    // The bytes must reach the disk before the final name exists, or a crash could leave that name
    // on an incomplete key.
    ok = ::fsync(fd) == 0;
    WriteReturned();
  }
  ok = ::close(fd) == 0 && ok;
  if (ok) {
    WritePoint();
    // Unlike rename, link never replaces an existing name: the process that comes second gets
    // EEXIST, counts it as success and leaves the first key in place.
    ok = ::link(tmp.c_str(), path.c_str()) == 0 || errno == EEXIST;
    WriteReturned();
  }
  WritePoint();
  ::unlink(tmp.c_str());
  WriteReturned();
  return ok;
}

// UnprotectData passes create as false, since a new key could not open anything sealed earlier.
bool LoadKey(Key& key, bool create) {
  if (sodium_init() < 0) return false;
  const std::string folder = GetSpecialFolder(SpecialFolder::Config) + "/plat-protect";
  const std::string path = folder + "/user.key";
  if (!PrepareFolder(folder)) return false;
  if (ReadKey(path, key)) return true;
  struct stat st {};
  // A key file that ReadKey refused is not replaced, because data sealed under the old key could
  // then no longer be opened.
  if (!create || ::lstat(path.c_str(), &st) == 0) return false;  // present but refused
  // Reads the file back, because the key in place may be another process's and not the one just
  // made.
  return CreateKey(path) && ReadKey(path, key);
}

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

}  // namespace

// The result is format byte, 24-byte nonce, ciphertext and 16-byte tag, so 5 bytes of plain become
// 1 + 24 + 5 + 16 = 46. The associated bytes are authenticated but not stored: UnprotectData needs
// the same ones again. A key that cannot be loaded or an exception gives nullopt.
std::optional<std::string> ProtectData(std::string_view plain, std::string_view associated) noexcept {
  try {
    KeyHolder k;
    if (!LoadKey(k.key, true)) return std::nullopt;
    constexpr std::size_t kNonce = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
    std::string out(1 + kNonce + plain.size() + crypto_aead_xchacha20poly1305_ietf_ABYTES, '\0');
    auto* p = reinterpret_cast<unsigned char*>(out.data());
    p[0] = kFormat;
    // A nonce must not repeat under one key; with 24 random bytes a repeat is negligibly unlikely,
    // so no counter has to be kept.
    randombytes_buf(p + 1, kNonce);
    unsigned long long len = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(p + 1 + kNonce, &len, Bytes(plain), plain.size(),
                                               Bytes(associated), associated.size(), nullptr, p + 1,
                                               k.key.data());
    out.resize(1 + kNonce + len);
    return out;
  } catch (...) {
    return std::nullopt;
  }
}

std::optional<std::string> UnprotectData(std::string_view sealed, std::string_view associated) noexcept {
  try {
    constexpr std::size_t kNonce = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
    constexpr std::size_t kTag = crypto_aead_xchacha20poly1305_ietf_ABYTES;
    // The shortest blob, with empty plaintext, has 1 + 24 + 16 = 41 bytes. Without the length
    // check the subtraction that sizes plain would wrap around.
    if (sealed.size() < 1 + kNonce + kTag || static_cast<unsigned char>(sealed[0]) != kFormat)
      return std::nullopt;
    KeyHolder k;
    if (!LoadKey(k.key, false)) return std::nullopt;
    const unsigned char* nonce = Bytes(sealed) + 1;
    std::string plain(sealed.size() - 1 - kNonce - kTag, '\0');
    unsigned long long len = 0;
    // Decryption checks the tag over ciphertext and associated bytes; on a mismatch no plaintext
    // is returned.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char*>(plain.data()), &len,
                                                   nullptr, nonce + kNonce, sealed.size() - 1 - kNonce,
                                                   Bytes(associated), associated.size(), nonce,
                                                   k.key.data()) != 0)
      return std::nullopt;
    plain.resize(len);
    return plain;
  } catch (...) {
    return std::nullopt;
  }
}

// The returned text carries its own salt and cost settings, so VerifyPassword needs nothing else
// but the password. An empty string means failure.
std::string HashPassword(std::string_view password) noexcept {
  try {
    if (sodium_init() < 0) return {};
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
      return {};
    return out;
  } catch (...) {
    return {};
  }
}

bool VerifyPassword(std::string_view hash, std::string_view password) noexcept {
  try {
    // crypto_pwhash_STRBYTES counts the terminating zero, so a text of that length or more cannot
    // come from HashPassword.
    if (sodium_init() < 0 || hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
    std::string h(hash);  // must be zero-terminated
    return crypto_pwhash_str_verify(h.c_str(), password.data(), password.size()) == 0;
  } catch (...) {
    return false;
  }
}

}  // namespace plat
