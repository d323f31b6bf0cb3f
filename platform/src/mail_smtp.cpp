// Sending a mail without a compose window: the checks of account, addresses
// and attachment here, the SMTP transfer in libplatform_net.so (libcurl),
// loaded at the first mail.
#include <fstream>

#include "layer_part.h"
#include "mail_password.h"
#include "net_backend.h"
#include "platform/mail.h"
#include "platform/secure_wipe.h"

namespace plat {
namespace {

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

// The password is opened only for an account that logs in inside TLS.
std::string PasswordFor(const MailAccount& account) {
  return account.tls != MailTls::kNone && !account.user.empty() ? LoadMailPassword() : std::string();
}

}  // namespace

bool SendMail(const MailMessage& message, std::string* error) {
  const std::optional<MailAccount> account = LoadMailAccount();
  if (!account) return Fail(error, "Es ist kein Konto für den Mailversand eingerichtet.");
  if (!IsSafeMailServer(account->server)) return Fail(error, "Der Mailserver \"" + account->server + "\" ist ungültig.");
  if (message.to.empty()) return Fail(error, "Die E-Mail hat keinen Empfänger.");
  for (const MailRecipient& r : message.to)
    if (!IsSafeMailAddress(r.address)) return Fail(error, "Die E-Mail-Adresse \"" + r.address + "\" ist ungültig.");
  if (!message.attachment.empty() && !std::ifstream(message.attachment, std::ios::binary))
    return Fail(error, "Der Anhang \"" + message.attachment + "\" kann nicht gelesen werden.");
  std::string why;
  NetBackend* net = LayerPartBackend<NetBackend>(kNetBackendFile, kNetBackendEntry, kNetBackendVersion, &why);
  if (!net) return Fail(error, "Der Mailversand konnte nicht gestartet werden. " + why);
  std::string password = PasswordFor(*account);
  const bool sent = net->SendSmtp(*account, password, message, error);
  SecureWipe(password);
  return sent;
}

}  // namespace plat
