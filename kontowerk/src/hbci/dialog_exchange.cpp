// The dialog engine's common steps: preparing the variables of a dialog message,
// one message exchange with its failure messages, and reading return codes.
#include <array>
#include <cstdio>

#include "core/message_sink.h"
#include "hbci/answer_readers.h"
#include "hbci/fin_blz.h"
#include "hbci/hbci_dialog.h"
#include "hbci/mem_file.h"
#include "hbci/message_builders.h"
#include "hbci/order_checks.h"
#include "hbci/return_code.h"
#include "hbci/variable_store.h"
#include "platform/clock.h"

namespace {

// How one kind of message is built and its answer read.
struct MessageSteps {
  // Both functions return 0 on failure, which Exchange answers with a message and the end of the
  // exchange.
  int (*build)(CHbciVariableStore&, MemFile&);
  int (*read)(MemFile&, CHbciVariableStore&);
  const char* build_error;
};

const MessageSteps& StepsOf(CHbciDialog::Message kind) {
  static const std::array<MessageSteps, 9> steps = {{
      {BuildSynchronization, ParseInitAnswer, "Fehler beim Erstellen der Synchronisations-Nachricht."},
      {BuildDialogInit, ParseInitAnswer, "Fehler beim Erstellen der Synchronisations-Nachricht."},
      {BuildDialogEnd, ParseDialogEndAnswer, "Fehler beim Erstellen der Dialogende-Nachricht."},
      {BuildBalanceRequest, ParseBalanceAnswer, "Fehler beim Erstellen der Saldoanfrage-Nachricht."},
      {BuildStatementRequest, ParseStatementAnswer, "Fehler beim Erstellen der Umsatzanfrage-Nachricht."},
      {BuildTransfer, ParseTransferAnswer, "Fehler beim Erstellen der Überweisungs-Nachricht."},
      {BuildDebit, ParseDebitAnswer, "Fehler beim Erstellen der Lastschrift-Nachricht."},
      {BuildCollectiveTransfer, ParseCollectiveTransferAnswer,
       "Fehler beim Erstellen der Sammelüberweisungs-Nachricht."},
      {BuildCollectiveDebit, ParseCollectiveDebitAnswer, "Fehler beim Erstellen der Sammellastschrift-Nachricht."},
  }};
  // The enum value is the row index, so the rows must stand in the order of CHbciDialog::Message;
  // a new kind needs its row at the same place and a larger array.
  return steps[static_cast<std::size_t>(kind)];
}

void ShowError(const char* text) { ShowStandardMessage(text, plat::kMbOk | plat::kMbIconError); }

void CloseAll(IHbciTransport& transport) {
  transport.CloseConnection();
  transport.Close();
}

// Compared as text with the account's bank code, so an entry has to match it character for
// character.
constexpr const char* kUpd1BankCodes[] = {
    "10010010", "20010020", "20110022", "25010030", "36010043", "37010050", "37011000", "38010053", "44010046",
    "50010060", "54510067", "59010066", "60010070", "66010075", "70010080", "70110088", "76010085", "86010090",
};

}  // namespace

// Local time in the form 1:YYYYMMDD:HHMMSS, with zeros filled in so that the length stays fixed.
std::string HbciTimestamp() {
  plat::LocalTime now = plat::Now();
  char buf[32];
  std::snprintf(buf, sizeof buf, "1:%04d%02d%02d:%02d%02d%02d", now.year, now.month, now.day, now.hour, now.minute,
                now.second);
  return buf;
}

const char* UpdVersionFor(const std::string& bank_code) {
  for (const char* code : kUpd1BankCodes) {
    if (bank_code == code) return "1";
  }
  return "0";
}

// By default an order talks to the bank over HTTP. Each order calls factory_ once and so works on
// a transport of its own.
CHbciDialog::CHbciDialog() : factory_([] { return std::make_unique<CHbciHttpClient>(); }) {}

