// Mail through the platform's hand-off: recipients, compose window, silent sending.
#include "ui/mail.h"

#include "core/message_sink.h"

namespace ui {
namespace {

// Sends mail through one replaceable hand-off, which is the platform's unless SetMailHandOff has
// set another. The free functions check the recipients and then open a compose window or send
// silently, one message per call. CMail instead keeps a session for several messages: Open must
// succeed before Send, and a lost connection ends the session. Both ways pass an address through
// plat::IsSafeMailAddress before it reaches the hand-off, and report success as 1 and failure as
// 0.
class PlatformSession : public IMailSession {
 public:
  bool Open(std::string* error, bool* login_refused) { return session_.Open(error, login_refused); }
  plat::MailSendResult Send(const plat::MailMessage& message, std::string* error) override {
    return session_.Send(message, error);
  }

 private:
  plat::MailSession session_;
};

class PlatformHandOff : public IMailHandOff {
 public:
  bool Compose(const plat::MailMessage& message) override { return plat::ComposeMail(message); }
  bool Send(const plat::MailMessage& message) override { return plat::SendMail(message); }
  bool Available() override { return plat::IsMailAvailable(); }
  std::unique_ptr<IMailSession> Connect(std::string* error, bool* login_refused) override {
    auto session = std::make_unique<PlatformSession>();
    // A session that did not open is destroyed here, so a caller holding a non-null session has an
    // open one. The reason travels in the two out parameters.
    if (!session->Open(error, login_refused)) return nullptr;
    return session;
  }
};

// Not owned: whoever sets it must keep the object alive until another one or null is set. Null
// selects the platform's hand-off.
IMailHandOff* g_hand_off = nullptr;

IMailHandOff& HandOff() {
  static PlatformHandOff platform;
  return g_hand_off ? *g_hand_off : platform;
}

// Removes blanks only, not tabs or line breaks; a text of nothing but blanks becomes empty.
std::string Trimmed(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

void SetMailHandOff(IMailHandOff* hand_off) { g_hand_off = hand_off; }

// Splits at ";" and gives every recipient the same name. Empty pieces, as from a doubled or
// trailing ";", are skipped. After 20 recipients the rest is neither added nor checked. The first
// refused address ends the split with false, and the list then still holds those before it.
bool SplitRecipients(const std::string& addresses, const std::string& name, std::vector<plat::MailRecipient>* to,
                     std::string* refused) {
  constexpr size_t kMaxRecipients = 20;
  to->clear();
  size_t from = 0;
  while (from <= addresses.size() && to->size() < kMaxRecipients) {
    size_t end = addresses.find(';', from);
    if (end == std::string::npos) end = addresses.size();
    const std::string address = Trimmed(addresses.substr(from, end - from));
    if (!address.empty()) {
      if (!plat::IsSafeMailAddress(address)) {
        if (refused) *refused = address;
        return false;
      }
      to->push_back({name, address});
    }
    from = end + 1;
  }
  return true;
}

void ShowRefusedMailAddress(const std::string& address) {
  ShowStandardMessage("Die E-Mail-Adresse \"" + address +
                          "\" kann nicht verwendet werden: Eine E-Mail-Adresse enth\xC3\xA4lt ein \"@\" und keine "
                          "Leerzeichen, Zeilenumbr\xC3\xBC" "che, Kommas, Semikolons oder spitzen Klammern und "
                          "beginnt nicht mit \"-\".",
                      plat::kMbOk | plat::kMbIconWarning);
}

}  // namespace ui

int MailTo(const std::string& addresses, const std::string& name) {
  return MailWithAttachment(name, addresses, {}, {}, {}, 1);
}

int MailWithAttachment(const std::string& name, const std::string& addresses, const std::string& subject,
                       const std::string& text, const std::string& file, int show_dialog) {
  plat::MailMessage message{{}, subject, text, file};
  std::string refused;
  if (!ui::SplitRecipients(addresses, name, &message.to, &refused)) {
    ui::ShowRefusedMailAddress(refused);
    return 0;
  }
  // The compose window may open without a recipient, as the user can enter one there; silent
  // sending needs at least one.
  if (show_dialog) return ui::HandOff().Compose(message) ? 1 : 0;
  if (message.to.empty()) return 0;
  return ui::HandOff().Send(message) ? 1 : 0;
}

CMail::CMail() = default;

CMail::~CMail() = default;

// Closes an earlier session first, so there is at most one. When no mail is available it returns 0
// with an empty reason.
int CMail::Open() {
  Close();
  reason_.clear();
  login_refused_ = false;
  if (!ui::HandOff().Available()) return 0;
  session_ = ui::HandOff().Connect(&reason_, &login_refused_);
  return session_ ? 1 : 0;
}

// Takes a single address and does not split at ";". Without an open session it returns 0 and
// leaves the reason empty.
int CMail::Send(const std::string& address, const std::string& subject, const std::string& text) {
  reason_.clear();
  if (!session_) return 0;
  plat::MailMessage message{{}, subject, text, {}};
  if (!plat::IsSafeMailAddress(address)) {
    reason_ = "Die E-Mail-Adresse \"" + address + "\" ist ungültig.";
    return 0;
  }
  message.to.push_back({{}, address});
  const plat::MailSendResult result = session_->Send(message, &reason_);
  // Dropping the session makes further calls return 0 until Open succeeds again. The reason
  // survives, as Close does not touch it.
  if (result == plat::MailSendResult::kDisconnected) Close();
  return result == plat::MailSendResult::kSent ? 1 : 0;
}

void CMail::Close() { session_.reset(); }
