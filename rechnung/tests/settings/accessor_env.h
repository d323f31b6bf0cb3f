// Fixtures of the settings, list and arithmetic tests: a fresh program folder with
// "daten/" for the whole test program; each test starts without "data.ini",
// customers or documents, with the cached settings read afresh.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/data_path.h"
#include "core/ini_settings.h"
#include "data/settings_cache.h"
#include "data/tables.h"
#include "data/text_liste_fill.h"
#include "platform/folders.h"
#include "testsupport/program_folder.h"

class AccessorFolder : public testsupport::ProgramFolderEnvironment {
 public:
  AccessorFolder() : ProgramFolderEnvironment("accessors-") {}
};

class AccessorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::error_code ec;
    std::filesystem::remove(GetDataPath("data.ini"), ec);
    for (CDatenDatei* table : {&g_AdressDatei, &g_RechnungDatei, &g_ArtikelDatei}) {
      table->Reset();
      std::filesystem::remove(table->GetPath(), ec);
    }
    Reload();
  }

  // Writes settings and makes the cached ones see them.
  static void Set(const std::string& key, const std::string& value) {
    ASSERT_TRUE(CIniSettings().WriteString(key, value));
    Reload();
  }
  static void Reload() {
    GetMwstSatz(1, 1);
    GetPortoMwst(1);
    IsBruttopreise(1);
  }

  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
};

// Records what a combo or list box would show, one text per item.
class RecordingFill : public IListFill {
 public:
  void Clear() override { items.clear(); }
  void AddItem(const std::string& text, int picture, int value) override {
    items.push_back(text + "|" + std::to_string(picture) + "|" + std::to_string(value));
  }
  void InsertItem(int index, const std::string& text) override { items.insert(items.begin() + index, text); }

  std::vector<std::string> items;
};
