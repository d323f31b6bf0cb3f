// Feeds arbitrary bytes to the HBCI answer unwrapping and the segment reader, and
// looks up every component of every segment read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "hbci/envelope.h"
#include "hbci/mem_file.h"
#include "hbci/segment_reader.h"
#include "hbci/variable_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MemFile answer(std::string(reinterpret_cast<const char*>(data), size));
  MemFile inner;
  CHbciVariableStore store;
  if (!UnwrapAnswer(answer, inner, store)) inner = MemFile(answer.Bytes());
  CHbciSegmentReader reader(inner);
  CHbciMessage message;
  reader.ReadMessage(message);
  for (const CHbciSegment& segment : message.Segments()) {
    for (int element = 1; element <= 20; ++element) {
      for (int component = 1; segment.HasElement(element, component); ++component) {
        segment.GetElement(element, component).Text();
      }
    }
  }
  message.FindSegment("HIRMS", 3);
  return 0;
}
