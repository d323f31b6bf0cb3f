// One synchronous HTTPS session: a user agent and the environment's proxy, a
// remembered server, and POST requests whose whole answer body (at most 16 MB)
// comes back. TLS 1.2 or newer with certificate and host checks always on;
// HTTP/1.1; no redirects.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace plat {

enum class HttpsError {
  None,
  NotReady,     // no session or no server
  Resolve,      // the host name is unknown
  Connect,      // no connection to the server
  Certificate,  // the server's certificate or host name did not check out
  Timeout,      // 60 s to connect or 30 s without progress
  Transfer,     // anything else on the way, an answer body beyond 16 MB included
};

class HttpsSession {
 public:
  static constexpr std::size_t kMaxAnswerBytes = 16u << 20;

  HttpsSession();
  ~HttpsSession();
  HttpsSession(const HttpsSession&) = delete;
  HttpsSession& operator=(const HttpsSession&) = delete;

  // Closes an open session, then opens a new one; true when it exists.
  bool Open(const std::string& user_agent);
  bool IsOpen() const;
  // Remembers the server for the following requests; no network traffic yet, so
  // name, connection and certificate errors come with the first request. False
  // without a session or for a text that is not a host name.
  bool Connect(const std::string& host, int port);
  bool IsConnected() const;
  // POSTs the body (no extra headers) to "/" + path and returns the answer body;
  // the HTTP status is not examined. Later requests reuse the connection. An
  // answer body longer than kMaxAnswerBytes fails as a transfer error.
  bool Post(const std::string& path, std::string_view body, std::string* answer,
            HttpsError* error = nullptr);
  // Drops the server and its connection; the session stays.
  void CloseConnection();
  // Drops connection and session.
  void Close();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace plat
