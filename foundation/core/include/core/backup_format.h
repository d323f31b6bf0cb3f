// The byte layout of a backup file: the 72-byte file header, the 276-byte entry
// header in front of each stored file, and the "\"-separated Windows-1252 entry
// names. All integers are little-endian int32.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr int kBackupHeaderSize = 72;
inline constexpr int kBackupFormatVersion = 4;
inline constexpr int kBackupEntrySize = 276;
inline constexpr int kBackupEntryVersion = 3;
inline constexpr int kBackupNameField = 260;  // at most 259 characters and the zero

using BackupHeaderBytes = std::array<std::uint8_t, kBackupHeaderSize>;
using BackupEntryBytes = std::array<std::uint8_t, kBackupEntrySize>;

struct CBackupHeader {
  std::int32_t size = kBackupHeaderSize;
  std::int32_t version = kBackupFormatVersion;
  std::int32_t date = 0;  // day + month * 256 + year * 65536
  std::int32_t data_version = 0;
};

struct CBackupEntry {
  std::int32_t size = kBackupEntrySize;
  std::string name;  // Windows-1252, "\" between folders, no terminating zero
  std::int32_t version = kBackupEntryVersion;
  std::int32_t length = 0;
  std::uint8_t sum = 0;
};

BackupHeaderBytes PackBackupHeader(const CBackupHeader& header);
CBackupHeader UnpackBackupHeader(const BackupHeaderBytes& bytes);

// Whether the n bytes agree, as far as they go, with the start of a backup's
// file header in every field it fixes: its size, the format version, the two
// 1s and the zeros (the date and the caller's data version may be anything).
// True for n 0; bytes past the header's 72 are not looked at.
bool BeginsLikeBackupHeader(const std::uint8_t* bytes, std::size_t n);
// Whether the n bytes begin with a backup's whole file header (the first field
// alone, 72, is no sign: a file of the user may begin with it).
bool IsBackupHeader(const std::uint8_t* bytes, std::size_t n);

// Precondition: entry.name has at most 259 bytes.
BackupEntryBytes PackBackupEntry(const CBackupEntry& entry);
// The name ends at the first zero; false when the name field holds none.
bool UnpackBackupEntry(const BackupEntryBytes& bytes, CBackupEntry* entry);

// The entry name of a "/"-separated relative UTF-8 path; false when it does not
// fit the name field or has a character that Windows-1252 lacks.
bool EntryNameFromPath(const std::string& relative, std::string* name);

// The "/"-separated relative UTF-8 path of an entry name. False for a name that
// would leave the target folder: absolute, with a drive letter, or with an empty,
// "." or ".." part ("\" and "/" both separate parts).
bool PathFromEntryName(const std::string& name, std::string* relative);
