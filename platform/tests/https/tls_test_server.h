// A TLS server on 127.0.0.1 for tests of HTTPS clients: a certificate made for the
// test (its own CA, for one host name), HTTP/1.1 keep-alive, one answer function.
// Each connection is served on its own thread and ends after 5 s of silence.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace plat::test {

struct TlsRequest {
  std::string head;  // request line and headers, CR LF separated
  std::string body;
  int connection = 0;  // which accepted connection carried it, from 1
};

class TlsTestServer {
 public:
  using Responder = std::function<std::string(const TlsRequest&)>;

  // Writes the certificate for host to folder/ca.pem and starts listening.
  TlsTestServer(const std::string& folder, const std::string& host, Responder respond);
  ~TlsTestServer();

  // Offers TLS 1.1 at most (with the old ciphers it needs) to the connections
  // that follow: a server that a client must refuse.
  void LimitToTls11();

  int port() const { return port_; }
  const std::string& ca_file() const { return ca_file_; }
  std::vector<TlsRequest> Requests();

 private:
  void Serve();
  void ServeConnection(int fd, int number);

  struct Tls;
  std::unique_ptr<Tls> tls_;
  Responder respond_;
  std::string ca_file_;
  int listen_fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<TlsRequest> requests_;
  std::thread thread_;
  std::vector<std::thread> connections_;
};

}  // namespace plat::test
