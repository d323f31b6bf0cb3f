// Shared fixtures of the HBCI tests: a message sink that records, a temporary
// current folder for the protocol file, and answers built byte by byte.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/message_sink.h"
#include "platform/folders.h"
#include "testsupport/recording_sink.h"
#include "testsupport/temp_dir.h"

// Records every message and answers with its default button.
class RecordingSink : public testsupport::RecordingSink {
 public:
  RecordingSink() { answer = kDefaultButton; }
};

// Runs each test in a fresh current folder, so "protokoll.txt" lands there.
class InTempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testsupport::MakeTempFolder("hbci-test-");
    ASSERT_FALSE(dir_.empty());
    old_ = plat::CurrentDir();
    plat::SetCurrentDir(dir_.string());
  }
  void TearDown() override {
    plat::SetCurrentDir(old_);
    std::filesystem::remove_all(dir_);
  }
  std::string ReadLog() const {
    std::ifstream in(dir_ / "protokoll.txt", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::filesystem::path dir_;
  std::string old_;
  RecordingSink sink_;
};

// An encrypted answer around the inner segments, as a bank sends it.
inline std::string EncryptedAnswer(const std::string& inner, const std::string& dialog_id = "DLG1") {
  std::string head = "HNHBK:1:3+000000000000+220+" + dialog_id + "+1+1:1'";
  std::string body = "HNVSK:998:2+998+1+1::0+1+2:2:13:@8@" + std::string(8, '\0') +
                     ":5:1+280:12345678:user:V:0:0+0'HNVSD:999:1+@" + std::to_string(inner.size()) + "@" + inner +
                     "'";
  return head + body + "HNHBS:5:1+1'";
}
