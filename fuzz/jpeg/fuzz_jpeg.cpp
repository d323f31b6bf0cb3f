// Feeds arbitrary bytes to the JPEG frame-header reader of the PDF writer and
// aborts when it accepts a frame the writer could not describe.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "output/pdf_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto info = ReadJpegInfo(std::string_view(reinterpret_cast<const char*>(data), size));
  if (info && (info->width <= 0 || info->height <= 0 ||
               (info->components != 1 && info->components != 3 && info->components != 4))) {
    std::abort();
  }
  return 0;
}
