// HTTPS session on libcurl. One easy handle per connected server keeps its
// connection alive between the requests of one dialog. The test route is compiled
// only into builds with the test hooks.
#include "platform/https.h"

#include <curl/curl.h>

#include <mutex>

#ifdef PLAT_TEST_HOOKS
#include "platform/https_test_route.h"
#endif

namespace plat {

namespace {

#ifdef PLAT_TEST_HOOKS
std::mutex g_route_mutex;
std::string g_test_ca_file;
std::string g_test_connect_to;
#endif

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Collects the answer body; a body beyond the limit stops the transfer (curl
// fails it when fewer bytes than offered are taken).
std::size_t CollectBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* body = static_cast<std::string*>(user);
  const std::size_t n = size * count;
  if (n > HttpsSession::kMaxAnswerBytes - body->size()) return 0;
  body->append(data, n);
  return n;
}

HttpsError ErrorFromCurl(CURLcode code) {
  switch (code) {
    case CURLE_OK: return HttpsError::None;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return HttpsError::Resolve;
    case CURLE_COULDNT_CONNECT: return HttpsError::Connect;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CONNECT_ERROR: return HttpsError::Certificate;
    case CURLE_OPERATION_TIMEDOUT: return HttpsError::Timeout;
    default: return HttpsError::Transfer;
  }
}

}  // namespace

struct HttpsSession::Impl {
  bool open = false;
  std::string user_agent;
  CURL* easy = nullptr;
  CURLU* url = nullptr;
  curl_slist* headers = nullptr;
  curl_slist* connect_to = nullptr;

  void Disconnect() {
    if (easy) curl_easy_cleanup(easy);
    if (url) curl_url_cleanup(url);
    curl_slist_free_all(headers);
    curl_slist_free_all(connect_to);
    easy = nullptr;
    url = nullptr;
    headers = nullptr;
    connect_to = nullptr;
  }

  // The server's address with the host set as a host part alone, so that no text
  // in it can change the scheme, the port or the user part.
  bool SetServer(const std::string& host, int port) {
    url = curl_url();
    if (!url) return false;
    std::string port_text = std::to_string(port);
    return curl_url_set(url, CURLUPART_SCHEME, "https", 0) == CURLUE_OK &&
           curl_url_set(url, CURLUPART_HOST, host.c_str(), 0) == CURLUE_OK &&
           curl_url_set(url, CURLUPART_PORT, port_text.c_str(), 0) == CURLUE_OK;
  }

  void ApplyOptions() {
    curl_easy_setopt(easy, CURLOPT_USERAGENT, user_agent.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(HttpsSession::kMaxAnswerBytes));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 60L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, 30L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // curl would add a form content type, "Accept" and "Expect" on its own.
    headers = curl_slist_append(headers, "Content-Type:");
    headers = curl_slist_append(headers, "Accept:");
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
#ifdef PLAT_TEST_HOOKS
    std::lock_guard<std::mutex> lock(g_route_mutex);
    if (!g_test_ca_file.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, g_test_ca_file.c_str());
    if (!g_test_connect_to.empty()) {
      connect_to = curl_slist_append(connect_to, g_test_connect_to.c_str());
      curl_easy_setopt(easy, CURLOPT_CONNECT_TO, connect_to);
    }
#endif
  }
};

HttpsSession::HttpsSession() : impl_(std::make_unique<Impl>()) {}

HttpsSession::~HttpsSession() { Close(); }

bool HttpsSession::Open(const std::string& user_agent) {
  Close();
  GlobalInit();
  impl_->user_agent = user_agent;
  impl_->open = true;
  return true;
}

bool HttpsSession::IsOpen() const { return impl_->open; }

bool HttpsSession::Connect(const std::string& host, int port) {
  if (!impl_->open) return false;
  CloseConnection();
  if (host.empty() || !impl_->SetServer(host, port)) {
    impl_->Disconnect();
    return false;
  }
  impl_->easy = curl_easy_init();
  if (!impl_->easy) {
    impl_->Disconnect();
    return false;
  }
  impl_->ApplyOptions();
  return true;
}

bool HttpsSession::IsConnected() const { return impl_->easy != nullptr; }

bool HttpsSession::Post(const std::string& path, std::string_view body, std::string* answer, HttpsError* error) {
  if (error) *error = HttpsError::NotReady;
  answer->clear();
  if (!impl_->easy) return false;
  std::string target = "/" + path;
  if (curl_url_set(impl_->url, CURLUPART_PATH, target.c_str(), 0) != CURLUE_OK) return false;
  curl_easy_setopt(impl_->easy, CURLOPT_CURLU, impl_->url);
  curl_easy_setopt(impl_->easy, CURLOPT_POST, 1L);
  curl_easy_setopt(impl_->easy, CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(impl_->easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(impl_->easy, CURLOPT_WRITEFUNCTION, CollectBody);
  curl_easy_setopt(impl_->easy, CURLOPT_WRITEDATA, answer);
  CURLcode code = curl_easy_perform(impl_->easy);
  if (error) *error = ErrorFromCurl(code);
  if (code != CURLE_OK) answer->clear();
  return code == CURLE_OK;
}

void HttpsSession::CloseConnection() { impl_->Disconnect(); }

void HttpsSession::Close() {
  impl_->Disconnect();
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
