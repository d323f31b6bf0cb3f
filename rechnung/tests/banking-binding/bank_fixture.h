// The online collection against the real banking library and a fake bank behind
// a local TLS server: the own account, documents with pending orders in a fresh
// data folder, the bank's answers by request and the collection's ports recorded.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "banking/hbci_einzug_model.h"
#include "data/ls_einzug.h"
#include "fake_bank.h"
#include "tls_test_server.h"

// A request's raw inner text (the collective order carries its payment file there).
struct BankRequest {
  SentMessage message;
  std::string inner;
};

inline const std::string kBankOk = "HIRMG:2:2+0010::Nachricht entgegengenommen.'";
// Answers every request as accepted.
std::string AcceptingBank(const SentMessage& m);
// Refuses every message with these texts.
inline const std::string kBankRefusal =
    "HIRMG:2:2+9050::Nachricht teilweise fehlerhaft.'HIRMS:3:2:5+9210::Benutzer gesperrt.'";

class BankingTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The bank's inner answer per request (on the server's thread).
  void Answer(std::function<std::string(const SentMessage&)> fn);
  std::vector<BankRequest> Requests();
  // The requests that carried the segment.
  std::vector<BankRequest> RequestsWith(const std::string& segment);

  // A document of the customer over `cents`, marked as collected, and its order.
  CLsEinzug AddOrder(const std::string& holder, const std::string& line1, const std::string& line2,
                     std::int32_t cents);
  // Orders and payments now in the files.
  static std::vector<CLsEinzug> PendingOrders();
  static int PaymentCount();
  // The document of the order, read again.
  static std::int32_t PaidOf(const CLsEinzug& order);

  HbciEinzugPorts Ports();
  std::string server_folder;          // where the server keeps its certificate; empty: the current folder
  std::vector<std::string> messages;  // every message shown, in order
  std::vector<std::string> errors;    // the bank texts of the error dialog

 private:
  std::string Respond(const plat::test::TlsRequest& r);

  std::unique_ptr<plat::test::TlsTestServer> server_;
  std::mutex mutex_;
  std::function<std::string(const SentMessage&)> answer_;
  std::vector<BankRequest> requests_;
};

// The collection of all pending orders with a PIN and a TAN as the dialog takes them.
bool Collect(CHbciEinzugModel& model, const std::string& pin = "12345", const std::string& tan = "123456");
