// The mail account's fields, checks and storage.
#include "dialogs/mailkonto/mail_konto.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "platform/mail.h"
#include "platform/secure_wipe.h"

namespace {

// Indexed by the tls value: 0 gives 25, 1 gives 587, 2 gives 465. The array's size is also the
// bound that ChangeTls checks against, so a new kind needs its port here and its text in TlsTexte.
constexpr std::array<int, 3> kUsualPorts = {25, 587, 465};

std::string Fehler(const std::string& title, const std::string& text) {
  return "<strong>" + title + "</strong><br>" + text;
}

// The port as typed; nothing unless 1 .. 65535.
std::optional<int> PortOf(const std::string& text) {
  int port = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), port);
  // from_chars stops at the first character it cannot use, so the end pointer must be compared as
  // well, or "587x" would pass as 587. A leading blank or plus sign is refused, and a number too
  // large for int comes back as an error.
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || port < 1 || port > 65535)
    return std::nullopt;
  return port;
}

}  // namespace

CMailKontoModel::CMailKontoModel() {
  const std::optional<plat::MailAccount> konto = plat::LoadMailAccount();
  if (!konto) {
    // Goes with the default tls of 1 in MailKontoFelder; the two must be changed together.
    felder_.port = "587";
    return;
  }
  hat_konto_ = true;
  felder_.absender = konto->sender;
  felder_.server = konto->server;
  felder_.port = std::to_string(konto->port);
  felder_.tls = static_cast<int>(konto->tls);
  felder_.benutzer = konto->user;
  hat_kennwort_ = plat::HasMailPassword();
  // The field gets the placeholder instead of the password, and Speichern recognises by it that
  // the password was left alone.
  if (hat_kennwort_) felder_.kennwort = kKennwortPlatzhalter;
}

// Overwrites a typed password before the string gives its memory back.
CMailKontoModel::~CMailKontoModel() { plat::SecureWipe(felder_.kennwort); }

std::vector<std::string> CMailKontoModel::TlsTexte() { return {"Keine", "STARTTLS", "SSL/TLS"}; }

void CMailKontoModel::ChangeTls(int tls) {
  if (tls < 0 || tls >= static_cast<int>(kUsualPorts.size())) return;
  const std::optional<int> port = PortOf(felder_.port);
  // The port moves along only when it is empty or one of the usual ones: 587 becomes 465 on a
  // change to SSL/TLS, while 2525 stays. Unreadable text stays as well and is left for Pruefen to
  // refuse.
  const bool usual =
      felder_.port.empty() || (port && std::find(kUsualPorts.begin(), kUsualPorts.end(), *port) != kUsualPorts.end());
  felder_.tls = tls;
  if (usual) felder_.port = std::to_string(kUsualPorts[static_cast<std::size_t>(tls)]);
}

// Checks one field after the other and reports the first that fails, so the user gets one message
// at a time. The default result at the end means no error.
CMailKontoModel::Pruefung CMailKontoModel::Pruefen() const {
  const MailKontoFelder& f = felder_;
  if (!plat::IsSafeMailAddress(f.absender))
    return {kAbsender, Fehler("Absender ungültig", "Bitte geben Sie die E-Mail-Adresse ein, mit der Ihre E-Mails "
                                                   "versandt werden (zum Beispiel buero@example.org).")};
  if (!plat::IsSafeMailServer(f.server))
    return {kServer, Fehler("Server ungültig", "Bitte geben Sie den Namen oder die Adresse des Servers für "
                                               "ausgehende E-Mails (SMTP) ein, zum Beispiel smtp.example.org.")};
  if (!PortOf(f.port))
    return {kPort, Fehler("Port ungültig", "Bitte geben Sie als Port eine Zahl von 1 bis 65535 ein (üblich sind "
                                           "587 für STARTTLS, 465 für SSL/TLS und 25 ohne Verschlüsselung).")};
  // Without encryption the platform never sends a login, so a user name would be ignored.
  if (f.tls == 0 && !f.benutzer.empty())
    return {kTls, Fehler("Anmeldung nur verschlüsselt", "Benutzername und Kennwort werden nur über eine "
                                                        "verschlüsselte Verbindung gesendet. Bitte wählen Sie "
                                                        "STARTTLS oder SSL/TLS, oder lassen Sie den Benutzernamen "
                                                        "leer.")};
  return {};
}

bool CMailKontoModel::Speichern(std::string* fehler) const {
  plat::MailAccount konto;
  konto.sender = felder_.absender;
  konto.server = felder_.server;
  // Pruefen has to pass before this is called; a port it would refuse is written as 0 here.
  konto.port = PortOf(felder_.port).value_or(0);
  // The cast relies on the combo order being the numbering of plat::MailTls.
  konto.tls = static_cast<plat::MailTls>(felder_.tls);
  konto.user = felder_.benutzer;
  // Both conditions count: without a stored password, eight typed asterisks are a real password.
  // When the placeholder still stands, the account is saved without passing a password. An emptied
  // field is no placeholder, so an empty password is passed on.
  const bool behalten = hat_kennwort_ && felder_.kennwort == kKennwortPlatzhalter;
  const bool ok = behalten ? plat::SaveMailAccount(konto) : plat::SaveMailAccount(konto, felder_.kennwort);
  if (!ok && fehler)
    *fehler = Fehler("E-Mail-Konto nicht gespeichert",
                     "Das E-Mail-Konto konnte nicht gespeichert werden. Bitte prüfen Sie, ob Ihr "
                     "Konfigurationsordner beschreibbar ist.");
  return ok;
}
