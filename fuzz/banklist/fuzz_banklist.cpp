// Feeds arbitrary bytes as a bank list to the import into "finblz.dat" (the question
// before the import is answered with OK), then reads the directory back. Runs in a
// program folder of its own.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "../common/program_folder_support.h"
#include "hbci/bank_list_import.h"
#include "hbci/fin_blz.h"

namespace fs = std::filesystem;

namespace {

fs::path g_list;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::SilenceMessages();
  g_list = fuzzsupport::EnterProgramFolder("fuzz-banklist-") / "blz.csv";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::WriteAll(g_list, std::string_view(reinterpret_cast<const char*>(data), size));
  ImportBankList([] { return g_list.string(); });
  CFinBlzRecord record;
  while (g_FinBlzDatei.ScanNext(record, nullptr, 0)) {
  }
  g_FinBlzDatei.Reset();
  return 0;
}
