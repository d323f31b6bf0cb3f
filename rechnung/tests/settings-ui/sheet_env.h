// Fixture of the settings sheet tests: one program folder for the test program;
// each test starts without "data.ini", lists, articles or documents.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/data_path.h"
#include "core/money.h"
#include "data/settings_cache.h"
#include "data/settings_rechnung.h"
#include "data/tables.h"
#include "testsupport/program_folder.h"

class SheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::error_code ec;
    for (const char* f : {"data.ini", "kgruppen.txt", "laender.txt", "endtext.txt"})
      std::filesystem::remove(GetDataPath(f), ec);
    for (CDatenDatei* table : {&g_RechnungDatei, &g_ArtikelDatei}) {
      table->Reset();
      std::filesystem::remove(table->GetPath(), ec);
    }
    Reload();
  }
 public:
  // Reads the process-wide values the program takes from the settings again;
  // a sheet's OK sets the currency of its values.
  static void Reload() {
    CurrencySuffix(CRechnungSettings().Get(settings::kWaehrung).c_str());
    GetMwstSatz(1, 1);
    GetPortoMwst(1);
    IsBruttopreise(1);
  }
  static std::string ReadFile(const std::string& name) {
    std::ifstream in(GetDataPath(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};
