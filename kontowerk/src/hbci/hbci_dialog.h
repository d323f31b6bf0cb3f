// The dialog engine: complete HBCI PIN/TAN dialogs with the user's bank. The
// one-time synchronisation, and for every order a dialog of initialisation, order
// messages and dialog end, with the bank parameters kept in "finparam.dat".
// Exchange failures are shown through the message sink; the bank's own errors come
// back in the error text.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/datum.h"
#include "hbci/hbci_konto.h"
#include "hbci/http_client.h"

class CFinParamRecord;
class CHbciVariableStore;
class MemFile;

class CHbciDialog {
 public:
  using TransportFactory = std::function<std::unique_ptr<IHbciTransport>()>;

  // Every operation makes its own transport; the default is the HTTPS client.
  CHbciDialog();
  explicit CHbciDialog(TransportFactory factory) : factory_(std::move(factory)) {}

  // A parameter record with a customer system id, used within six months. Takes
  // the record's limits, flags and security function into the account.
  int IsSynchronized(CHbciKonto& account);
  // Fails, with the bank's text in the error text, when the bank gave no customer
  // system id ("" or "0").
  int Synchronize(CHbciKonto& account);
  // 1 when the bank accepted the initialisation; the transport stays connected.
  int OpenDialog(CHbciKonto& account, IHbciTransport& transport, CHbciVariableStore& store);
  // 1 once the end's answer was read; the connection is closed in every case.
  int EndDialog(IHbciTransport& transport, CHbciVariableStore& store);

  int FetchBalance(CHbciKonto& account);
  // Appends the statement data of every answer page to out (emptied first), the
  // pages joined with CR LF; an answer "no entries" (3010) gives no data and 1.
  int FetchStatements(CHbciKonto& account, MemFile& out, const CDatum& from, const CDatum& to);
  // Single payments are checked first (amount above 0, the payment's and the
  // recipient's checks, texts that 1252 can carry); a refusal is shown and 0.
  int SendTransfer(CHbciKonto& own, const CHbciKonto& counterparty, CHbciZahlung& payment);
  int SendDebit(CHbciKonto& own, const CHbciKonto& counterparty, CHbciZahlung& payment);
  // Collective orders check every item of the DTAUS file first. status,
  // status_text and failed_items may each be null.
  int SendCollectiveTransfer(CHbciKonto& account, const MemFile& dtaus, const std::string& tan,
                             std::int32_t* status, std::string* status_text, std::string* failed_items);
  int SendCollectiveDebit(CHbciKonto& account, const MemFile& dtaus, const std::string& tan, std::int32_t* status,
                          std::string* status_text, std::string* failed_items);

  // 1 unless the code is of class 9 (also a code that is not four digits).
  int CheckReturnCode(const std::string& code, const std::string& text, bool show);
  const std::string& GetErrorText() const { return error_text_; }

  enum class Message {
    kSynchronization, kDialogInit, kDialogEnd, kBalance, kStatements,
    kTransfer, kDebit, kCollectiveTransfer, kCollectiveDebit,
  };

 private:
  // Builds, sends and reads one message; server is the address to connect to for
  // the first message of a dialog, nullptr on the open connection. Failures are
  // shown and close the transport.
  bool Exchange(Message kind, IHbciTransport& transport, CHbciVariableStore& store, const std::string* server);
  // The variables every dialog message needs; false when the bank has no address.
  bool Prepare(CHbciKonto& account, CHbciVariableStore& store);
  void TakeBankError(CHbciVariableStore& store);
  int SendPayment(Message kind, CHbciKonto& own, const CHbciKonto& counterparty, CHbciZahlung& payment);
  int SendCollective(Message kind, CHbciKonto& account, const MemFile& dtaus, const std::string& tan,
                     std::int32_t* status, std::string* status_text, std::string* failed_items);
  // The bank's answer to an order: 1 when it took it; else the bank's error is kept
  // (or its order status shown), the dialog closed and 0.
  int OrderTaken(IHbciTransport& transport, CHbciVariableStore& store);
  // Ends the dialog after the bank accepted an order; a failed end keeps the
  // acceptance and is told in the error text.
  int EndAcceptedOrder(IHbciTransport& transport, CHbciVariableStore& store);
  bool FetchStatementPages(IHbciTransport& transport, CHbciVariableStore& store, MemFile& out);

  TransportFactory factory_;
  std::string error_text_;
};

// Today's date and time as "1:YYYYMMDD:HHMMSS", the security date and time.
std::string HbciTimestamp();
// "1" for the bank codes that announce user parameter data version 1, else "0".
const char* UpdVersionFor(const std::string& bank_code);
