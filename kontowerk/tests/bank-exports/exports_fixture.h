// The banking library loaded as the main program loads it, each test in a fresh
// current folder with its data folder, with a fake bank behind a local TLS
// server that the library reaches through the platform's test route.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "fake_bank.h"
#include "hbci/base64.h"
#include "hbci_test_support.h"
#include "kontowerk/hbci_blocks.h"
#include "platform/clock.h"
#include "platform/codec.h"
#include "platform/dynlib.h"
#include "platform/https_test_route.h"
#include "statements/dtaus_reader.h"
#include "tls_test_server.h"

class ExportsTest : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    // The caller's program folder, with the data folder the main program makes.
    ASSERT_TRUE(std::filesystem::create_directory(dir_ / "daten"));
    now_ = {2026, 3, 15, 10, 15, 0, 0};
    plat::SetFixedTime(&now_);
    answer_ = DefaultAnswer;
    server_ = std::make_unique<plat::test::TlsTestServer>(dir_.string(), "bank.test",
                                                          [this](const plat::test::TlsRequest& r) { return Respond(r); });
    plat::SetHttpsTestRoute(server_->ca_file(), "bank.test:443:127.0.0.1:" + std::to_string(server_->port()));
    ASSERT_TRUE(lib_.Open(kKontowerkLibraryName)) << lib_.error();
  }
  void TearDown() override {
    lib_.Close();
    plat::SetHttpsTestRoute("", "");
    server_.reset();
    plat::SetFixedTime(nullptr);
    InTempDir::TearDown();
  }

  template <class F>
  F* Fn(const char* name) {
    auto* f = reinterpret_cast<F*>(lib_.Symbol(name));
    EXPECT_NE(f, nullptr) << name;
    return f;
  }
  std::string LastError() {
    char buffer[1024];
    return Fn<GlobalGetLastErrorFunction>("GlobalGetLastError")(buffer);
  }
  // The own account at the fake bank.
  static HbciKontoInfo Konto() {
    HbciKontoInfo k{};
    std::strcpy(k.szBlz, "20010020");
    std::strcpy(k.szKontonummer, "1234567");
    std::strcpy(k.szPin, "12345");
    std::strcpy(k.szUrl, "https://bank.test/hbci");
    std::strcpy(k.szInhaber, "Max Muster");
    std::strcpy(k.szBenutzerkennung, "user1");
    return k;
  }
  // The bank's answers by request; the default answers everything as accepted.
  // fn runs on the server's thread and must not call Sent().
  void Answer(std::function<std::string(const SentMessage&)> fn) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(fn);
  }
  void ClearSent() {
    std::lock_guard lock(mutex_);
    sent_.clear();
  }
  std::vector<SentMessage> Sent() {
    std::lock_guard lock(mutex_);
    return sent_;
  }
  // The requests that carried a segment of that name.
  std::vector<SentMessage> SentWith(const std::string& segment) {
    std::vector<SentMessage> out;
    for (const auto& m : Sent())
      if (m.Has(segment)) out.push_back(m);
    return out;
  }

 private:
  std::string Respond(const plat::test::TlsRequest& r) {
    std::lock_guard lock(mutex_);
    sent_.push_back(ParseRequest(DecodeBase64(r.body)));
    const std::string inner = answer_(sent_.back());
    if (inner.empty()) return "";
    return EncodeBase64Lines(EncryptedAnswer(plat::ToCp1252(inner), "DLG1"));
  }

  plat::LocalTime now_{};
  std::unique_ptr<plat::test::TlsTestServer> server_;
  std::mutex mutex_;
  std::function<std::string(const SentMessage&)> answer_;
  std::vector<SentMessage> sent_;

 protected:
  plat::DynamicLibrary lib_;
};

// A synchronisation answer with the bank's limits: collective debit, collective
// transfer, purpose lines.
inline std::string SyncAnswerWithLimits(int debits, int transfers, int lines) {
  return kOk + "HIRMS:3:2:5+0020::ok'HISYN:4:3:5+SYS42'HISLAS:5:5:3+1+1+" + std::to_string(debits) +
         "'HISUBS:6:5:3+1+1+" + std::to_string(transfers) + "'HIUEBS:7:4:3+1+1+" + std::to_string(lines) + "'";
}

// The DTAUS file that a collective order carried.
inline CDtausDatei SentFile(const SentMessage& m, const std::string& segment) {
  const std::string s = m.Segment(segment);
  const std::size_t at = s.find('@');
  const std::size_t end = s.find('@', at + 1);
  const std::size_t n = std::stoul(s.substr(at + 1, end - at - 1));
  CDtausDatei file;
  DtausFileStamp stamp;
  EXPECT_EQ(ReadDtausBytes("order", s.substr(end + 1, n), file, stamp), 1);
  return file;
}
