// Fixtures of the business-record tests: a fresh program folder with "daten/"
// for the whole test program, empty business files and a fixed today for each
// test, and readers of stored bytes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data_path.h"
#include "core/record.h"
#include "core/record_stream.h"
#include "data/tables.h"
#include "fresh_data.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "testsupport/program_folder.h"

class ProgramFolder : public testsupport::ProgramFolderEnvironment {
 public:
  ProgramFolder() : ProgramFolderEnvironment("business-") {}
};

inline CDatenDatei* const kAllTables[] = {&g_AdressDatei,        &g_RechnungDatei, &g_ArtikelDatei,
                                          &g_KundenZahlungDatei, &g_EinzugDatei,   &g_LieferungDatei,
                                          &g_LagerbuchDatei,     &g_BankBlzDatei};

// Each test starts on 15.12.2026 with no business files.
class BusinessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testenv::StartFresh(kAllTables);
  }
  void TearDown() override { plat::SetFixedTime(nullptr); }
};

// The stored form of a record.
inline std::vector<unsigned char> Stored(CRecord& record) {
  CRecordStream s(8192, CRecordStream::kStore);
  record.Serialize(s);
  return std::vector<unsigned char>(s.GetBuffer(), s.GetBuffer() + s.GetPosition());
}

// Loads a record from stored bytes.
inline void LoadFrom(CRecord& record, const std::vector<unsigned char>& bytes) {
  CRecordStream s(static_cast<int>(bytes.size()), CRecordStream::kStore);
  std::copy(bytes.begin(), bytes.end(), s.GetBuffer());
  s.Restart(CRecordStream::kLoad);
  record.Serialize(s);
}

inline std::int32_t I32(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(b.at(at)) | static_cast<std::uint32_t>(b.at(at + 1)) << 8 |
                                   static_cast<std::uint32_t>(b.at(at + 2)) << 16 |
                                   static_cast<std::uint32_t>(b.at(at + 3)) << 24);
}

inline void PutI32(std::vector<unsigned char>& b, std::size_t at, std::int32_t v) {
  for (int i = 0; i < 4; ++i) b.at(at + static_cast<std::size_t>(i)) = static_cast<unsigned char>(static_cast<std::uint32_t>(v) >> (8 * i));
}

inline std::string Text(const std::vector<unsigned char>& b, std::size_t at, std::size_t width) {
  std::string s(reinterpret_cast<const char*>(b.data() + at), width);
  return s.substr(0, s.find('\0'));
}

inline std::int32_t Packed(int d, int m, int y) { return d + m * 256 + y * 65536; }
