// Feeds arbitrary bytes as a bank list to the import into "finblz.dat" (the question
// before the import is answered with OK), then reads the directory back. Runs in a
// program folder of its own.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/data_path.h"
#include "core/message_sink.h"
#include "hbci/bank_list_import.h"
#include "hbci/fin_blz.h"
#include "platform/msgbox_flags.h"

namespace fs = std::filesystem;

namespace {

class QuietSink : public IMessageSink {
 public:
  int Show(const std::string&, unsigned) override { return plat::kIdOk; }
};

fs::path g_list;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static QuietSink sink;
  SetMessageSink(&sink);
  const fs::path root = fs::temp_directory_path() / ("fuzz-banklist-" + std::to_string(std::random_device()()));
  fs::create_directories(root / "daten");
  fs::current_path(root);
  GetProgramDir();
  g_list = root / "blz.csv";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(g_list, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  ImportBankList([] { return g_list.string(); });
  CFinBlzRecord record;
  while (g_FinBlzDatei.ScanNext(record, nullptr, 0)) {
  }
  g_FinBlzDatei.Reset();
  return 0;
}
