// Sending a mail over SMTP through libcurl: the body as UTF-8 text and the
// attachment as base64, certificate and host checks on whenever TLS is used.
#include <curl/curl.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "curl_parts.h"

namespace plat {
namespace {

std::string Base64(std::string_view in) {
  static const char t[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  for (; i + 2 < in.size(); i += 3) {
    const unsigned v = (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8) |
                       static_cast<unsigned char>(in[i + 2]);
    out += {t[v >> 18], t[(v >> 12) & 63], t[(v >> 6) & 63], t[v & 63]};
  }
  if (i < in.size()) {
    unsigned v = static_cast<unsigned char>(in[i]) << 16;
    if (i + 1 < in.size()) v |= static_cast<unsigned char>(in[i + 1]) << 8;
    out += {t[v >> 18], t[(v >> 12) & 63], i + 1 < in.size() ? t[(v >> 6) & 63] : '=', '='};
  }
  return out;
}

// A header text: control characters become blanks, non-ASCII text is encoded.
std::string HeaderText(std::string_view text) {
  std::string clean(text);
  bool ascii = true;
  for (char& c : clean) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
  }
  return ascii ? clean : "=?UTF-8?B?" + Base64(clean) + "?=";
}

std::string Mailbox(const MailRecipient& r) {
  if (r.name.empty()) return "<" + r.address + ">";
  std::string name = HeaderText(r.name);
  if (name.find('"') == std::string::npos && name.rfind("=?", 0) != 0) name = "\"" + name + "\"";
  return name + " <" + r.address + ">";
}

std::string DateHeader() {
  static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[64];
  std::snprintf(buf, sizeof buf, "Date: %s, %02d %s %04d %02d:%02d:%02d +0000", days[tm.tm_wday], tm.tm_mday,
                months[tm.tm_mon], tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}

std::string WithCrLf(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

struct CurlParts {
  CURL* easy = nullptr;
  curl_slist* recipients = nullptr;
  curl_slist* headers = nullptr;
  curl_mime* mime = nullptr;
  ~CurlParts() {
    if (mime) curl_mime_free(mime);
    curl_slist_free_all(recipients);
    curl_slist_free_all(headers);
    if (easy) curl_easy_cleanup(easy);
  }
};

void BuildContent(CurlParts& p, const MailAccount& account, const MailMessage& message) {
  std::string to;
  for (const MailRecipient& r : message.to) {
    p.recipients = curl_slist_append(p.recipients, ("<" + r.address + ">").c_str());
    to += (to.empty() ? "" : ", ") + Mailbox(r);
  }
  p.headers = curl_slist_append(p.headers, DateHeader().c_str());
  p.headers = curl_slist_append(p.headers, ("From: <" + account.sender + ">").c_str());
  p.headers = curl_slist_append(p.headers, ("To: " + to).c_str());
  p.headers = curl_slist_append(p.headers, ("Subject: " + HeaderText(message.subject)).c_str());
  p.mime = curl_mime_init(p.easy);
  curl_mimepart* text = curl_mime_addpart(p.mime);
  curl_mime_data(text, WithCrLf(message.body).c_str(), CURL_ZERO_TERMINATED);
  curl_mime_type(text, "text/plain; charset=UTF-8");
  curl_mime_encoder(text, "quoted-printable");
  if (!message.attachment.empty()) {
    curl_mimepart* file = curl_mime_addpart(p.mime);
    curl_mime_filedata(file, message.attachment.c_str());
    curl_mime_filename(file, std::filesystem::path(message.attachment).filename().string().c_str());
    curl_mime_type(file, "application/octet-stream");
    curl_mime_encoder(file, "base64");
  }
}

void SetConnection(CurlParts& p, const MailAccount& account, const std::string& password) {
  const char* scheme = account.tls == MailTls::kImplicit ? "smtps://" : "smtp://";
  const std::string url = scheme + account.server + ":" + std::to_string(account.port);
  curl_easy_setopt(p.easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(p.easy, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  curl_easy_setopt(p.easy, CURLOPT_USE_SSL, account.tls == MailTls::kNone ? CURLUSESSL_NONE : CURLUSESSL_ALL);
  curl_easy_setopt(p.easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(p.easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(p.easy, CURLOPT_CONNECTTIMEOUT, 60L);
  curl_easy_setopt(p.easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(p.easy, CURLOPT_LOW_SPEED_TIME, 30L);
  curl_easy_setopt(p.easy, CURLOPT_NOSIGNAL, 1L);
  // A password travels only inside TLS.
  if (account.tls != MailTls::kNone && !account.user.empty()) {
    curl_easy_setopt(p.easy, CURLOPT_USERNAME, account.user.c_str());
    curl_easy_setopt(p.easy, CURLOPT_PASSWORD, password.c_str());
  }
}

}  // namespace

bool SendCurlSmtp(const MailAccount& account, const std::string& password, const MailMessage& message,
                  std::string* error) {
  InitCurlOnce();
  CurlParts p;
  p.easy = curl_easy_init();
  if (!p.easy) return Fail(error, "Der Mailversand konnte nicht gestartet werden.");
  SetConnection(p, account, password);
  BuildContent(p, account, message);
  const std::string from = "<" + account.sender + ">";
  curl_easy_setopt(p.easy, CURLOPT_MAIL_FROM, from.c_str());
  curl_easy_setopt(p.easy, CURLOPT_MAIL_RCPT, p.recipients);
  curl_easy_setopt(p.easy, CURLOPT_HTTPHEADER, p.headers);
  curl_easy_setopt(p.easy, CURLOPT_MIMEPOST, p.mime);
  const CURLcode rc = curl_easy_perform(p.easy);
  if (rc != CURLE_OK)
    return Fail(error, std::string("Die E-Mail konnte nicht versandt werden: ") + curl_easy_strerror(rc));
  return true;
}

}  // namespace plat
