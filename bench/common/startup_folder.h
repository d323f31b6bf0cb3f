// The program folder of the start-up benchmarks: the start screen's picture,
// the VAT-change reminder already seen and 10,000 customers.
#pragma once

#include <filesystem>
#include <string>

#include "bench_customer.h"
#include "core/ini_settings.h"
#include "core/record_store.h"
#include "data/adresse.h"
#include "platform/folders.h"

namespace benchdata {

constexpr int kStartupCustomers = 10000;

// Writes the folder dir (which becomes the current folder) with the picture
// file copied in as "bg0.jpg".
inline void WriteStartupFolder(const std::filesystem::path& dir, const std::filesystem::path& picture) {
  namespace fs = std::filesystem;
  fs::create_directories(dir / "daten");
  fs::copy_file(picture, dir / "bg0.jpg", fs::copy_options::overwrite_existing);
  plat::SetCurrentDir(dir.string());
  CIniSettings().WriteInt("MwStUmstellung", 1);
  CAdresse a;
  for (int i = 0; i < kStartupCustomers; ++i) {
    FillCustomer(a, i);
    a.GetStore()->Write(a);
  }
}

}  // namespace benchdata
