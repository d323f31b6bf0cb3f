// The account manager's three operations on one account: edit its data,
// synchronise it with the bank, and refresh balance and statement lines.
#include <string>
#include <vector>

#include "accounts/konto.h"
#include "accounts/statement_store.h"
#include "dialogs/konto_edit_model.h"
#include "hbci/hbci_dialog.h"
#include "hbci/mem_file.h"
#include "hbci/wiped_bytes.h"
#include "manager/download_period.h"
#include "manager/konto_ports.h"
#include "platform/codec.h"
#include "platform/msgbox_flags.h"
#include "res/kontowerk_module.h"
#include "statements/mt940_parser.h"
#include "ui/rich_text_layout.h"

namespace {

// Each operation works on a CKonto in memory and reaches user and bank through the given ports;
// writing the account record back is left to the caller. Synchronize and Refresh share one path:
// fill a CHbciKonto, take a PIN, make the engine, then talk to the bank. A guard wipes the session
// PIN on every return. Results are 1 or 0, and a user's cancel is 0 except where the account is
// already synchronised. The questions have Cancel as default button, so a hasty Enter starts
// nothing.
constexpr unsigned kQuestion = plat::kMbOkCancel | plat::kMbIconQuestion | plat::kMbDefButton2;

// The session PIN typed during an operation is gone when the operation ends.
class SessionPinGuard {
 public:
  explicit SessionPinGuard(CKonto& konto) : konto_(konto) {}
  ~SessionPinGuard() { WipeString(konto_.SitzungsPin); }

 private:
  CKonto& konto_;
};

// The usable PIN into the account object, asking for one when none is kept.
bool TakePin(CKonto& konto, CHbciKonto& account, const KontoPorts& ports) {
  std::string pin = konto.GetUsablePin();
  // A PIN under 5 characters counts as none: 4 leads to the prompt, 5 is used as it is.
  if (plat::CharCount(pin) < 5) {
    if (!ports.ask_pin(konto)) return false;
    // Wiped before the assignment, which could otherwise release the old buffer with its
    // characters still in it.
    WipeString(pin);
    // The prompt's result is not a PIN but a flag; the typed PIN lies in the account's session PIN
    // and is read from there.
    pin = konto.GetUsablePin();
  }
  WipeString(account.pin);
  account.pin.assign(pin);
  WipeString(pin);
  return true;
}

// Synchronises once more when the bank changed the security function.
int SynchronizeWithRetry(CHbciDialog& engine, CHbciKonto& account) {
  const std::int32_t before = account.sicherheitsfunktion;
  if (engine.Synchronize(account)) return 1;
  // The first attempt may fail and yet leave a new security function in account; then a second one
  // can succeed. With the value unchanged it would repeat the same request, so the result is 0.
  // There is no third attempt.
  return account.sicherheitsfunktion != before ? engine.Synchronize(account) : 0;
}

// Message 134 with the bank's text, which can carry neither tags nor links.
void ShowSyncError(const CHbciDialog& engine, const KontoPorts& ports) {
  std::string bank = ui::EscapeRichText(engine.GetErrorText());
  std::string text;
  // Line breaks are turned into tags after the escaping; the other way round the tags themselves
  // would be escaped and shown as text.
  for (char c : bank) {
    if (c == '\n') text += "<br>";
    else text += c;
  }
  std::string format = KontowerkString(134);
  const std::size_t at = format.find("%s");
  if (at != std::string::npos) format.replace(at, 2, text);
  ports.meldung(format);
}

}  // namespace

int CKonto::Edit(plat::ui::Window* parent) { return Edit(parent, InstalledKontoPorts()); }
int CKonto::Synchronize() { return Synchronize(InstalledKontoPorts()); }
int CKonto::Refresh(int& newCount) { return Refresh(newCount, InstalledKontoPorts()); }

int CKonto::Edit(plat::ui::Window* parent, const KontoPorts& ports) {
  CKontoEditModel model;
  KontoEditValues& v = model.v;
  v.Blz = Blz;
  v.Kontonummer = Kontonummer;
  v.Benutzerkennung = Benutzerkennung;
  v.KundenId = KundenId;
  v.Name = Name;
  v.Inhaber = Inhaber;
  v.Url = Url;
  v.Bank = Bank;
  v.Pin.assign(Pin);
  v.Online = Online;
  v.AuszuegeAb = AuszuegeAb;
  model.IstNeu = Belegt != 1;
  // Nothing has been written to the account so far, so a cancel leaves it as it was.
  if (!ports.edit(model, parent)) return 0;
  // The values are cut to the record's field lengths here too, whatever the ports' dialog let
  // through.
  Blz = plat::CutChars(v.Blz, 8);
  Kontonummer = plat::CutChars(v.Kontonummer, 10);
  Benutzerkennung = plat::CutChars(v.Benutzerkennung, 30);
  KundenId = plat::CutChars(v.KundenId, 30);
  SetName(plat::CutChars(v.Name, 39));
  Inhaber = plat::CutChars(v.Inhaber, 27);
  Url = plat::CutChars(v.Url, 498);
  Bank = plat::CutChars(v.Bank, 39);
  WipeString(Pin);
  Pin.assign(plat::CutChars(v.Pin, 6));
  AuszuegeAb = v.AuszuegeAb;
  Online = v.Online;
  return 1;
}

int CKonto::Synchronize(const KontoPorts& ports) {
  SessionPinGuard guard(*this);
  CHbciKonto account;
  FillHbciKonto(account);
  if (!TakePin(*this, account, ports)) return 0;
  CHbciDialog engine = MakeEngine(ports);
  // Declining to synchronise again returns 1, because the account is usable already.
  if (engine.IsSynchronized(account) && ports.ask(KontowerkString(133), kQuestion) != plat::kIdOk) return 1;
  if (!SynchronizeWithRetry(engine, account)) {
    ShowSyncError(engine, ports);
    return 0;
  }
  ports.meldung(KontowerkString(135));
  return 1;
}

int CKonto::Refresh(int& newCount, const KontoPorts& ports) {
  newCount = 0;
  SessionPinGuard guard(*this);
  CHbciKonto account;
  FillHbciKonto(account);
  if (!TakePin(*this, account, ports)) return 0;
  CHbciDialog engine = MakeEngine(ports);
  if (!engine.IsSynchronized(account)) {
    if (ports.ask(KontowerkString(129), kQuestion) != plat::kIdOk) return 0;
    if (!SynchronizeWithRetry(engine, account)) {
      ShowSyncError(engine, ports);
      return 0;
    }
  }
  if (!engine.FetchBalance(account)) {
    ports.meldung(KontowerkString(139));
    return 0;
  }
  const CDatum today = CDatum::Today();
  // Balance and date change in memory before the statements are fetched. When a later step fails,
  // the 0 keeps RefreshRow from saving them.
  Saldo = account.saldo_gebucht;
  SaldoDatum = today;
  MemFile statements;
  // The period reaches back two months at most: on a day in February the month step gives 0, which
  // becomes 12 of the previous year, so the earliest start is 1 December.
  if (!engine.FetchStatements(account, statements, DownloadStart(AuszuegeAb, today), today)) {
    ports.meldung(KontowerkString(144));
    return 0;
  }
  std::vector<CMt940Entry> entries;
  CMt940Parser().Parse(statements.Bytes(), &entries);
  if (!StoreStatementEntries(entries.data(), static_cast<int>(entries.size()), this, newCount)) return 0;
  // Moved on only after the lines are stored, so a failed refresh asks for the same period again.
  // The next one starts on today's date and sees this day's lines a second time.
  AuszuegeAb = today;
  return 1;
}
