// The mass mail: one mail per customer shown with an e-mail address, through
// the desktop's mail account, with the personal salutation filled in.
#include "core/record_store.h"
#include "data/adresse.h"
#include "data/tables.h"
#include "data/settings_keys.h"
#include "data/settings_rechnung.h"
#include "platform/msgbox_flags.h"
#include "ui/mail.h"
#include "views/kundenliste/liste_model.h"

namespace {

constexpr const char* kSendFailed =
    "<strong>Fehler beim Senden</strong><br>Beim Versenden einer E-Mail ist ein Fehler aufgetreten, wollen Sie "
    "trotzdem mit dem Versenden der anderen E-Mails fortfahren?";
constexpr const char* kKeinKonto =
    "<strong>Kein E-Mail-Konto eingerichtet</strong><br>Für den Versand der Rundmail braucht das Programm ein "
    "E-Mail-Konto (den Server für ausgehende E-Mails). Wollen Sie das E-Mail-Konto jetzt einrichten?";

}  // namespace

Rundmail Rundmail::Load() {
  const CRechnungSettings settings;
  Rundmail m;
  m.subject = settings.Get(settings::kRundmailSubj);
  m.text = settings.GetRundmailText();
  return m;
}

void Rundmail::Save() const {
  CRechnungSettings settings;
  settings.Set(settings::kRundmailSubj, subject);
  settings.SetRundmailText(text);
}

int CListeModel::FinishRundmail(int end, const Rundmail& mail) {
  if (end == Rundmail::kAbbrechen) return 0;
  mail.Save();
  return end == Rundmail::kVersenden ? SendRundmail(mail.subject, mail.text) : 0;
}

// Without an account for sending the user is offered to set one up, and the
// mass mail goes on once it is stored; declining ends it without a word.
bool CListeModel::OpenMail(CMail& mail) const {
  if (mail.Open()) return true;
  if (ports_.mail_konto) {
    if (Message(kKeinKonto, plat::kMbYesNo | plat::kMbIconQuestion) != plat::kIdYes || !ports_.mail_konto())
      return false;
    if (mail.Open()) return true;
  }
  Message(kNoMailSystemMessage, plat::kMbOk | plat::kMbIconWarning);
  return false;
}

int CListeModel::SendRundmail(const std::string& subject, const std::string& text) {
  CMail mail;
  if (!OpenMail(mail)) return -1;
  int count = 0;
  CAdresse kunde;
  while (g_AdressDatei.ScanNext(kunde, nullptr, 0)) {
    if (kunde.GetKontakt(4).empty() || !Shown(kunde.Nummer)) continue;
    std::string body = text;
    FillMailSalutation(body, kunde);
    if (mail.Send(kunde.GetKontakt(4), subject, body)) {
      ++count;
    } else if (Message(kSendFailed, plat::kMbOkCancel | plat::kMbIconQuestion) != plat::kIdOk) {
      g_AdressDatei.StopScan();
      break;
    }
  }
  mail.Close();
  Message("<strong>Rundmail versandt</strong><br>Es wurden " + std::to_string(count) +
              " E-Mails an den Postausgang übergeben.",
          plat::kMbOk | plat::kMbIconInformation);
  return count;
}
