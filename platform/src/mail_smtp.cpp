// Sending mails without a compose window: the checks of account, addresses
// and attachment here, the SMTP connection in libplatform_net.so (libcurl),
// loaded at the first mail. The test route is compiled only into builds with
// the test hooks.
#include <fstream>
#include <mutex>

#include "layer_part.h"
#include "mail_password.h"
#include "net_backend.h"
#include "platform/mail.h"
#include "platform/secure_wipe.h"

#ifdef PLAT_TEST_HOOKS
#include "platform/mail_test_route.h"
#endif

namespace plat {
namespace {

#ifdef PLAT_TEST_HOOKS
// Sends mails over one SMTP connection that a MailSession holds from Open until Close, the
// destructor or a reported disconnect. Open loads the stored account, checks its server, fetches
// the backend and passes it the account with the password. Send checks each message before the
// connection sees it. SendMail wraps the whole sequence for a single mail.
std::mutex g_route_mutex;
std::string g_test_ca_file;
#endif

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

// The password is opened only for an account that logs in inside TLS.
std::string PasswordFor(const MailAccount& account) {
  // In the other cases the stored password is not even read, and the backend receives an empty
  // one.
  return account.tls != MailTls::kNone && !account.user.empty() ? LoadMailPassword() : std::string();
}

// Why the message cannot be sent at all; empty when it can.
std::string Unfit(const MailMessage& message) {
  if (message.to.empty()) return "Die E-Mail hat keinen Empfänger.";
  for (const MailRecipient& r : message.to)
    if (!IsSafeMailAddress(r.address)) return "Die E-Mail-Adresse \"" + r.address + "\" ist ungültig.";
  // The temporary stream opens the attachment just to see whether that works and closes it again
  // at once.
  if (!message.attachment.empty() && !std::ifstream(message.attachment, std::ios::binary))
    return "Der Anhang \"" + message.attachment + "\" kann nicht gelesen werden.";
  return {};
}

}  // namespace

struct MailSession::Impl {
  std::unique_ptr<SmtpConnection> connection;
};

MailSession::MailSession() : impl_(std::make_unique<Impl>()) {}

MailSession::~MailSession() { Close(); }

bool MailSession::Open(std::string* error, bool* login_refused) {
  // Dropping the old connection first means that a failed Open leaves the session closed.
  Close();
  // Reset ahead of the early returns, so a missing account or a backend that does not load is not
  // reported as a refused login.
  if (login_refused) *login_refused = false;
  const std::optional<MailAccount> account = LoadMailAccount();
  if (!account) return Fail(error, "Es ist kein Konto für den Mailversand eingerichtet.");
  if (!IsSafeMailServer(account->server)) return Fail(error, "Der Mailserver \"" + account->server + "\" ist ungültig.");
  std::string why;
  NetBackend* net = LayerPartBackend<NetBackend>(kNetBackendFile, kNetBackendEntry, kNetBackendVersion, &why);
  if (!net) return Fail(error, "Der Mailversand konnte nicht gestartet werden. " + why);
  SmtpServer server{*account, PasswordFor(*account), {}};
#ifdef PLAT_TEST_HOOKS
  {
    // Held only for the copy, so that connecting does not block SetMailTestCaFile.
    std::lock_guard<std::mutex> lock(g_route_mutex);
    server.test_ca_file = g_test_ca_file;
  }
#endif
  impl_->connection = net->ConnectSmtp(server, error, login_refused);
  // Runs whether or not the connection was made, while the string still owns its memory. server
  // ends with this function, so a later login cannot rely on it.
  SecureWipe(server.password);
  return impl_->connection != nullptr;
}

bool MailSession::IsOpen() const { return impl_->connection != nullptr; }

MailSendResult MailSession::Send(const MailMessage& message, std::string* error) {
  if (!impl_->connection) {
    Fail(error, "Es besteht keine Verbindung zum Mailserver.");
    return MailSendResult::kDisconnected;
  }
  if (const std::string unfit = Unfit(message); !unfit.empty()) {
    Fail(error, unfit);
    return MailSendResult::kRefused;
  }
  const MailSendResult result = impl_->connection->Send(message, error);
  // After this IsOpen is false and further calls give kDisconnected until Open succeeds again.
  // Other results keep the connection for the next mail.
  if (result == MailSendResult::kDisconnected) Close();
  return result;
}

void MailSession::Close() { impl_->connection.reset(); }

bool SendMail(const MailMessage& message, std::string* error) {
  // Checked before connecting, so an unfit message costs no login; Send repeats the check for
  // callers that hold their own session.
  if (const std::string unfit = Unfit(message); !unfit.empty()) return Fail(error, unfit);
  MailSession session;
  return session.Open(error) && session.Send(message, error) == MailSendResult::kSent;
}

#ifdef PLAT_TEST_HOOKS
void SetMailTestCaFile(const std::string& ca_file) {
  std::lock_guard<std::mutex> lock(g_route_mutex);
  g_test_ca_file = ca_file;
}
#endif

}  // namespace plat
