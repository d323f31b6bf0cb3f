// HTTPS connections on libcurl. One easy handle per connected server keeps its
// connection alive between the requests of one dialog.
#include <curl/curl.h>

#include <mutex>

#include "curl_parts.h"

namespace plat {
namespace {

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

class CurlConnection final : public HttpsConnection {
 public:
  ~CurlConnection() override {
    if (easy_) curl_easy_cleanup(easy_);
    if (url_) curl_url_cleanup(url_);
    curl_slist_free_all(headers_);
    curl_slist_free_all(connect_to_);
  }

  // The server's address with the host set as a host part alone, so that no
  // text in it can change the scheme, the port or the user part.
  bool Start(const HttpsServer& server) {
    url_ = curl_url();
    if (!url_) return false;
    const std::string port_text = std::to_string(server.port);
    if (curl_url_set(url_, CURLUPART_SCHEME, "https", 0) != CURLUE_OK ||
        curl_url_set(url_, CURLUPART_HOST, server.host.c_str(), 0) != CURLUE_OK ||
        curl_url_set(url_, CURLUPART_PORT, port_text.c_str(), 0) != CURLUE_OK)
      return false;
    easy_ = curl_easy_init();
    if (!easy_) return false;
    ApplyOptions(server);
    return true;
  }

  bool Post(const std::string& path, std::string_view body, std::string* answer, HttpsError* error) override {
    const std::string target = "/" + path;
    if (curl_url_set(url_, CURLUPART_PATH, target.c_str(), 0) != CURLUE_OK) return false;
    curl_easy_setopt(easy_, CURLOPT_CURLU, url_);
    curl_easy_setopt(easy_, CURLOPT_POST, 1L);
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, CollectBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, answer);
    const CURLcode code = curl_easy_perform(easy_);
    if (error) *error = ErrorFromCurl(code);
    if (code != CURLE_OK) answer->clear();
    return code == CURLE_OK;
  }

 private:
  void ApplyOptions(const HttpsServer& server) {
    curl_easy_setopt(easy_, CURLOPT_USERAGENT, server.user_agent.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy_, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy_, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(HttpsSession::kMaxAnswerBytes));
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, 60L);
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, 30L);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // curl would add a form content type, "Accept" and "Expect" on its own.
    headers_ = curl_slist_append(headers_, "Content-Type:");
    headers_ = curl_slist_append(headers_, "Accept:");
    headers_ = curl_slist_append(headers_, "Expect:");
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
#ifdef PLAT_TEST_HOOKS
    if (!server.test_ca_file.empty()) curl_easy_setopt(easy_, CURLOPT_CAINFO, server.test_ca_file.c_str());
    if (!server.test_connect_to.empty()) {
      connect_to_ = curl_slist_append(connect_to_, server.test_connect_to.c_str());
      curl_easy_setopt(easy_, CURLOPT_CONNECT_TO, connect_to_);
    }
#endif
  }

  CURL* easy_ = nullptr;
  CURLU* url_ = nullptr;
  curl_slist* headers_ = nullptr;
  curl_slist* connect_to_ = nullptr;
};

}  // namespace

std::unique_ptr<HttpsConnection> ConnectCurlHttps(const HttpsServer& server) {
  InitCurlOnce();
  auto connection = std::make_unique<CurlConnection>();
  if (!connection->Start(server)) return nullptr;
  return connection;
}

}  // namespace plat
