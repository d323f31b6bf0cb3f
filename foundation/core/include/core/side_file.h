// A side file beside a record file: what a cache keeps of the record file in one
// state of it, so that a new program, or another running copy, takes the cache
// from there instead of scanning the record file. It is never the source of
// truth. It is written only for a state that proves itself (the shared count of
// this machine was read, and the file's last change lay far enough behind:
// CDatenDatei::FileState::Proves), to a new file beside it that
// then replaces it; it is read only while the record file is in exactly the
// state its header names, only as a regular file of at most a bound, and only
// whole: every byte lies under a check sum, the header's or its section's.
//
// Layout (little-endian): the kind (4 bytes), the record size (int32), the
// record file's state: length, modification and change time (int64 each),
// device, inode, count identity and count (uint64 each); the number of sections
// (int32), then for each its length (int64) and check sum (uint64); the check sum
// of the header bytes before it (uint64). The sections follow one after another.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/record_store.h"
#include "platform/file.h"

class CSideFile {
 public:
  using Section = std::span<const unsigned char>;

  // Writes the sections for the state of the store's file; false when the state
  // proves nothing or the file could not be written (the cache works without).
  static bool Write(const std::string& path, const char (&kind)[5], const CDatenDatei& store,
                    const CDatenDatei::FileState& state, std::initializer_list<Section> sections);

  // Opens the file when it is of the kind, was written for exactly this state of
  // the store's file, which proves itself, has `sections` sections and is at
  // most max_bytes long; false else.
  bool Open(const std::string& path, const char (&kind)[5], const CDatenDatei& store,
            const CDatenDatei::FileState& state, int sections, std::int64_t max_bytes);
  // Section i of the file opened, whole, its sum checked; none when it cannot be
  // read or is not what the header says.
  std::optional<std::vector<unsigned char>> Read(int i);
  std::int64_t Length(int i) const { return sections_[static_cast<std::size_t>(i)].length; }

  // The check sum of the side files' sections and headers.
  static std::uint64_t Sum(const unsigned char* bytes, std::size_t n);

 private:
  struct Part {
    std::int64_t start = 0;
    std::int64_t length = 0;
    std::uint64_t sum = 0;
  };
  // Forgets the file opened; false.
  bool Fail();

  plat::File file_;
  std::vector<Part> sections_;
};
