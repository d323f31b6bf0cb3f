// The number cache's side file beside the record file ("<file>.nummern"): Belegt,
// Nummer and Extern of every slot as they were for one state of the record file,
// so that a new program's first append or number look-up, or another copy's
// after this one's write, need not scan the record file. It is used only while
// the record file is in the state its header names; never the source of truth.
//
// A write that the store's cache follows updates the file in place: the slot's
// bytes (when they changed), then the header with the new state and the sum over
// all slots, so that a stop in between leaves a header that names the record
// file's state before, and a torn write shows in the sum. Only a store whose cache
// was current just before the write follows it; with the shared change count
// that is one store for each count, so two never write the file at once. Where
// the count is kept, a whole new file is counted in it too, so a store knows
// without a look whether the file is still the one it last read or wrote, and
// keeps the file open for the next write.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/record_store.h"
#include "platform/file.h"
#include "platform/shared_counters.h"
#include "record_number_cache.h"

class CNumberFile {
 public:
  // counters: the store's count file (when mapped), which counts the whole new
  // side files at index written.
  CNumberFile(plat::SharedCounters& counters, int written) : counters_(counters), written_(written) {}

  // Writes the whole cache for the state, to a new file that replaces the old.
  // Nothing when it cannot: the store works without.
  void Write(const std::string& path, const CNumberCache& cache, const CDatenDatei::FileState& state,
             int record_size);
  // Fills the cache from the file when it was written for the state (and is
  // whole: header and slot sums); false leaves the cache as it was.
  bool Load(const std::string& path, CNumberCache* cache, const CDatenDatei::FileState& state, int record_size,
            std::int32_t ceiling);
  // After a write that the cache followed: slot went from old to now, and the
  // record file from the state before to after. Done only while the file is
  // the one this object last read or wrote, for the state before.
  void Follow(const std::string& path, int slot, const CNumberCache::Slot& old, const CNumberCache::Slot& now,
              const CDatenDatei::FileState& before, const CDatenDatei::FileState& after, int record_size);
  void Forget();

 private:
  struct Header {
    std::int32_t slots = 0;
    std::uint64_t sum = 0;  // of the slots' hashes
    plat::FileStamp stamp;
    std::optional<std::uint64_t> changes;
  };
  static void Encode(const Header& h, int record_size, unsigned char* bytes);
  static std::optional<Header> Decode(const unsigned char* bytes, int record_size);
  static bool Fits(const Header& h, const CDatenDatei::FileState& state);
  // Whether the file is still the one of the header known: no new file counted
  // since, or (without the count) its header as known.
  bool StillKnown(const Header& known, int record_size);
  // The file open for writing: kept from the last write where the count tells
  // that it is still the one known.
  bool OpenToFollow(const std::string& path);

  plat::SharedCounters& counters_;
  int written_;
  std::optional<Header> known_;
  plat::File file_;
  std::uint64_t known_written_ = 0;  // the count of new files when known_ was read or written
};
