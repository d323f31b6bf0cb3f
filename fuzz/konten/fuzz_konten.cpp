// Feeds arbitrary bytes as "konten.dat" to the account store opened read-only: every
// slot is read (the layout migration and the PIN takeover of older records run, and
// nothing may be written back), then every record in use is scanned and handed to
// the dialog engine's account object. Aborts when the read-only store changed the
// file. Runs in a program folder of its own with its own data-protection key.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <iterator>
#include <string>

#include "accounts/account_tables.h"
#include "accounts/konto.h"
#include "core/data_path.h"
#include "core/message_sink.h"
#include "hbci/hbci_konto.h"
#include "platform/msgbox_flags.h"

namespace fs = std::filesystem;

namespace {

class QuietSink : public IMessageSink {
 public:
  int Show(const std::string&, unsigned) override { return plat::kIdOk; }
};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static QuietSink sink;
  SetMessageSink(&sink);
  const fs::path root = fs::temp_directory_path() / ("fuzz-konten-" + std::to_string(std::random_device()()));
  fs::create_directories(root / "daten");
  fs::create_directories(root / "key");
  ::setenv("XDG_CONFIG_HOME", (root / "key").c_str(), 1);
  fs::current_path(root);
  GetProgramDir();
  g_KontenDatei.SetReadOnly(1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string path = GetDataPath("konten.dat");
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  g_KontenDatei.Reset();
  CKonto konto;
  const int slots = g_KontenDatei.GetRecordCount();
  for (int i = 0; i < slots; ++i) g_KontenDatei.Read(i, konto);
  while (g_KontenDatei.ScanNext(konto, nullptr, 0)) {
    CHbciKonto account;
    konto.FillHbciKonto(account);
  }
  g_KontenDatei.Reset();
  if (ReadAll(path) != bytes) std::abort();
  return 0;
}