// Fills the store with what the messages of a dialog have in common. It runs before anything is
// sent, and on false the caller has no connection to close. Values of a single order, such as
// amount or TAN, are set by the order itself under other names.
bool CHbciDialog::Prepare(CHbciKonto& account, CHbciVariableStore& store) {
  if (!SecretFits(account.pin, "PIN")) return false;
  if (account.server.empty()) {
    std::string address;
    if (!LookUpBankServer(account.bankleitzahl, &address)) {
      ShowStandardMessage(
          "Ihre Bank wurde nicht in der Datenbank gefunden. Um eine Verbindung herzustellen, müssen Sie die "
          "Internetadresse der Bank manuell eingeben",
          plat::kMbOk | plat::kMbIconError);
      return false;
    }
    // Kept in the account, because Synchronize and OpenDialog pass account.server to Exchange as
    // the address to connect to.
    account.server = address;
  }
  store.Get("bankleitzahl").SetText(account.bankleitzahl);
  store.Get("kontonummer").SetText(account.kontonummer);
  store.Get("benutzerkennung").SetText(account.benutzerkennung);
  store.Get("pin").SetText(account.pin);
  // An account without a customer id of its own uses the user id in its place.
  store.Get("kundenid").SetText(account.kunden_id.empty() ? account.benutzerkennung : account.kunden_id);
  store.Get("bpdversion").SetInt(0);
  store.Get("updversion").SetText(UpdVersionFor(account.bankleitzahl));
  store.Get("apiname").SetText("Morvessa");
  store.Get("apiversion").SetInt(100);
  store.Get("signaturid").SetInt(1);
  // 0 in the account means that no security function has been set yet; 999 is sent then. Both
  // variables start out equal, and "newitan" is the one read back after the answer to see which
  // function applies.
  int function = account.sicherheitsfunktion == 0 ? 999 : account.sicherheitsfunktion;
  store.Get("itan").SetInt(function);
  store.Get("newitan").SetInt(function);
  store.Get("zeitstempel").SetText(HbciTimestamp());
  return true;
}

// Sends one message and reads its answer into the store. The first message of a dialog passes the
// server address, which opens the transport and connects; later ones pass nullptr and use the open
// connection. On false the user has seen a message and the connection is closed, so callers just
// return. True means that the answer was readable, not that the bank agreed: the caller still has
// to check the return code.
bool CHbciDialog::Exchange(Message kind, IHbciTransport& transport, CHbciVariableStore& store,
                           const std::string* server) {
  const MessageSteps& steps = StepsOf(kind);
  MemFile request;
  if (!steps.build(store, request)) {
    ShowError(steps.build_error);
    // With a server address nothing has been opened yet, so there is nothing to close.
    if (!server) CloseAll(transport);
    return false;
  }
  // Connecting comes after building, so a message that cannot be built costs no connection.
  if (server) {
    if (!transport.Open()) {
      ShowError("Fehler beim Zugriff auf das Internet (winhttp)");
      return false;
    }
    if (!transport.Connect(*server)) {
      ShowError("Es konnte keine Verbindung zum Bankrechner hergestellt werden.");
      CloseAll(transport);
      return false;
    }
  }
  MemFile answer;
  if (!transport.Exchange(request, answer)) {
    ShowError("Fehler beim Übermitteln der Nachricht an den Bankrechner. Vorgang wird abgebrochen.");
    CloseAll(transport);
    return false;
  }
  if (!steps.read(answer, store)) {
    ShowError(
        "Fehler beim Auswerten der Antwortnachricht, eventuell sind Fehler bei der Übertragung aufgetreten. "
        "Vorgang wird abgebrochen.");
    CloseAll(transport);
    return false;
  }
  return true;
}

// Class 9 alone counts as failure; warnings pass as success. With show false the caller can first
// look for another security function in the answer before the user sees an error.
int CHbciDialog::CheckReturnCode(const std::string& code, const std::string& text, bool show) {
  CHbciReturnCode rc;
  rc.Parse(code, text);
  if (rc.klass != 9) return 1;
  if (show) rc.Show();
  return 0;
}

// Joins the text for the whole message and the text of the error with a line break and replaces
// what error_text_ held before.
void CHbciDialog::TakeBankError(CHbciVariableStore& store) {
  error_text_ = store.Find("rueckmeldungtext").Text() + "\n" + store.Find("fehlermeldung").Text();
}
