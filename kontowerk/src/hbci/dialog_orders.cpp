// The business orders of the dialog engine: balance, statements, single and
// collective payments. Each runs one dialog of its own.
#include <cstdio>

#include "core/message_sink.h"
#include "hbci/hbci_dialog.h"
#include "hbci/hbci_konto.h"
#include "hbci/mem_file.h"
#include "hbci/order_checks.h"
#include "hbci/return_code.h"
#include "hbci/variable_store.h"

namespace {

constexpr int kMaxStatementPages = 100;

void CloseAll(IHbciTransport& transport) {
  transport.CloseConnection();
  transport.Close();
}

std::string Text(CHbciVariableStore& store, const char* name) { return store.Find(name).Text(); }

// Eight digits, year first and filled with zeros, as the statement request's date variables are
// set.
std::string DateText(const CDatum& date) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", date.GetYear(), date.GetMonth(), date.GetDay());
  return buf;
}

}  // namespace

// Judges the answer to a payment in two steps: the code for the message as a whole, then the code
// for the order in it, since a bank can accept the message and still reject the order. On 0 the
// error has been shown and the connection closed, so the caller returns at once.
int CHbciDialog::OrderTaken(IHbciTransport& transport, CHbciVariableStore& store) {
  if (!CheckReturnCode(Text(store, "rueckmeldungcode"), Text(store, "rueckmeldungtext"), true)) {
    TakeBankError(store);
    CloseAll(transport);
    return 0;
  }
  CHbciReturnCode order;
  order.Parse(Text(store, "statuscode"), Text(store, "statusmeldung"));
  if (order.klass == 9) {
    CloseAll(transport);
    order.Show();
    return 0;
  }
  return 1;
}

// Returns 1 even when the dialog end fails: the bank has the order by then, and a 0 could lead the
// user to send the payment a second time. The failed end is reported through error_text_ alone.
int CHbciDialog::EndAcceptedOrder(IHbciTransport& transport, CHbciVariableStore& store) {
  // Each message of a dialog carries the next number, so it goes up before the dialog end is sent.
  store.Get("nachrichtnr").AddInt(1);
  if (!EndDialog(transport, store)) {
    error_text_ = "Die Bank hat den Auftrag angenommen, das Dialogende ist jedoch fehlgeschlagen.";
  }
  return 1;
}

// Runs initialisation, request and dialog end on one connection. A step that fails has already
// closed it.
int CHbciDialog::FetchBalance(CHbciKonto& account) {
  error_text_.clear();
  CHbciVariableStore store;
  std::unique_ptr<IHbciTransport> transport = factory_();
  if (!OpenDialog(account, *transport, store)) return 0;
  if (!Exchange(Message::kBalance, *transport, store, nullptr)) return 0;
  if (!CheckReturnCode(Text(store, "rueckmeldungcode"), Text(store, "rueckmeldungtext"), true)) {
    TakeBankError(store);
    CloseAll(*transport);
    return 0;
  }
  // The account gets its balances before the dialog end, so they are updated even if that fails
  // and 0 is returned.
  account.saldo_gebucht = store.Find("saldogebucht").IntValue();
  account.saldo_vorgemerkt = store.Find("saldovorgemerkt").IntValue();
  store.Get("nachrichtnr").AddInt(1);
  return EndDialog(*transport, store);
}

int CHbciDialog::FetchStatements(CHbciKonto& account, MemFile& out, const CDatum& from, const CDatum& to) {
  error_text_.clear();
  CHbciVariableStore store;
  // Both variables are set to empty first, so they exist when no dates are given. An end date
  // counts only together with a start date.
  store.Get("umsatzvon").SetText("");
  store.Get("umsatzbis").SetText("");
  if (from.IsSet()) {
    store.Get("umsatzvon").SetText(DateText(from));
    if (to.IsSet()) store.Get("umsatzbis").SetText(DateText(to));
  }
  // Empty for the first request; later requests send the point that the bank named in its last
  // answer.
  store.Get("aufsetzpunkt").SetText("");
  std::unique_ptr<IHbciTransport> transport = factory_();
  if (!OpenDialog(account, *transport, store)) return 0;
  // Cleared after the dialog has been opened, so a failed start leaves the caller's earlier data
  // in place.
  out.Clear();
  if (!FetchStatementPages(*transport, store, out)) return 0;
  // The message number needs no step here, because FetchStatementPages raises it after each
  // accepted page, the last one included.
  return EndDialog(*transport, store);
}

namespace {

// Appends one page of statement data; pages are joined with CR LF, so that the end
// mark of one page and the first field of the next stay apart.
void AppendPage(const CHbciVariable& page, MemFile& out) {
  // A page without data is skipped before the separator is written, so it leaves no stray CR LF.
  if (page.Kind() != CHbciVariable::kBinary || page.Binary().empty()) return;
  out.SeekToEnd();
  if (out.Length() > 0) out.Write("\r\n");
  page.WriteBinary(out);
}

}  // namespace

