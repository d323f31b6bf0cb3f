// Feeds arbitrary bytes to the HBCI answer side: the unwrapping and the segment
// reader, with a look-up of every component of every segment read, and then one of
// the answer readers, chosen by the input's length. The readers log to "protokoll.txt" in the current folder, so the
// target works in a temporary folder of its own and empties the log after each run.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>

#include "../common/fuzz_support.h"
#include "core/message_sink.h"
#include "hbci/answer_readers.h"
#include "hbci/envelope.h"
#include "hbci/mem_file.h"
#include "hbci/segment_reader.h"
#include "hbci/variable_store.h"

namespace fs = std::filesystem;

namespace {

using AnswerReader = int (*)(MemFile&, CHbciVariableStore&);

constexpr AnswerReader kReaders[] = {
    ParseAnswer,         ParseInitAnswer,     ParseDialogEndAnswer,          ParseBalanceAnswer,
    ParseStatementAnswer, ParseTransferAnswer, ParseDebitAnswer,             ParseCollectiveTransferAnswer,
    ParseCollectiveDebitAnswer};

// The orders whose answers the readers look for, all sent as segment 3.
constexpr const char* kOrders[] = {"HKSYN", "HKSAL", "HKKAZ", "HKUEB", "HKLAS", "HKSUB", "HKSLA"};

class QuietSink : public IMessageSink {
 public:
  int Show(const std::string&, unsigned) override { return 0; }
};

void ReadSegments(const std::string& bytes) {
  MemFile answer(bytes);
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
}

void RunReader(const std::string& bytes) {
  MemFile answer(bytes);
  CHbciVariableStore store;
  for (const char* order : kOrders) store.Get(order).SetInt(3);
  kReaders[bytes.size() % std::size(kReaders)](answer, store);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static QuietSink sink;
  SetMessageSink(&sink);
  fs::current_path(fuzzsupport::ScratchFolder("fuzz_hbci_"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  ReadSegments(bytes);
  RunReader(bytes);
  fs::remove("protokoll.txt");
  return 0;
}
