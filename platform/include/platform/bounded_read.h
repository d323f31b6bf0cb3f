// Reading a file that the user chose or another program wrote: only a regular
// file is read, it is opened without blocking, and never more of it than a bound
// that fits what such a file holds. A FIFO in its place would wait for a writer
// for good, a link to /dev/zero would never end, a huge sparse file would fill
// the memory: each is refused before anything is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/file.h"

namespace plat {

// Why a file was not read.
enum class ReadFault {
  None,
  Unreadable,  // missing, no access, a read error: the cause says which
  NotRegular,  // a folder, a FIFO, a socket, a device, or a link to one of them
  TooLarge,    // longer than the bound (also when it grew beyond it while read)
};

struct ReadOutcome {
  ReadFault fault = ReadFault::None;
  FileCause cause = FileCause::None;  // of Unreadable
  bool ok() const { return fault == ReadFault::None; }
};

// What reading the file at path would meet, from its directory entry alone (the
// file is not opened): NotRegular, TooLarge beyond limit bytes, Unreadable when
// it is missing or cannot be looked at, else None. For a reader that opens the
// file its own way (with plat::File, which refuses the same things).
ReadOutcome ProbeFile(const std::string& path, std::int64_t limit);

// Reads the whole file at path into *bytes when it is a regular file of at most
// limit bytes. Otherwise *bytes is empty and the outcome says why.
ReadOutcome ReadFileWithin(const std::string& path, std::size_t limit, std::string* bytes);

}  // namespace plat
