// Inside libplatform_net.so: one mail as curl sends it: the envelope's
// recipients, the header fields (Date, Message-ID, From, To, Subject) and the
// MIME body with the UTF-8 text as quoted-printable and the attachment as base64.
#pragma once

#include <curl/curl.h>

#include "platform/mail.h"

namespace plat {

class SmtpContent {
 public:
  SmtpContent(CURL* easy, const MailAccount& account, const MailMessage& message);
  ~SmtpContent();
  SmtpContent(const SmtpContent&) = delete;
  SmtpContent& operator=(const SmtpContent&) = delete;

  curl_slist* Recipients() const { return recipients_; }
  curl_slist* Headers() const { return headers_; }
  curl_mime* Mime() const { return mime_; }

 private:
  curl_slist* recipients_ = nullptr;
  curl_slist* headers_ = nullptr;
  curl_mime* mime_ = nullptr;
};

}  // namespace plat
