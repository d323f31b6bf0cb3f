// An SMTP connection on libcurl for many mails: one easy handle keeps the
// connection and its login from one mail to the next (curl's connection cache
// of the handle). The login happens at the start with a NOOP, so that a wrong
// password or an unreachable server shows before any mail. A connection that
// the server closed is made again by curl at the next mail (it finds it dead);
// one that breaks during a mail is made again once for that mail. Certificate
// and host checks are on whenever TLS is used.
#include <curl/curl.h>

#include <string_view>

#include "curl_parts.h"
#include "smtp_content.h"

namespace plat {
namespace {

// The code of an answer line, 0 when it has none.
int ReplyCode(std::string_view line) {
  if (line.size() < 3) return 0;
  int code = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    if (line[i] < '0' || line[i] > '9') return 0;
    code = code * 10 + (line[i] - '0');
  }
  return code;
}

// Keeps the server's last error answer of a transfer (curl hands every answer
// line of SMTP to the header function; after a refusal it still says QUIT and
// gets "221").
std::size_t KeepErrorReply(char* data, std::size_t size, std::size_t count, void* user) {
  std::string line(data, size * count);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  if (ReplyCode(line) >= 400) *static_cast<std::string*>(user) = std::move(line);
  return size * count;
}

// The NOOP's answer is the body of that transfer: it goes nowhere.
std::size_t Discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

std::string CurlText(CURLcode rc) {
  switch (rc) {
    case CURLE_COULDNT_RESOLVE_HOST: return "Der Name des Servers ist unbekannt";
    case CURLE_COULDNT_CONNECT: return "Der Server nimmt keine Verbindung an";
    case CURLE_OPERATION_TIMEDOUT: return "Der Server antwortet nicht";
    case CURLE_LOGIN_DENIED: return "Der Server hat die Anmeldung abgelehnt";
    case CURLE_AUTH_ERROR: return "Die Anmeldung am Server ist nicht möglich";
    case CURLE_USE_SSL_FAILED: return "Der Server bietet keine verschlüsselte Verbindung (STARTTLS) an";
    case CURLE_PEER_FAILED_VERIFICATION: return "Das Zertifikat des Servers ist nicht gültig";
    case CURLE_SSL_CONNECT_ERROR: return "Die verschlüsselte Verbindung kam nicht zustande";
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING: return "Der Server hat die Verbindung getrennt";
    default: return curl_easy_strerror(rc);
  }
}

// A failure in making or logging on a connection (curl makes a new one when
// it finds the old one dead, so this can also come with a mail).
bool IsConnectFailure(CURLcode rc) {
  switch (rc) {
    case CURLE_COULDNT_RESOLVE_HOST: case CURLE_COULDNT_RESOLVE_PROXY: case CURLE_COULDNT_CONNECT:
    case CURLE_LOGIN_DENIED: case CURLE_AUTH_ERROR: case CURLE_USE_SSL_FAILED:
    case CURLE_PEER_FAILED_VERIFICATION: case CURLE_SSL_CONNECT_ERROR: case CURLE_SSL_CACERT_BADFILE: return true;
    default: return false;
  }
}

// The connection stood, but the server refused the login or none could be made.
bool IsLoginFailure(CURLcode rc) { return rc == CURLE_LOGIN_DENIED || rc == CURLE_AUTH_ERROR; }

bool IsTransportFailure(CURLcode rc) {
  return rc == CURLE_SEND_ERROR || rc == CURLE_RECV_ERROR || rc == CURLE_GOT_NOTHING ||
         rc == CURLE_OPERATION_TIMEDOUT;
}

std::string Addresses(const MailMessage& message) {
  std::string text;
  for (const MailRecipient& r : message.to) text += (text.empty() ? "" : ", ") + r.address;
  return text;
}

class CurlSmtpConnection final : public SmtpConnection {
 public:
  ~CurlSmtpConnection() override {
    if (easy_) curl_easy_cleanup(easy_);
  }

  bool Start(const SmtpServer& server, std::string* error, bool* login_refused) {
    account_ = server.account;
    where_ = account_.server + ":" + std::to_string(account_.port);
    easy_ = curl_easy_init();
    if (!easy_) return Fail(error, "Der Mailversand konnte nicht gestartet werden.");
    ApplyOptions(server);
    const CURLcode rc = Login();
    if (rc == CURLE_OK) return true;
    if (!IsLoginFailure(rc)) return Fail(error, "Keine Verbindung zum Mailserver " + where_ + ": " + Reason(rc) + ".");
    if (login_refused) *login_refused = true;
    return Fail(error, "Die Anmeldung als \"" + account_.user + "\" am Mailserver " + where_ +
                           " ist fehlgeschlagen: " + Reason(rc) + ".");
  }

