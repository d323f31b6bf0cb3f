// Inside libplatform_net.so: the curl halves of HTTPS and SMTP.
#pragma once

#include <memory>
#include <string>

#include "net_backend.h"

namespace plat {

// curl's global set-up, once per process before the first handle.
void InitCurlOnce();

std::unique_ptr<HttpsConnection> ConnectCurlHttps(const HttpsServer& server);

std::unique_ptr<SmtpConnection> ConnectCurlSmtp(const SmtpServer& server, std::string* error, bool* login_refused);

}  // namespace plat
