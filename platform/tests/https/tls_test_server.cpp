// TLS test server on OpenSSL and POSIX sockets.
#include "tls_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>

namespace plat::test {

// Serves HTTP/1.1 over TLS on a loopback port and records the requests, so that a test can compare
// them with what its client did. The constructor makes a self-signed certificate, writes it out as
// the CA file for clients, and starts the Serve thread last. Serve accepts connections and gives
// each a thread, which answers requests until the client leaves. Those threads share the request
// list under a mutex. The destructor sets the stop flag and joins Serve, which joins the
// connection threads, before the OpenSSL objects here are freed.
struct TlsTestServer::Tls {
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;
  SSL_CTX* ctx = nullptr;
  ~Tls() {
    SSL_CTX_free(ctx);
    X509_free(cert);
    EVP_PKEY_free(key);
  }
};

namespace {

void AddExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The certificate is both issuer and subject, as it signs itself.
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  X509_add_ext(cert, ext, -1);
  // X509_add_ext stores a copy, so this one is still ours to free.
  X509_EXTENSION_free(ext);
}

// A self-signed certificate that is its own CA, for the host name and 127.0.0.1.
X509* MakeCertificate(EVP_PKEY* key, const std::string& host) {
  X509* cert = X509_new();
  // X.509 counts versions from zero: 2 means version 3, which extensions need.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  // Valid from an hour ago until a day ahead, which leaves room for small clock differences.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host.c_str()), -1,
                             -1, 0);
  X509_set_issuer_name(cert, name);
  AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(cert, NID_key_usage, "critical,keyCertSign,digitalSignature,keyEncipherment");
  AddExtension(cert, NID_subject_alt_name, ("DNS:" + host + ",IP:127.0.0.1").c_str());
  // The signature covers the fields above, so it comes last.
  X509_sign(cert, key, EVP_sha256());
  return cert;
}

bool ReadSome(SSL* ssl, std::string* into) {
  char buf[4096];
  int n = SSL_read(ssl, buf, sizeof buf);
  // A closed connection, an error and the receive timeout end the reading alike.
  if (n <= 0) return false;
  into->append(buf, static_cast<std::size_t>(n));
  return true;
}

// Searches a lowercase copy, as header names ignore case, and reads the digits from the original
// at the same offset. The leading line break in the key keeps it from matching inside another
// header's name. stoul skips the space, so "Content-Length: 5" gives 5; a head without the header
// gives 0.
std::size_t ContentLength(const std::string& head) {
  const std::string key = "\r\ncontent-length:";
  std::string lower;
  for (char c : head) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::size_t at = lower.find(key);
  return at == std::string::npos ? 0 : std::stoul(head.substr(at + key.size()));
}

}  // namespace

TlsTestServer::TlsTestServer(const std::string& folder, const std::string& host, Responder respond)
    : tls_(std::make_unique<Tls>()), respond_(std::move(respond)), ca_file_(folder + "/ca.pem") {
  // Applies to the whole process, not just this server.
  std::signal(SIGPIPE, SIG_IGN);  // a client that hangs up must not end the test
  tls_->key = EVP_EC_gen("P-256");
  tls_->cert = MakeCertificate(tls_->key, host);
  FILE* f = std::fopen(ca_file_.c_str(), "w");
  if (!f) throw std::runtime_error("ca file");
  PEM_write_X509(f, tls_->cert);
  std::fclose(f);
  tls_->ctx = SSL_CTX_new(TLS_server_method());
  SSL_CTX_use_certificate(tls_->ctx, tls_->cert);
  SSL_CTX_use_PrivateKey(tls_->ctx, tls_->key);

  listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  // The port in addr is still 0, so the system picks a free one; getsockname then reads it back
  // for port_.
  if (::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(listen_fd_, 8) != 0 ||
      ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    throw std::runtime_error("listen");
  }
  port_ = ntohs(addr.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

void TlsTestServer::LimitToTls11() {
  // OpenSSL 3 refuses TLS 1.1 at its higher security levels, so the level is lowered before the
  // versions are limited.
  SSL_CTX_set_security_level(tls_->ctx, 0);
  SSL_CTX_set_cipher_list(tls_->ctx, "DEFAULT:@SECLEVEL=0");
  SSL_CTX_set_min_proto_version(tls_->ctx, TLS1_VERSION);
  SSL_CTX_set_max_proto_version(tls_->ctx, TLS1_1_VERSION);
}

TlsTestServer::~TlsTestServer() {
  stop_ = true;
  // Serve notices the flag within about 50 ms, but then waits for its connections; an idle one
  // ends when the client closes or its receive timeout runs out. The listening socket stays open
  // until then, because Serve polls it.
  thread_.join();
  ::close(listen_fd_);
}

std::vector<TlsRequest> TlsTestServer::Requests() {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

void TlsTestServer::Serve() {
  int number = 0;
  while (!stop_) {
    pollfd p{listen_fd_, POLLIN, 0};
    if (::poll(&p, 1, 50) <= 0) continue;
    int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    // A silent client holds its thread for at most 5 seconds per receive, so the joins below come
    // to an end.
    timeval timeout{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    // The number is raised in the capture, on the accepting thread, so the first connection is 1
    // and the numbers follow the order of accepting.
    connections_.emplace_back([this, fd, n = ++number] {
      ServeConnection(fd, n);
      ::close(fd);
    });
  }
  for (auto& t : connections_) t.join();
}

// Bytes read beyond one request stay in data and begin the next, which is how several requests
// share a connection.
void TlsTestServer::ServeConnection(int fd, int number) {
  SSL* ssl = SSL_new(tls_->ctx);
  SSL_set_fd(ssl, fd);
  std::string data;
  if (SSL_accept(ssl) == 1) {
    for (;;) {
      std::size_t end = data.find("\r\n\r\n");
      while (end == std::string::npos && ReadSome(ssl, &data)) end = data.find("\r\n\r\n");
      if (end == std::string::npos) break;
      TlsRequest request{data.substr(0, end), "", number};
      std::size_t length = ContentLength(request.head);
      // The 4 is the blank line after the head: a head of 100 bytes and a body of 5 need 109
      // bytes.
      while (data.size() < end + 4 + length && ReadSome(ssl, &data)) {
      }
      if (data.size() < end + 4 + length) break;
      request.body = data.substr(end + 4, length);
      data.erase(0, end + 4 + length);
      // Called outside the lock, on the connection's thread, so the responder may run for several
      // connections at once.
      std::string body = respond_(request);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        // Recorded before the answer is written, so a client that has its answer can rely on
        // finding the request in Requests().
        requests_.push_back(request);
      }
      std::string answer = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                           std::to_string(body.size()) + "\r\n\r\n" + body;
      if (SSL_write(ssl, answer.data(), static_cast<int>(answer.size())) <= 0) break;
    }
  }
  SSL_free(ssl);
}

}  // namespace plat::test
