// The HTTPS session against a local TLS server: the request as sent, one
// connection for a series of requests, and the certificate check.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <stdlib.h>

#include "platform/https.h"
#include "platform/https_test_route.h"
#include "tls_test_server.h"

namespace {

// Runs HTTPS sessions against a TLS server on the loopback address and checks both sides: what the
// session reports and what the server recorded. SetUp starts the server for bank.test in a folder
// of its own and builds the route that sends bank.test:443 to the server's port. Each test sets
// the test route before its session posts, choosing which CA file, if any, is trusted. TearDown
// clears the route, which lives outside the session, then stops the server before removing its
// folder.
class HttpsSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("NO_PROXY", "*", 1);  // a proxy of the environment must not take the local route
    std::random_device rd;
    dir_ = std::filesystem::temp_directory_path() / ("https-test-" + std::to_string(rd()));
    std::filesystem::create_directories(dir_);
    server_ = std::make_unique<plat::test::TlsTestServer>(
        dir_.string(), "bank.test", [](const plat::test::TlsRequest& r) {
          // "size:n" asks for an answer of n bytes.
          if (r.body.starts_with("size:")) return std::string(std::stoul(r.body.substr(5)), 'a');
          return "echo:" + r.body;
        });
    route_ = "bank.test:443:127.0.0.1:" + std::to_string(server_->port());
  }
  void TearDown() override {
    plat::SetHttpsTestRoute("", "");
    server_.reset();
    std::filesystem::remove_all(dir_);
  }
  // A session connected to the host, the route leading to the local server.
  void Connect(plat::HttpsSession& session, const std::string& host) {
    ASSERT_TRUE(session.Open("VarEder/100"));
    ASSERT_TRUE(session.Connect(host, 443));
  }
  std::filesystem::path dir_;
  std::unique_ptr<plat::test::TlsTestServer> server_;
  std::string route_;
};

}  // namespace

// The server numbers connections from 1 as it accepts them, so a 1 on the second request proves
// that it reused the first connection.
TEST_F(HttpsSessionTest, PostsOverOneConnection) {
  plat::SetHttpsTestRoute(server_->ca_file(), route_);
  plat::HttpsSession session;
  ASSERT_TRUE(session.Open("VarEder/100"));
  ASSERT_TRUE(session.Connect("bank.test", 443));
  std::string answer;
  ASSERT_TRUE(session.Post("cgi/hbci", "first", &answer));
  EXPECT_EQ(answer, "echo:first");
  ASSERT_TRUE(session.Post("cgi/hbci", "second", &answer));
  EXPECT_EQ(answer, "echo:second");
  session.Close();
  auto requests = server_->Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].connection, 1);
  const std::string& head = requests[0].head;
  EXPECT_EQ(head.substr(0, head.find("\r\n")), "POST /cgi/hbci HTTP/1.1");
  EXPECT_NE(head.find("\r\nUser-Agent: VarEder/100"), std::string::npos);
  // The body "first" has 5 bytes.
  EXPECT_NE(head.find("\r\nContent-Length: 5"), std::string::npos);
  EXPECT_EQ(head.find("Content-Type"), std::string::npos);
  EXPECT_EQ(head.find("Accept"), std::string::npos);
}

// With no CA file the server's self-signed certificate is unknown. The check fails in the
// handshake, before a request is sent, so the server's list stays empty.
TEST_F(HttpsSessionTest, UnknownCertificateAndBadHostFail) {
  plat::SetHttpsTestRoute("", route_);
  plat::HttpsSession session;
  ASSERT_TRUE(session.Open("VarEder/100"));
  ASSERT_TRUE(session.Connect("bank.test", 443));
  std::string answer;
  plat::HttpsError error = plat::HttpsError::None;
  EXPECT_FALSE(session.Post("", "x", &answer, &error));
  EXPECT_EQ(error, plat::HttpsError::Certificate);
  EXPECT_TRUE(server_->Requests().empty());
  // Connect itself turns down a host with a user part, an empty host, and a session that was not
  // opened.
  EXPECT_FALSE(session.Connect("user@evil.test", 443));
  EXPECT_FALSE(session.Connect("", 443));
  plat::HttpsSession closed;
  EXPECT_FALSE(closed.Connect("bank.test", 443));
}

TEST_F(HttpsSessionTest, TrustedCertificateForAnotherHostFails) {
  plat::SetHttpsTestRoute(server_->ca_file(), "other.test:443:127.0.0.1:" + std::to_string(server_->port()));
  plat::HttpsSession session;
  Connect(session, "other.test");
  std::string answer;
  plat::HttpsError error = plat::HttpsError::None;
  EXPECT_FALSE(session.Post("", "x", &answer, &error));
  EXPECT_EQ(error, plat::HttpsError::Certificate);
  EXPECT_TRUE(server_->Requests().empty());
}

TEST_F(HttpsSessionTest, ServerBelowTls12IsRefused) {
  // Comes before the first connection, since a connection takes its protocol limits from the
  // server's context when it is accepted.
  server_->LimitToTls11();
  plat::SetHttpsTestRoute(server_->ca_file(), route_);
  plat::HttpsSession session;
  Connect(session, "bank.test");
  std::string answer;
  EXPECT_FALSE(session.Post("", "x", &answer));
  EXPECT_TRUE(server_->Requests().empty());
}

TEST_F(HttpsSessionTest, AnswerBodyIsCappedAt16Megabytes) {
  plat::SetHttpsTestRoute(server_->ca_file(), route_);
  plat::HttpsSession session;
  Connect(session, "bank.test");
  std::string answer;
  const std::size_t limit = plat::HttpsSession::kMaxAnswerBytes;
  // The "size:" body makes the server answer with exactly that many bytes: the limit itself still
  // passes, one byte more does not.
  ASSERT_TRUE(session.Post("", "size:" + std::to_string(limit), &answer));
  EXPECT_EQ(answer.size(), limit);
  plat::HttpsError error = plat::HttpsError::None;
  EXPECT_FALSE(session.Post("", "size:" + std::to_string(limit + 1), &answer, &error));
  EXPECT_EQ(error, plat::HttpsError::Transfer);
  // The same string held the full answer of the first post, so this also shows that a failed post
  // leaves no old or partial data.
  EXPECT_TRUE(answer.empty());
}
