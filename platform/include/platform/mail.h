// The mail hand-off: a mail with a compose window goes to the desktop's mail
// program (xdg-email, every part a separate argument); a mail without a window
// goes over SMTP to the account configured for this user. Without a configured
// account the mail system counts as unavailable.
#pragma once

#include <cstdint>
#include <memory>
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

// Sends the message over SMTP to the configured account (one connection for
// the one mail). False (with *error in German) when no account is configured,
// an address is not safe, the attachment cannot be read, the server cannot be
// reached or refuses.
bool SendMail(const MailMessage& message, std::string* error = nullptr);

// How one mail of a session went.
enum class MailSendResult {
  kSent,
  kRefused,       // this mail was not sent (the server refused it, or it was not fit to send); the session goes on
  kDisconnected,  // the connection was lost and could not be made again; the session is closed
};

// One SMTP connection with one login for many mails without a compose window
// (a mass mail). A connection that the server closes is made again, with a
// new login, for the next mail. Every mail carries a Date and a Message-ID.
// One thread at a time.
class MailSession {
 public:
  MailSession();
  ~MailSession();
  MailSession(const MailSession&) = delete;
  MailSession& operator=(const MailSession&) = delete;

  // Connects to the configured account and logs in. False with the German
  // reason in *error (with the server's answer where it gave one) when no
  // account is configured, the server cannot be reached or refuses the login;
  // *login_refused tells the last from the others.
  bool Open(std::string* error = nullptr, bool* login_refused = nullptr);
  bool IsOpen() const;
  // Sends one message; the German reason of a refusal or a lost connection in *error.
  MailSendResult Send(const MailMessage& message, std::string* error = nullptr);
  // Logs off (QUIT) and closes the connection.
  void Close();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace plat
