// The mail hand-off: a mail with a compose window goes to the desktop's mail
// program (xdg-email, every part a separate argument); a mail without a window
// goes over SMTP to the account configured for this user. Without a configured
// account the mail system counts as unavailable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct MailRecipient {
  std::string name;     // display name, may be empty
  std::string address;  // "user@host"
};

struct MailMessage {
  std::vector<MailRecipient> to;
  std::string subject;
  std::string body;        // "\n" line breaks
  std::string attachment;  // path of a file, empty: none
};

// An address that may reach a command line or an SMTP envelope: an "@", no
// leading "-", no control characters, blanks, angle brackets, commas or
// semicolons. Nothing else is refused.
bool IsSafeMailAddress(std::string_view address);
// A server name that may go into the SMTP address: letters, digits, "." and
// "-", not beginning with "-".
bool IsSafeMailServer(std::string_view host);

// "mailto:" and the addresses joined by ",", each percent-encoded (all but
// letters, digits, "-", ".", "_", "~" and "@"), so an address can never add
// header fields ("?", "&" and "=" stay inside the address).
std::string MailtoUri(const std::vector<MailRecipient>& to);

// The arguments xdg-email gets for the message: "--utf8", then "--subject",
// "--body" and "--attach" each followed by its value (when given), then the
// mailto URI of the addresses (none without recipients). False when an address
// is not safe.
bool ComposerArguments(const MailMessage& message, std::vector<std::string>* args);
// Opens the desktop's compose window with the message; false when refused or not started.
bool ComposeMail(const MailMessage& message);

enum class MailTls : std::uint32_t {
  kNone = 0,      // plain SMTP, for a relay on this machine: no login is sent
  kStartTls = 1,  // STARTTLS required
  kImplicit = 2,  // SMTPS
};

struct MailAccount {
  std::string server;
  int port = 25;
  MailTls tls = MailTls::kStartTls;
  std::string user;    // empty: no login
  std::string sender;  // the envelope and From address
};

// The account of the current user (registry, current user, "Software\Platform\Mail":
// "Server", "Port", "TLS", "User", "Sender", "Password" sealed with the data
// protection); nothing when none is configured.
std::optional<MailAccount> LoadMailAccount();
// Stores the account and seals the password; false when it cannot be written.
bool SaveMailAccount(const MailAccount& account, std::string_view password);
// Stores the account and keeps the password stored before.
bool SaveMailAccount(const MailAccount& account);
// Whether a password is stored for the account (it is never handed out).
bool HasMailPassword();
bool IsMailAvailable();

// Sends the message over SMTP to the configured account. False (with *error in
// German) when no account is configured, an address is not safe, the attachment
// cannot be read or the server refuses.
bool SendMail(const MailMessage& message, std::string* error = nullptr);

}  // namespace plat
