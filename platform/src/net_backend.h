// The half of the network calls that needs libcurl (HTTPS requests and SMTP
// sessions). It lives in libplatform_net.so, which the layer loads at the first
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

struct SmtpServer {
  MailAccount account;
  std::string password;  // used only inside TLS with a user
  // The test route (builds with the test hooks only; empty: none).
  std::string test_ca_file;
};

// One SMTP connection with its login, kept for many mails; a connection that
// the server closed is made again (with a new login) for the next mail.
class SmtpConnection {
 public:
  virtual ~SmtpConnection() = default;
  // Sends a checked message; the German reason of a failure in *error.
  virtual MailSendResult Send(const MailMessage& message, std::string* error) = 0;
};

class NetBackend {
 public:
  // nullptr for a text that is not a host name (or when curl cannot start).
  virtual std::unique_ptr<HttpsConnection> ConnectHttps(const HttpsServer& server) = 0;
  // Connects to the account's server and logs in; nullptr with the German
  // reason (and the server's answer, where it gave one) in *error, and
  // *login_refused set when the connection stood but the login failed.
  virtual std::unique_ptr<SmtpConnection> ConnectSmtp(const SmtpServer& server, std::string* error,
                                                      bool* login_refused) = 0;

 protected:
  ~NetBackend() = default;
};

inline constexpr int kNetBackendVersion = 3;
inline constexpr char kNetBackendFile[] = "libplatform_net.so";
inline constexpr char kNetBackendEntry[] = "PlatNetBackend";

}  // namespace plat

// The entry of libplatform_net.so: its backend, or nullptr for another version.
extern "C" plat::NetBackend* PlatNetBackend(int version);
