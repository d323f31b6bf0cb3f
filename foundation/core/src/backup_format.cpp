// Packing and unpacking of the backup file's headers and entry names.
#include "core/backup_format.h"

#include <algorithm>
#include <cstring>

#include "platform/codec.h"
#include "platform/little_endian.h"

namespace {

// Converts backup file headers and entries between structs and fixed little-endian byte blocks,
// and checks the names stored in them. Packing starts from a zeroed block and writes fields at
// fixed offsets, and unpacking reads the same offsets back. Header recognition reuses this pair by
// rebuilding the expected header and comparing bytes. Entry names go out through EntryNameFromPath
// and return through PathFromEntryName, which refuses absolute or upward paths before a restore
// builds a target from them.
bool IsDriveLetter(const std::string& part) {
  return part.size() >= 2 && part[1] == ':' &&
         ((part[0] >= 'A' && part[0] <= 'Z') || (part[0] >= 'a' && part[0] <= 'z'));
}

}  // namespace

BackupHeaderBytes PackBackupHeader(const CBackupHeader& header) {
  BackupHeaderBytes bytes{};
  plat::StoreLE<std::int32_t>(&bytes[0], header.size);
  plat::StoreLE<std::int32_t>(&bytes[4], header.version);
  plat::StoreLE<std::int32_t>(&bytes[16], header.date);
  // The ones here and at offset 24 are not unpacked, yet they count when BeginsLikeBackupHeader
  // compares bytes.
  plat::StoreLE<std::int32_t>(&bytes[20], 1);
  plat::StoreLE<std::int32_t>(&bytes[24], 1);
  plat::StoreLE<std::int32_t>(&bytes[68], header.data_version);
  return bytes;
}

CBackupHeader UnpackBackupHeader(const BackupHeaderBytes& bytes) {
  CBackupHeader header;
  header.size = plat::LoadLE<std::int32_t>(&bytes[0]);
  header.version = plat::LoadLE<std::int32_t>(&bytes[4]);
  header.date = plat::LoadLE<std::int32_t>(&bytes[16]);
  header.data_version = plat::LoadLE<std::int32_t>(&bytes[68]);
  return header;
}

// Date and data version are taken from the input itself, so they match whatever they hold, while
// the other bytes must equal a freshly packed header. With n = 6 the size and the first two
// version bytes are compared; n = 0 gives true.
bool BeginsLikeBackupHeader(const std::uint8_t* bytes, std::size_t n) {
  n = std::min(n, static_cast<std::size_t>(kBackupHeaderSize));
  BackupHeaderBytes given{};
  std::copy(bytes, bytes + n, given.begin());
  // The header that carries the given date and data version, all else fixed.
  CBackupHeader header = UnpackBackupHeader(given);
  header.size = kBackupHeaderSize;
  header.version = kBackupFormatVersion;
  const BackupHeaderBytes fixed = PackBackupHeader(header);
  return std::equal(given.begin(), given.begin() + n, fixed.begin());
}

bool IsBackupHeader(const std::uint8_t* bytes, std::size_t n) {
  return n >= static_cast<std::size_t>(kBackupHeaderSize) && BeginsLikeBackupHeader(bytes, n);
}

// The name must be shorter than kBackupNameField, as EntryNameFromPath ensures; the zeroed block
// then supplies its terminator.
BackupEntryBytes PackBackupEntry(const CBackupEntry& entry) {
  BackupEntryBytes bytes{};
  plat::StoreLE<std::int32_t>(&bytes[0], entry.size);
  std::memcpy(&bytes[4], entry.name.data(), entry.name.size());
  plat::StoreLE<std::int32_t>(&bytes[264], entry.version);
  plat::StoreLE<std::int32_t>(&bytes[268], entry.length);
  bytes[272] = entry.sum;
  return bytes;
}

bool UnpackBackupEntry(const BackupEntryBytes& bytes, CBackupEntry* entry) {
  const auto* name = reinterpret_cast<const char*>(&bytes[4]);
  const void* end = std::memchr(name, 0, kBackupNameField);
  // A name without a zero inside its field is refused before *entry is touched.
  if (end == nullptr) return false;
  entry->size = plat::LoadLE<std::int32_t>(&bytes[0]);
  entry->name.assign(name, static_cast<const char*>(end));
  entry->version = plat::LoadLE<std::int32_t>(&bytes[264]);
  entry->length = plat::LoadLE<std::int32_t>(&bytes[268]);
  entry->sum = bytes[272];
  return true;
}

bool EntryNameFromPath(const std::string& relative, std::string* name) {
  std::string out = plat::ToCp1252(relative);
  if (plat::FromCp1252(out) != relative) return false;  // a character that 1252 lacks
  for (char& c : out) {
    if (c == '/') c = '\\';
  }
  // The limit counts 1252 bytes, not those of the input, and leaves one for the closing zero.
  if (out.size() >= static_cast<std::size_t>(kBackupNameField)) return false;
  *name = out;
  return true;
}

bool PathFromEntryName(const std::string& name, std::string* relative) {
  std::string path = plat::FromCp1252(name);
  std::size_t start = 0;
  for (;;) {
    std::size_t end = path.find_first_of("\\/", start);
    const std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // An empty part covers an empty name, a leading or trailing separator and a doubled one.
    if (part.empty() || part == "." || part == ".." || (start == 0 && IsDriveLetter(part))) return false;
    if (end == std::string::npos) break;
    // Both separators are one byte, so positions stay valid: "a\b.txt" becomes "a/b.txt".
    path[end] = '/';
    start = end + 1;
  }
  *relative = path;
  return true;
}
