// The half of the network calls that needs libcurl (HTTPS requests and SMTP
// sending). It lives in libplatform_net.so, which the layer loads at the first
// connection or mail, so that a program start does not load and bind libcurl
// and the TLS, Kerberos and LDAP libraries it pulls in. Both sides are built
// together; the entry refuses another interface version.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/https.h"
#include "platform/mail.h"

namespace plat {

struct HttpsServer {
  std::string host;
  int port = 443;
  std::string user_agent;
  // The test route (builds with the test hooks only; empty: none).
  std::string test_ca_file;
  std::string test_connect_to;
};

// One server's connection, kept alive between requests.
class HttpsConnection {
 public:
  virtual ~HttpsConnection() = default;
  // As HttpsSession::Post.
  virtual bool Post(const std::string& path, std::string_view body, std::string* answer, HttpsError* error) = 0;
};

class NetBackend {
 public:
  // nullptr for a text that is not a host name (or when curl cannot start).
  virtual std::unique_ptr<HttpsConnection> ConnectHttps(const HttpsServer& server) = 0;
  // Sends a checked message to the account; the password is used only inside
  // TLS with a user. False with the German reason in *error.
  virtual bool SendSmtp(const MailAccount& account, const std::string& password, const MailMessage& message,
                        std::string* error) = 0;

 protected:
  ~NetBackend() = default;
};

inline constexpr int kNetBackendVersion = 1;
inline constexpr char kNetBackendFile[] = "libplatform_net.so";
inline constexpr char kNetBackendEntry[] = "PlatNetBackend";

}  // namespace plat

// The entry of libplatform_net.so: its backend, or nullptr for another version.
extern "C" plat::NetBackend* PlatNetBackend(int version);