  MailSendResult Send(const MailMessage& message, std::string* error) override {
    CURLcode rc = Transfer(message);
    if (rc == CURLE_OK) return MailSendResult::kSent;
    if (Lost(rc)) {
      curl_easy_setopt(easy_, CURLOPT_FRESH_CONNECT, 1L);
      rc = Transfer(message);
      curl_easy_setopt(easy_, CURLOPT_FRESH_CONNECT, 0L);
      if (rc == CURLE_OK) return MailSendResult::kSent;
    }
    if (IsConnectFailure(rc) || Lost(rc)) {
      Fail(error, "Die Verbindung zum Mailserver " + where_ + " ist abgebrochen und kam nicht wieder zustande: " +
                      Reason(rc) + ".");
      return MailSendResult::kDisconnected;
    }
    Fail(error, "Der Mailserver " + where_ + " hat die E-Mail an " + Addresses(message) + " nicht angenommen" +
                    (reply_.empty() ? ": " + CurlText(rc) : " (Antwort des Servers: \"" + reply_ + "\")") + ".");
    return MailSendResult::kRefused;
  }

 private:
  static bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
  }

  void ApplyOptions(const SmtpServer& server) {
    const char* scheme = account_.tls == MailTls::kImplicit ? "smtps://" : "smtp://";
    curl_easy_setopt(easy_, CURLOPT_URL, (scheme + where_).c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(easy_, CURLOPT_USE_SSL, account_.tls == MailTls::kNone ? CURLUSESSL_NONE : CURLUSESSL_ALL);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, 60L);
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, 30L);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, KeepErrorReply);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, &reply_);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, Discard);
    curl_easy_setopt(easy_, CURLOPT_MAIL_FROM, ("<" + account_.sender + ">").c_str());
    // A password travels only inside TLS; curl keeps its copy for the logins
    // of the connections it makes again.
    if (account_.tls != MailTls::kNone && !account_.user.empty()) {
      curl_easy_setopt(easy_, CURLOPT_USERNAME, account_.user.c_str());
      curl_easy_setopt(easy_, CURLOPT_PASSWORD, server.password.c_str());
    }
#ifdef PLAT_TEST_HOOKS
    if (!server.test_ca_file.empty()) curl_easy_setopt(easy_, CURLOPT_CAINFO, server.test_ca_file.c_str());
#endif
  }

  CURLcode Perform() {
    reply_.clear();
    return curl_easy_perform(easy_);
  }

  // Connects, logs in and asks for nothing but a NOOP.
  CURLcode Login() {
    curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, "NOOP");
    const CURLcode rc = Perform();
    curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, nullptr);
    return rc;
  }

  CURLcode Transfer(const MailMessage& message) {
    const SmtpContent content(easy_, account_, message);
    curl_easy_setopt(easy_, CURLOPT_MAIL_RCPT, content.Recipients());
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, content.Headers());
    curl_easy_setopt(easy_, CURLOPT_MIMEPOST, content.Mime());
    const CURLcode rc = Perform();
    curl_easy_setopt(easy_, CURLOPT_MIMEPOST, nullptr);
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(easy_, CURLOPT_MAIL_RCPT, nullptr);
    return rc;
  }

  // The connection broke (the server closed it or announced so with 421),
  // rather than the server refusing the mail.
  bool Lost(CURLcode rc) const {
    const int code = ReplyCode(reply_);
    return code == 421 || (code == 0 && IsTransportFailure(rc));
  }

  std::string Reason(CURLcode rc) const {
    std::string text = CurlText(rc);
    if (!reply_.empty()) text += " (Antwort des Servers: \"" + reply_ + "\")";
    return text;
  }

  CURL* easy_ = nullptr;
  MailAccount account_;
  std::string where_;  // "server:port", for the messages
  std::string reply_;  // the server's last error answer in the current transfer
};

}  // namespace

std::unique_ptr<SmtpConnection> ConnectCurlSmtp(const SmtpServer& server, std::string* error, bool* login_refused) {
  InitCurlOnce();
  auto connection = std::make_unique<CurlSmtpConnection>();
  if (!connection->Start(server, error, login_refused)) return nullptr;
  return connection;
}

}  // namespace plat
