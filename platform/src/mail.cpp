// The mail hand-off: address checks, the compose window through xdg-email and
// the SMTP account of the current user in the registry.
#include "platform/mail.h"

#include <cctype>
#include <charconv>

#include "platform/process.h"
#include "platform/protect.h"
#include "platform/registry.h"
#include "mail_password.h"

namespace plat {
namespace {

// Hands mails to the desktop's compose window and keeps the SMTP account in the registry.
// ComposeMail runs the address checks and builds the argument list before it starts xdg-email. The
// account's values share one key with the password, which is sealed with ProtectData and stored as
// hex text. Loading treats a missing or out-of-range setting as its default or as no account at
// all.
constexpr std::string_view kAccountKey = "Software\\Platform\\Mail";
// Sealing and opening both pass this text, so the two calls must stay on the same one.
constexpr std::string_view kPasswordBinding = "platform-mail-password";

std::string ToHex(std::string_view bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    // High nibble first, so the byte 0xAF becomes "af". The unsigned loop variable keeps the index
    // within 0 to 15 for bytes from 0x80 up.
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

std::optional<std::string> FromHex(std::string_view hex) {
  if (hex.size() % 2) return std::nullopt;
  std::string out;
  for (size_t i = 0; i < hex.size(); i += 2) {
    unsigned value = 0;
    auto r = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
    // from_chars stops without an error at the first bad character, so "4g" would pass as 4;
    // comparing the end pointer catches that. Empty input yields an empty string, not nullopt.
    if (r.ec != std::errc() || r.ptr != hex.data() + i + 2) return std::nullopt;
    out += static_cast<char>(value);
  }
  return out;
}

}  // namespace

bool IsSafeMailAddress(std::string_view address) {
  // The search for '@' comes first because it rejects an empty address, on which front() would be
  // undefined.
  if (address.find('@') == std::string_view::npos || address.front() == '-') return false;
  for (unsigned char c : address)
    if (c <= 0x20 || c == 0x7F || c == '<' || c == '>' || c == ',' || c == ';') return false;
  return true;
}

bool IsSafeMailServer(std::string_view host) {
  if (host.empty() || host.front() == '-') return false;
  // A colon fails here, so neither "host:25" nor an IPv6 literal is accepted; the port is a
  // setting of its own.
  for (char c : host)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
  return true;
}

std::string MailtoUri(const std::vector<MailRecipient>& to) {
  static const char digits[] = "0123456789ABCDEF";
  std::string uri = "mailto:";
  for (std::size_t i = 0; i < to.size(); ++i) {
    if (i > 0) uri += ',';
    for (unsigned char c : to[i].address) {
      const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
      if (alnum || c == '-' || c == '.' || c == '_' || c == '~' || c == '@') {
        uri += static_cast<char>(c);
      } else {
        uri += '%';
        uri += digits[c >> 4];
        uri += digits[c & 15];
      }
    }
  }
  return uri;
}

bool ComposerArguments(const MailMessage& message, std::vector<std::string>* args) {
  args->clear();
  // All addresses are checked before the first argument is added, so a refused message leaves args
  // empty.
  for (const MailRecipient& r : message.to)
    if (!IsSafeMailAddress(r.address)) return false;
  args->push_back("--utf8");
  if (!message.subject.empty()) args->insert(args->end(), {"--subject", message.subject});
  if (!message.body.empty()) args->insert(args->end(), {"--body", message.body});
  if (!message.attachment.empty()) args->insert(args->end(), {"--attach", message.attachment});
  if (!message.to.empty()) args->push_back(MailtoUri(message.to));
  return true;
}

bool ComposeMail(const MailMessage& message) {
  std::vector<std::string> args;
  if (!ComposerArguments(message, &args)) return false;
  return StartProcess("xdg-email", args, {});
}

std::optional<MailAccount> LoadMailAccount() {
  RegKey key;
  if (!key.Open(RegHive::CurrentUser, kAccountKey)) return std::nullopt;
  MailAccount a;
  a.server = key.ReadString("Server").value_or("");
  a.sender = key.ReadString("Sender").value_or("");
  // The server only has to be non-empty here; MailSession::Open checks its characters.
  if (a.server.empty() || !IsSafeMailAddress(a.sender)) return std::nullopt;
  const std::uint32_t port = key.ReadInt("Port").value_or(25);
  // A missing port became 25 above, but a stored 0 or 70000 discards the whole account.
  if (port == 0 || port > 65535) return std::nullopt;
  a.port = static_cast<int>(port);
  const std::uint32_t tls = key.ReadInt("TLS").value_or(1);
  // Tested before the cast, so that no value outside 0 to 2 reaches the enum.
  if (tls > 2) return std::nullopt;
  a.tls = static_cast<MailTls>(tls);
  a.user = key.ReadString("User").value_or("");
  return a;
}

bool SaveMailAccount(const MailAccount& account, std::string_view password) {
  // Sealing comes first, so a failure there leaves the stored account untouched.
  std::optional<std::string> sealed = ProtectData(password, kPasswordBinding);
  if (!sealed || !SaveMailAccount(account)) return false;
  RegKey key;
  return key.Open(RegHive::CurrentUser, kAccountKey) && key.WriteString("Password", ToHex(*sealed));
}

bool SaveMailAccount(const MailAccount& account) {
  RegKey key;
  if (!key.Create(RegHive::CurrentUser, kAccountKey)) return false;
  return key.WriteString("Server", account.server) && key.WriteInt("Port", static_cast<std::uint32_t>(account.port)) &&
         key.WriteInt("TLS", static_cast<std::uint32_t>(account.tls)) && key.WriteString("User", account.user) &&
         key.WriteString("Sender", account.sender);
}

bool HasMailPassword() {
  RegKey key;
  // Tests only that some text is stored; whether it can be opened shows in LoadMailPassword.
  return key.Open(RegHive::CurrentUser, kAccountKey) && !key.ReadString("Password").value_or("").empty();
}

bool IsMailAvailable() { return LoadMailAccount().has_value(); }

// The account's password, opened for one transfer; empty when none is stored.
std::string LoadMailPassword() {
  RegKey key;
  if (!key.Open(RegHive::CurrentUser, kAccountKey)) return {};
  std::optional<std::string> sealed = FromHex(key.ReadString("Password").value_or(""));
  if (!sealed || sealed->empty()) return {};
  return UnprotectData(*sealed, kPasswordBinding).value_or("");
}

}  // namespace plat
