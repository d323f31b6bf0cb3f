// Fixtures of the account tests: the test program runs in a fresh program folder
// with an empty "daten/" folder and its own data-protection key; each test starts
// with empty "konten.dat" and "umsatz.dat".
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "accounts/account_tables.h"
#include "core/data_path.h"
#include "core/record_stream.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "testsupport/temp_dir.h"

inline std::string FreshFolder(const std::string& stem) { return testsupport::MakeTempFolder(stem); }

// Points the data protection at a key folder of its own for as long as it lives.
class KeyFolder {
 public:
  KeyFolder() : dir_(FreshFolder("accounts-key-")) {
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) saved_ = old, had_ = true;
    ::setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
  }
  const std::string& path() const { return dir_; }
  ~KeyFolder() {
    if (had_) ::setenv("XDG_CONFIG_HOME", saved_.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

 private:
  std::string dir_;
  std::string saved_;
  bool had_ = false;
};

class AccountsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    dir_ = FreshFolder("accounts-");
    ASSERT_TRUE(plat::SetCurrentDir(dir_));
    ASSERT_EQ(GetProgramDir(), dir_ + "/");
    ASSERT_TRUE(plat::CreatePath(dir_ + "/daten"));
    key_ = std::make_unique<KeyFolder>();
  }
  void TearDown() override {
    key_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

 private:
  std::string dir_;
  std::unique_ptr<KeyFolder> key_;
};

class AccountsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(g_KontenDatei.DeleteAll(), 1);
    ASSERT_EQ(g_UmsatzDatei.DeleteAll(), 1);
  }
};

// The records of a substituted file as the records serialized them.
inline std::vector<std::string> PlainSlots(const std::string& path, int size) {
  plat::File f;
  f.Open(path, plat::File::Access::Read);
  std::vector<std::string> slots;
  for (std::int64_t pos = 0; pos + size <= f.Length(); pos += size) {
    CRecordStream s(size, CRecordStream::kLoad);
    f.Seek(pos);
    f.Read(s.GetBuffer(), static_cast<std::size_t>(size));
    s.Unscramble(size);
    slots.emplace_back(reinterpret_cast<const char*>(s.GetBuffer()), static_cast<std::size_t>(size));
  }
  return slots;
}

inline bool FileHolds(const std::string& path, int size, std::string_view text) {
  for (const std::string& slot : PlainSlots(path, size))
    if (slot.find(text) != std::string::npos) return true;
  return false;
}

// Overwrites n bytes of a file at pos.
inline void PokeFile(const std::string& path, std::int64_t pos, const void* bytes, std::size_t n) {
  plat::File f;
  f.Open(path, plat::File::Access::ReadWrite, plat::File::Create::Keep);
  f.Seek(pos);
  f.Write(bytes, n);
}
