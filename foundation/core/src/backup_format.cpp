// Packing and unpacking of the backup file's headers and entry names.
#include "core/backup_format.h"

#include <cstring>

#include "platform/codec.h"

namespace {

void PutInt(std::uint8_t* at, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::int32_t GetInt(const std::uint8_t* at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(at[i]) << (8 * i);
  return static_cast<std::int32_t>(v);
}

bool IsDriveLetter(const std::string& part) {
  return part.size() >= 2 && part[1] == ':' &&
         ((part[0] >= 'A' && part[0] <= 'Z') || (part[0] >= 'a' && part[0] <= 'z'));
}

}  // namespace

BackupHeaderBytes PackBackupHeader(const CBackupHeader& header) {
  BackupHeaderBytes bytes{};
  PutInt(&bytes[0], header.size);
  PutInt(&bytes[4], header.version);
  PutInt(&bytes[16], header.date);
  PutInt(&bytes[20], 1);
  PutInt(&bytes[24], 1);
  PutInt(&bytes[68], header.data_version);
  return bytes;
}

CBackupHeader UnpackBackupHeader(const BackupHeaderBytes& bytes) {
  CBackupHeader header;
  header.size = GetInt(&bytes[0]);
  header.version = GetInt(&bytes[4]);
  header.date = GetInt(&bytes[16]);
  header.data_version = GetInt(&bytes[68]);
  return header;
}

BackupEntryBytes PackBackupEntry(const CBackupEntry& entry) {
  BackupEntryBytes bytes{};
  PutInt(&bytes[0], entry.size);
  std::memcpy(&bytes[4], entry.name.data(), entry.name.size());
  PutInt(&bytes[264], entry.version);
  PutInt(&bytes[268], entry.length);
  bytes[272] = entry.sum;
  return bytes;
}

bool UnpackBackupEntry(const BackupEntryBytes& bytes, CBackupEntry* entry) {
  const auto* name = reinterpret_cast<const char*>(&bytes[4]);
  const void* end = std::memchr(name, 0, kBackupNameField);
  if (end == nullptr) return false;
  entry->size = GetInt(&bytes[0]);
  entry->name.assign(name, static_cast<const char*>(end));
  entry->version = GetInt(&bytes[264]);
  entry->length = GetInt(&bytes[268]);
  entry->sum = bytes[272];
  return true;
}

bool EntryNameFromPath(const std::string& relative, std::string* name) {
  std::string out = plat::ToCp1252(relative);
  if (plat::FromCp1252(out) != relative) return false;  // a character that 1252 lacks
  for (char& c : out) {
    if (c == '/') c = '\\';
  }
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
    if (part.empty() || part == "." || part == ".." || (start == 0 && IsDriveLetter(part))) return false;
    if (end == std::string::npos) break;
    path[end] = '/';
    start = end + 1;
  }
  *relative = path;
  return true;
}
