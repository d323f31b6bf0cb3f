// Feeds arbitrary bytes to the Postbank statement export reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "statements/postbank_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CPostbankImport import;
  import.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
