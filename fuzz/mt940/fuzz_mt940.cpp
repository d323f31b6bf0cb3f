// Feeds arbitrary bytes to the MT940 statement parser.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "statements/mt940_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CMt940Parser parser;
  std::vector<CMt940Entry> entries;
  parser.Parse(std::string_view(reinterpret_cast<const char*>(data), size), &entries);
  return 0;
}
