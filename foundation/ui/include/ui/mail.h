// Mail from the program: a new message in the user's mail program (with its
// compose window), and silent sending for mass mail (`CMail`), both through the
// platform's mail hand-off. Addresses that no mail address holds (blanks, line
// breaks, ",", ";", "<", ">", no "@", a leading "-") are refused with a German
// message naming them before they reach a command line or SMTP.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/mail.h"

namespace ui {

// An open connection for many mails without a window (see plat::MailSession).
class IMailSession {
 public:
  virtual ~IMailSession() = default;
  virtual plat::MailSendResult Send(const plat::MailMessage& message, std::string* error) = 0;
};

// Where mails go; the default is the platform's hand-off.
class IMailHandOff {
 public:
  virtual ~IMailHandOff() = default;
  virtual bool Compose(const plat::MailMessage& message) = 0;  // compose window
  virtual bool Send(const plat::MailMessage& message) = 0;     // no window
  virtual bool Available() = 0;                                 // an account for sending exists
  // Connects and logs on for many mails; nullptr with the German reason in
  // *error, and *login_refused set when the server refused the login.
  virtual std::unique_ptr<IMailSession> Connect(std::string* error, bool* login_refused) = 0;
};
// For tests; nullptr restores the default.
void SetMailHandOff(IMailHandOff* hand_off);

// The recipients of "a;b;..." (empty parts skipped, at most 20), each with the
// display name; false when an address is unsafe (plat::IsSafeMailAddress), which
// *refused receives.
bool SplitRecipients(const std::string& addresses, const std::string& name, std::vector<plat::MailRecipient>* to,
                     std::string* refused = nullptr);

// Shows the German message that the address cannot be used for a mail.
void ShowRefusedMailAddress(const std::string& address);

}  // namespace ui

// A new mail without subject and text in the compose window; 1 when handed over, else 0.
int MailTo(const std::string& addresses, const std::string& name = {});
// A mail with subject, text and the file (empty: none) as its only attachment;
// with show_dialog 0 it is sent without a window. 1 when handed over, else 0.
int MailWithAttachment(const std::string& name, const std::string& addresses, const std::string& subject,
                       const std::string& text, const std::string& file, int show_dialog);

// The message when the desktop's mail system cannot be reached (no mail program
// or no account for sending), for the callers that report it.
inline constexpr const char* kNoMailSystemMessage =
    "<strong>Keine Verbindung zum Mailsystem</strong><br>Es konnte keine Verbindung zum Mailsystem des Desktops "
    "(z.B. dem E-Mail-Programm) hergestellt werden.";
// The message when the mail server of the account for sending cannot be
// reached; the callers put the reason, which names server and port, below it.
inline constexpr const char* kNoMailServerMessage =
    "<strong>Keine Verbindung zum Mailserver</strong><br>Es konnte keine Verbindung zum Mailserver des "
    "E-Mail-Kontos hergestellt werden.";

// A mail session for mass mail: one connection and one login for all its
// mails, one mail per call, no window, no attachment. Open, Send and Close run
// on one thread at a time (a mass mail sends from a thread of its own).
class CMail {
 public:
  CMail();
  ~CMail();
  // 1 when logged on to the account for sending, else 0 with the German
  // reason in Reason(), which stays empty when no account is set up.
  int Open();
  // Whether the last Open failed because the server refused the login.
  bool LoginRefused() const { return login_refused_; }
  // 1 when the mail was handed over, else 0 with the reason in Reason(). A
  // connection that was lost and could not be made again closes the session.
  int Send(const std::string& address, const std::string& subject, const std::string& text);
  int IsOpen() const { return session_ ? 1 : 0; }
  void Close();
  const std::string& Reason() const { return reason_; }

 private:
  std::unique_ptr<ui::IMailSession> session_;
  std::string reason_;
  bool login_refused_ = false;
};
