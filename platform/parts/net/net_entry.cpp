// libplatform_net.so: the network backend behind the layer's HTTPS session
// and mail sessions.
#include <curl/curl.h>

#include <mutex>

#include "curl_parts.h"

namespace plat {

void InitCurlOnce() {
  static std::once_flag once;
  // Threads that arrive during the first call wait until curl_global_init has returned, so both
  // connect functions can call this freely before they create a handle.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

namespace {

class CurlNetBackend final : public NetBackend {
 public:
  std::unique_ptr<HttpsConnection> ConnectHttps(const HttpsServer& server) override {
    return ConnectCurlHttps(server);
  }
  std::unique_ptr<SmtpConnection> ConnectSmtp(const SmtpServer& server, std::string* error,
                                              bool* login_refused) override {
    return ConnectCurlSmtp(server, error, login_refused);
  }
};

}  // namespace
}  // namespace plat

extern "C" __attribute__((visibility("default"))) plat::NetBackend* PlatNetBackend(int version) {
  static plat::CurlNetBackend backend;
  // A caller built for another interface version gets null instead of an object whose virtual
  // functions may not match. The object is static, so the caller must not delete it.
  return version == plat::kNetBackendVersion ? &backend : nullptr;
}
