// Feeds arbitrary bytes as "konten.dat" to the account store opened read-only: every
// slot is read (the layout migration and the PIN takeover of older records run, and
// nothing may be written back), then every record in use is scanned and handed to
// the dialog engine's account object. Aborts when the read-only store changed the
// file. Runs in a program folder of its own with its own data-protection key.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../common/program_folder_support.h"
#include "accounts/account_tables.h"
#include "accounts/konto.h"
#include "core/data_path.h"
#include "hbci/hbci_konto.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::SilenceMessages();
  // The data-protection key lives in the scratch folder too, set before the program folder is entered.
  const fs::path& root = fuzzsupport::ScratchFolder("fuzz-konten-");
  fs::create_directories(root / "key");
  ::setenv("XDG_CONFIG_HOME", (root / "key").c_str(), 1);
  fuzzsupport::EnterProgramFolder("fuzz-konten-");
  g_KontenDatei.SetReadOnly(1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string path = GetDataPath("konten.dat");
  fuzzsupport::WriteAll(path, bytes);
  g_KontenDatei.Reset();
  CKonto konto;
  const int slots = g_KontenDatei.GetRecordCount();
  for (int i = 0; i < slots; ++i) g_KontenDatei.Read(i, konto);
  while (g_KontenDatei.ScanNext(konto, nullptr, 0)) {
    CHbciKonto account;
    konto.FillHbciKonto(account);
  }
  g_KontenDatei.Reset();
  if (fuzzsupport::ReadAll(path) != bytes) std::abort();
  return 0;
}
