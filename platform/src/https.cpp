// HTTPS session: the session state and the test route here, the connection
// in libplatform_net.so (libcurl), loaded at the first connection. The test
// route is compiled only into builds with the test hooks.
#include "platform/https.h"

#include <mutex>

#include "layer_part.h"
#include "net_backend.h"

#ifdef PLAT_TEST_HOOKS
#include "platform/https_test_route.h"
#endif

namespace plat {

namespace {

#ifdef PLAT_TEST_HOOKS
// Keeps an HTTPS session in two steps: Open stores the user agent and marks the session open, then
// Connect obtains a connection object from the network backend. Post forwards to that object and
// fails while there is none. Close undoes both steps and also runs from the destructor and at the
// start of Open.
std::mutex g_route_mutex;
std::string g_test_ca_file;
std::string g_test_connect_to;
#endif

}  // namespace

struct HttpsSession::Impl {
  bool open = false;
  std::string user_agent;
  std::unique_ptr<HttpsConnection> connection;
};

HttpsSession::HttpsSession() : impl_(std::make_unique<Impl>()) {}

HttpsSession::~HttpsSession() { Close(); }

bool HttpsSession::Open(const std::string& user_agent) {
  Close();
  impl_->user_agent = user_agent;
  impl_->open = true;
  return true;
}

bool HttpsSession::IsOpen() const { return impl_->open; }

bool HttpsSession::Connect(const std::string& host, int port) {
  if (!impl_->open) return false;
  // The old connection goes before the new host is examined, so a failed Connect leaves the
  // session open but unconnected, not still tied to the previous server.
  CloseConnection();
  if (host.empty()) return false;
  NetBackend* net = LayerPartBackend<NetBackend>(kNetBackendFile, kNetBackendEntry, kNetBackendVersion, nullptr);
  if (!net) return false;
  HttpsServer server{host, port, impl_->user_agent, {}, {}};
#ifdef PLAT_TEST_HOOKS
  {
    std::lock_guard<std::mutex> lock(g_route_mutex);
    server.test_ca_file = g_test_ca_file;
    server.test_connect_to = g_test_connect_to;
  }
#endif
  impl_->connection = net->ConnectHttps(server);
  return impl_->connection != nullptr;
}

bool HttpsSession::IsConnected() const { return impl_->connection != nullptr; }

bool HttpsSession::Post(const std::string& path, std::string_view body, std::string* answer, HttpsError* error) {
  // Preset for a session without a connection, where the short circuit below skips the backend.
  // error may be null, answer may not.
  if (error) *error = HttpsError::NotReady;
  answer->clear();
  return impl_->connection && impl_->connection->Post(path, body, answer, error);
}

void HttpsSession::CloseConnection() { impl_->connection.reset(); }

void HttpsSession::Close() {
  CloseConnection();
  impl_->open = false;
}

#ifdef PLAT_TEST_HOOKS
void SetHttpsTestRoute(const std::string& ca_file, const std::string& connect_to) {
  std::lock_guard<std::mutex> lock(g_route_mutex);
  g_test_ca_file = ca_file;
  g_test_connect_to = connect_to;
}
#endif

}  // namespace plat
