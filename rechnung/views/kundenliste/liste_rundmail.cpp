// The mass mail: its stored texts, the customers it goes to (those shown with
// an e-mail address) and its run, started and ended on the UI thread.
#include <algorithm>

#include "core/record_store.h"
#include "data/adresse.h"
#include "data/settings_keys.h"
#include "data/settings_rechnung.h"
#include "data/tables.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/app.h"
#include "views/kundenliste/liste_model.h"
#include "views/kundenliste/rundmail_lauf.h"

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

void CListeModel::FinishRundmail(int end, const Rundmail& mail) {
  if (end == Rundmail::kNurSpeichern) mail.Save();
}

// The numbers of the rows, sorted, so that each customer of the file is
// looked up at once.
std::vector<RundmailEmpfaenger> CListeModel::Empfaenger() const {
  std::vector<std::int32_t> shown;
  shown.reserve(rows_.size());
  for (const ListeRow& row : rows_) shown.push_back(row.nummer);
  std::sort(shown.begin(), shown.end());
  std::vector<RundmailEmpfaenger> empfaenger;
  CAdresse kunde;
  while (g_AdressDatei.ScanNext(kunde, nullptr, 0))
    if (!kunde.GetKontakt(4).empty() && std::binary_search(shown.begin(), shown.end(), kunde.Nummer))
      empfaenger.push_back({kunde.GetKontakt(4), MailAnredeOf(kunde)});
  return empfaenger;
}

bool CListeModel::StartRundmail(const Rundmail& mail, std::function<void()> ended) {
  mail.Save();
  RundmailPorts ports;
  ports.message = [this](const std::string& html, unsigned flags) { return Message(html, flags); };
  ports.mail_konto = ports_.mail_konto;
  ports.on_ui = ports_.on_ui ? ports_.on_ui : [](const std::function<void()>& fn) { plat::ui::RunOnUiThread(fn); };
  ports.ended = std::move(ended);
  lauf_ = std::make_unique<CRundmailLauf>(std::move(ports), mail.subject, mail.text, Empfaenger());
  if (lauf_->Start()) return true;
  lauf_.reset();
  Message("<strong>Rundmail nicht gestartet</strong><br>Der Versand der Rundmail konnte nicht gestartet werden.",
          plat::kMbOk | plat::kMbIconWarning);
  return false;
}

void CListeModel::StopRundmail() {
  if (lauf_) lauf_->Stop();
}

int CListeModel::EndRundmail() {
  if (!lauf_) return 0;
  const int count = lauf_->Finish();
  lauf_.reset();
  return count;
}