// Requests pages while the bank names a continuation point. A point that comes
// back unchanged, or more than 100 pages, would never end: the download stops.
bool CHbciDialog::FetchStatementPages(IHbciTransport& transport, CHbciVariableStore& store, MemFile& out) {
  for (int page = 1;; ++page) {
    // Copied before the exchange, because the answer is read into the same variable and the two
    // have to be compared afterwards.
    const std::string sent_point = Text(store, "aufsetzpunkt");
    if (!Exchange(Message::kStatements, transport, store, nullptr)) return false;
    if (!CheckReturnCode(Text(store, "rueckmeldungcode"), Text(store, "rueckmeldungtext"), true)) {
      TakeBankError(store);
      CloseAll(transport);
      return false;
    }
    store.Get("nachrichtnr").AddInt(1);
    // Appended before the stop checks, so the pages received so far stay in out even when the
    // download is broken off.
    AppendPage(store.Find("umsatz"), out);
    const std::string point = Text(store, "aufsetzpunkt");
    if (point.empty()) return true;
    const char* stop = nullptr;
    // The first request sends an empty point, which cannot count as a repetition.
    if (!sent_point.empty() && point == sent_point) {
      stop = "Die Bank hat denselben Aufsetzpunkt erneut gesendet. Der Umsatzabruf wird abgebrochen.";
    } else if (page >= kMaxStatementPages) {
      stop = "Die Bank hat mehr als 100 Umsatzseiten gesendet. Der Umsatzabruf wird abgebrochen.";
    }
    // The limit is tested after the check for an empty point, so a download that ends on page 100
    // succeeds; it stops when page 100 still names a continuation.
    if (stop) {
      ShowStandardMessage(stop, plat::kMbOk | plat::kMbIconError);
      // The connection still works here, so the dialog is closed in the regular way. The result
      // does not matter, as the download has failed either way.
      EndDialog(transport, store);
      return false;
    }
  }
}

int CHbciDialog::SendTransfer(CHbciKonto& own, const CHbciKonto& counterparty, CHbciZahlung& payment) {
  return SendPayment(Message::kTransfer, own, counterparty, payment);
}

int CHbciDialog::SendDebit(CHbciKonto& own, const CHbciKonto& counterparty, CHbciZahlung& payment) {
  return SendPayment(Message::kDebit, own, counterparty, payment);
}

// Common path of transfer and debit. The status is set to not executed first, so each early return
// leaves it that way, and it changes once the bank has taken the order.
int CHbciDialog::SendPayment(Message kind, CHbciKonto& own, const CHbciKonto& counterparty, CHbciZahlung& payment) {
  error_text_.clear();
  payment.status = CHbciZahlung::kNotExecuted;
  // Checked before a transport exists, so an unacceptable payment does not reach the bank.
  if (!PaymentAcceptable(counterparty, payment)) return 0;
  CHbciVariableStore store;
  store.Get("empfaengerkto").SetText(counterparty.kontonummer);
  store.Get("empfaengerblz").SetText(counterparty.bankleitzahl);
  store.Get("empfaengername").SetText(counterparty.inhaber);
  store.Get("betrag").SetText(payment.GetBetragText());
  // A transfer goes out with key "51" whatever the payment holds; a debit uses the payment's own
  // key.
  store.Get("textschluessel").SetText(kind == Message::kTransfer ? "51" : payment.textschluessel);
  store.Get("textschluesselerw").SetText("000");
  store.Get("verwendung1").SetText(payment.verwendung1);
  store.Get("verwendung2").SetText(payment.verwendung2);
  store.Get("tan").SetText(payment.tan);
  std::unique_ptr<IHbciTransport> transport = factory_();
  if (!OpenDialog(own, *transport, store)) return 0;
  if (!Exchange(kind, *transport, store, nullptr)) return 0;
  if (!OrderTaken(*transport, store)) return 0;
  // Set before the dialog end, whose failure does not undo the acceptance.
  payment.status = CHbciZahlung::kAccepted;
  payment.status_text = Text(store, "statusmeldung");
  return EndAcceptedOrder(*transport, store);
}

int CHbciDialog::SendCollectiveTransfer(CHbciKonto& account, const MemFile& dtaus, const std::string& tan,
                                        std::int32_t* status, std::string* status_text, std::string* failed_items) {
  return SendCollective(Message::kCollectiveTransfer, account, dtaus, tan, status, status_text, failed_items);
}

int CHbciDialog::SendCollectiveDebit(CHbciKonto& account, const MemFile& dtaus, const std::string& tan,
                                     std::int32_t* status, std::string* status_text, std::string* failed_items) {
  return SendCollective(Message::kCollectiveDebit, account, dtaus, tan, status, status_text, failed_items);
}

// The outputs are optional: a null pointer is not written.
int CHbciDialog::SendCollective(Message kind, CHbciKonto& account, const MemFile& dtaus, const std::string& tan,
                                std::int32_t* status, std::string* status_text, std::string* failed_items) {
  error_text_.clear();
  std::int32_t ignored_status = 0;
  std::string ignored_text, ignored_items;
  // Null outputs are pointed at local variables, so the code below can write without testing each
  // time.
  if (!status) status = &ignored_status;
  if (!status_text) status_text = &ignored_text;
  if (!failed_items) failed_items = &ignored_items;
  *status = 2;
  // Status 2 stays in place on each return before the bank's acceptance; afterwards it becomes 1,
  // or 3 when single items failed.
  if (!SecretFits(tan, "TAN") || !CollectiveAcceptable(dtaus)) return 0;
  CHbciVariableStore store;
  store.Get("tan").SetText(tan);
  store.Get("dtaus").SetBinary(dtaus.Bytes());
  std::unique_ptr<IHbciTransport> transport = factory_();
  if (!OpenDialog(account, *transport, store)) return 0;
  if (!Exchange(kind, *transport, store, nullptr)) return 0;
  *status_text = Text(store, "rueckmeldungtext");
  // The bank's text has been handed out before this check, so the caller gets it for a refused
  // order too.
  if (!OrderTaken(*transport, store)) return 0;
  const std::string code = Text(store, "statuscode");
  // With these two codes the order counts as accepted although some items failed; the caller finds
  // them in failed_items.
  if (code == "3210" || code == "3220") {
    *status = 3;
    *failed_items = Text(store, "fehlerposten");
  } else {
    *status = 1;
  }
  return EndAcceptedOrder(*transport, store);
}
