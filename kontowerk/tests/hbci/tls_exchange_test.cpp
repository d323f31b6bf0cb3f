// The HTTPS client and the dialog engine against a local TLS server, reached
// through the test route of the platform layer.
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "hbci/base64.h"
#include "hbci/http_client.h"
#include "hbci/mem_file.h"
#include "platform/https_test_route.h"
#include "tls_test_server.h"

using HbciHttpExchange = InTempDir;

TEST_F(HbciHttpExchange, PostsBase64AndDecodesTheAnswer) {
  // The handler decodes the body and encodes its reply, so the expected text comes back only if
  // the client encodes what it sends and decodes what it gets.
  plat::test::TlsTestServer server(dir_.string(), "bank.test", [](const plat::test::TlsRequest& r) {
    return EncodeBase64Lines("answer to " + DecodeBase64(r.body));
  });
  // The route sends connections for bank.test port 443 to the local port the server was given.
  const std::string route = "bank.test:443:127.0.0.1:" + std::to_string(server.port());
  plat::SetHttpsTestRoute(server.ca_file(), route);
  CHbciHttpClient client;
  ASSERT_TRUE(client.Open());
  // The address says http, yet the request still arrives at the TLS server.
  ASSERT_TRUE(client.Connect("http://bank.test/cgi/hbci"));
  MemFile request(std::string(100, 'x'));
  MemFile answer;
  ASSERT_TRUE(client.Exchange(request, answer));
  EXPECT_EQ(answer.Bytes(), "answer to " + std::string(100, 'x'));
  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].head.substr(0, requests[0].head.find("\r\n")), "POST /cgi/hbci HTTP/1.1");
  // 100 bytes make 34 groups of three, the last one padded, so 136 Base64 characters; the other
  // two bytes are line ends.
  EXPECT_EQ(requests[0].body.size(), 138u);

  // Without the CA file the server's certificate is not trusted. Open and Connect still succeed,
  // so the failure surfaces in Exchange.
  plat::SetHttpsTestRoute("", route);
  CHbciHttpClient untrusted;
  ASSERT_TRUE(untrusted.Open());
  ASSERT_TRUE(untrusted.Connect("https://bank.test/cgi/hbci"));
  EXPECT_FALSE(untrusted.Exchange(request, answer));
  plat::SetHttpsTestRoute("", "");
}

TEST_F(HbciDialogTest, UntrustedServerFailsAtTheExchange) {
  plat::test::TlsTestServer server(dir_.string(), "bank.test", [](const plat::test::TlsRequest&) { return ""; });
  plat::SetHttpsTestRoute("", "bank.test:443:127.0.0.1:" + std::to_string(server.port()));
  CHbciDialog engine;
  EXPECT_EQ(engine.Synchronize(account_), 0);
  // The route outlives the engine, so it is reset before the ASSERT below, which would leave the
  // test early.
  plat::SetHttpsTestRoute("", "");
  ASSERT_EQ(sink_.texts.size(), 1u);
  EXPECT_EQ(sink_.texts[0], "Fehler beim Übermitteln der Nachricht an den Bankrechner. Vorgang wird abgebrochen.");
  // The handshake fails before the message is sent, so the server sees no request.
  EXPECT_TRUE(server.Requests().empty());
}
