// Feeds arbitrary bytes to the DTAUS reader; the head of the input also serves as
// the file name, so that the name pattern is exercised too.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "statements/dtaus_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CDtausDatei file;
  DtausFileStamp stamp;
  ReadDtausBytes(bytes.substr(0, std::min<std::size_t>(size, 24)), bytes, file, stamp);
  return 0;
}
