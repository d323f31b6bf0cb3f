// The mass mail's run on its own thread: the session opened once, one mail
// per recipient, the questions and messages on the UI thread.
#include "views/kundenliste/rundmail_lauf.h"

#include <system_error>

#include "core/progress.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/ui_wait.h"
#include "ui/mail.h"
#include "ui/rich_text_layout.h"

namespace {

constexpr const char* kSendFailed =
    "<strong>Fehler beim Senden</strong><br>Beim Versenden einer E-Mail ist ein Fehler aufgetreten, wollen Sie "
    "trotzdem mit dem Versenden der anderen E-Mails fortfahren?";
constexpr const char* kKeinKonto =
    "<strong>Kein E-Mail-Konto eingerichtet</strong><br>Für den Versand der Rundmail braucht das Programm ein "
    "E-Mail-Konto (den Server für ausgehende E-Mails). Wollen Sie das E-Mail-Konto jetzt einrichten?";
constexpr const char* kVerbindungWeg =
    "<strong>Verbindung zum Mailserver verloren</strong><br>Die Verbindung zum Mailserver ist abgebrochen und "
    "konnte nicht wieder hergestellt werden. Die übrigen E-Mails wurden nicht versandt.";
constexpr const char* kAnmeldungAbgelehnt =
    "<strong>Anmeldung am Mailserver abgelehnt</strong><br>Der Mailserver hat die Anmeldung abgelehnt. Bitte "
    "prüfen Sie den Benutzernamen und das Kennwort des E-Mail-Kontos.";

// The message with the reason below it, shown as it stands.
std::string WithReason(const std::string& html, const std::string& reason) {
  return reason.empty() ? html : html + "<br><br>" + ui::EscapeRichText(reason);
}

}  // namespace

CRundmailLauf::CRundmailLauf(RundmailPorts ports, std::string subject, std::string text,
                             std::vector<RundmailEmpfaenger> empfaenger)
    : ports_(std::move(ports)), subject_(std::move(subject)), text_(std::move(text)), empfaenger_(std::move(empfaenger)) {}

CRundmailLauf::~CRundmailLauf() {
  Stop();
  Finish();
}

bool CRundmailLauf::Start() {
  progress_ = BeginProgress(static_cast<int>(empfaenger_.size()), 0) != 0;
  running_ = true;
  try {
    worker_ = std::thread(&CRundmailLauf::Work, this);
  } catch (const std::system_error&) {
    running_ = false;
    Finish();
    return false;
  }
  return true;
}

int CRundmailLauf::Finish() {
  plat::ui::WaitServingUiCalls([this] { return !running_.load(); });
  if (worker_.joinable()) worker_.join();
  if (progress_) EndProgress();
  progress_ = false;
  return result_;
}

void CRundmailLauf::Work() {
  CMail mail;
  result_ = OpenMail(mail) ? Send(mail) : -1;
  ports_.ended();
  running_ = false;
}

// A refused mail asks whether to go on; a connection that could not be made
// again ends the run with its reason. The count comes last in any case.
int CRundmailLauf::Send(CMail& mail) {
  int count = 0;
  for (std::size_t i = 0; i < empfaenger_.size() && !stop_; ++i) {
    std::string body = text_;
    FillMailSalutation(body, empfaenger_[i].anrede);
    if (mail.Send(empfaenger_[i].adresse, subject_, body)) {
      ++count;
    } else if (!mail.IsOpen()) {
      Message(WithReason(kVerbindungWeg, mail.Reason()), plat::kMbOk | plat::kMbIconWarning);
      break;
    } else if (Message(WithReason(kSendFailed, mail.Reason()), plat::kMbOkCancel | plat::kMbIconQuestion) !=
               plat::kIdOk) {
      break;
    }
    Step(i + 1);
  }
  mail.Close();
  Message("<strong>Rundmail versandt</strong><br>Es wurden " + std::to_string(count) +
              " E-Mails an den Postausgang übergeben.",
          plat::kMbOk | plat::kMbIconInformation);
  return count;
}

// Without an account the user is offered to set one up, and the mass mail
// goes on once it is stored; declining ends it without a word. A server that
// cannot be reached, or one that refuses the login, gets one message of its
// own with the reason (a session that fails without one had no account).
bool CRundmailLauf::OpenMail(CMail& mail) {
  if (mail.Open()) return true;
  if (mail.Reason().empty() && ports_.mail_konto) {
    if (Message(kKeinKonto, plat::kMbYesNo | plat::kMbIconQuestion) != plat::kIdYes) return false;
    bool stored = false;
    ports_.on_ui([&] { stored = ports_.mail_konto(); });
    if (!stored) return false;
    if (mail.Open()) return true;
  }
  const char* headed = mail.LoginRefused()      ? kAnmeldungAbgelehnt
                       : mail.Reason().empty() ? kNoMailSystemMessage
                                               : kNoMailServerMessage;
  Message(WithReason(headed, mail.Reason()), plat::kMbOk | plat::kMbIconWarning);
  return false;
}

int CRundmailLauf::Message(const std::string& html, unsigned flags) {
  int answer = 0;
  ports_.on_ui([&] { answer = ports_.message(html, flags); });
  return answer;
}

// The bar moves in twentieths: the UI thread is called only when it does.
void CRundmailLauf::Step(std::size_t done) {
  const std::size_t step = done * 20 / empfaenger_.size();
  if (!progress_ || step == step_) return;
  step_ = step;
  ports_.on_ui([done] { StepProgress(static_cast<int>(done)); });
}
