// The online collection's list, checks, transmission and booking.
#include "banking/hbci_einzug_model.h"

#include <cstdint>
#include <vector>

#include "banking/banking_resources.h"
#include "banking/hbci_calls.h"
#include "banking/hbci_library.h"
#include "banking/ls_buchung.h"
#include "core/int_text.h"
#include "core/money.h"
#include "data/settings_keys.h"
#include "data/settings_rechnung.h"
#include "platform/codec.h"
#include "platform/secure_wipe.h"
#include "res/rechnung_module.h"
#include "ui/list_ctrl_ex_sort.h"

namespace {

// Turns the pending orders into one collective debit and books what the bank accepted. The
// constructor reads the orders into list rows and into a map by slot; Send later reloads each slot
// and compares it with that map before it builds the batch. Orders and debits are parallel
// vectors, and Book relies on equal indexes. After the library's answer, booking comes first and
// the user is told last, so an open message box cannot hold up the booking.
constexpr int kStringGesamt = 164;

std::string Text(int id) { return RechnungModule().LoadString(id); }

// One debit from an order: purpose lines and holder in capitals.
CHbciLastschrift Debit(const CLsEinzug& order) {
  CHbciLastschrift d;
  d.Betrag = order.Betrag;
  // With "05" on each debit, BatchKey also gives the whole batch "05".
  d.Textschluessel = "05";
  d.Verwendung1 = plat::ToUpper(order.Verwendung1);
  d.Verwendung2 = plat::ToUpper(order.Verwendung2);
  d.Zahler.Blz = order.Konto.GetBlz();
  d.Zahler.Kontonummer = order.Konto.GetKto();
  d.Zahler.Inhaber = plat::ToUpper(order.Konto.GetInhaber());
  return d;
}

// The own account from the settings, with the PIN of the dialog.
CHbciKonto OwnAccount(const std::string& pin) {
  CRechnungSettings s;
  const CBankKonto bank = s.GetEigeneBank();
  CHbciKonto k;
  k.Blz = bank.GetBlz();
  k.Kontonummer = bank.GetKto();
  k.Inhaber = bank.GetInhaber();
  k.KundenId = s.GetScrambled(settings::kKundenId.key, "");
  k.Benutzerkennung = s.GetScrambled(settings::kBenutzer.key, "");
  // This second copy of the PIN is why Send calls WipePin as well as Transmit wiping its own
  // arguments.
  k.Pin = pin;
  k.Url = s.Get(settings::kBankUrl);
  return k;
}

struct Outcome {
  int booked = 0;
  int not_collected = 0;
  bool unnamed_rejects = false;  // some came back 3: rejected among items the bank did not name
};

// Books each order whose debit the bank accepted (status 1) while its slot still
// holds it; every other one stays pending and counts as not collected.
Outcome Book(const std::vector<CLsEinzug>& orders, const std::vector<CHbciLastschrift>& debits) {
  Outcome o;
  for (std::size_t i = 0; i < orders.size(); ++i) {
    const CHbciLastschrift& d = debits[i];
    // The debit's amount goes along so that the booking uses the sum sent to the bank. A changed
    // slot makes the order count as not collected even though the bank accepted it.
    if (d.Status == 1 && BookLsEinzugIfUnchanged(orders[i], d.Betrag) == 1) {
      ++o.booked;
    } else {
      ++o.not_collected;
      o.unnamed_rejects = o.unnamed_rejects || d.Status == 3;
    }
  }
  return o;
}

}  // namespace

CHbciEinzugModel::CHbciEinzugModel(HbciEinzugPorts ports) : ports_(std::move(ports)) {
  // The three columns must match the cells of each row and of the footer; the amount sorts as a
  // number, not as text.
  list_.columns = {{Text(IDS_HBCI_SPALTEN), plat::ui::ColumnAlign::kLeft, ui::kSortText},
                   {Text(IDS_HBCI_SPALTEN + 1), plat::ui::ColumnAlign::kLeft, ui::kSortText},
                   {Text(IDS_HBCI_SPALTEN + 2), plat::ui::ColumnAlign::kRight, ui::kSortNumber}};
  // 64 bits, because cents in 32 bits would end at 21,474,836.47 EUR.
  std::int64_t sum = 0;
  CLsEinzug o;
  while (o.ReadNext(nullptr, 0)) {
    // The slot number is stored as the row's data, and Send uses it to find the order again.
    list_.rows.push_back({{o.Konto.GetInhaber(), o.Verwendung1 + " " + o.Verwendung2, FormatCents(o.Betrag)}, -1, o.Dnr});
    listed_[o.Dnr] = o;
    sum += o.Betrag;
  }
  list_.footer = {Text(kStringGesamt), "", views::FormatCents64(sum)};
}

int CHbciEinzugModel::CheckEntries(const std::string& pin, const std::string& tan) const {
  // The PIN is checked first, so with both entries wrong only the PIN message appears and the
  // focus goes there.
  if (plat::CharCount(pin) != kHbciPinLength) {
    ports_.message(Text(IDS_HBCI_PIN_FALSCH), 0);
    return IDC_HE_PIN;
  }
  if (plat::CharCount(tan) != kHbciTanLength) {
    ports_.message(Text(IDS_HBCI_TAN_FALSCH), 0);
    return IDC_HE_TAN;
  }
  return 0;
}

bool CHbciEinzugModel::Transmit(std::string& pin, std::string& tan, plat::ui::Window* parent,
                                const std::function<void()>& answered) {
  // Send has several returns; wiping here covers each of them.
  const bool result = Send(pin, tan, parent, answered);
  plat::SecureWipe(pin);
  plat::SecureWipe(tan);
  return result;
}

bool CHbciEinzugModel::Send(const std::string& pin, const std::string& tan, plat::ui::Window* parent,
                            const std::function<void()>& answered) {
  // Lives until Send returns, since the calls below, including GetLastBankError, need the library
  // loaded.
  BankingLibrarySession library;
  if (!library.Loaded()) {
    ports_.message(Text(IDS_HBCI_NICHT_GELADEN), 0);
    return false;
  }
  // Only the listed orders that their slots still hold; one that another copy
  // changed or removed meanwhile stays out of the batch.
  std::vector<CLsEinzug> orders;
  std::vector<CHbciLastschrift> debits;
  for (const views::ViewRow& row : list_.rows) {
    CLsEinzug now;
    // The map was filled together with the rows, so at() finds each slot.
    if (!now.Load(static_cast<int>(row.data)) || !IsSameLsEinzug(now, listed_.at(static_cast<int>(row.data)))) continue;
    orders.push_back(now);
    debits.push_back(Debit(now));
  }
  if (debits.empty()) {
    ports_.message(kNichtsZuUebertragen, 0);
    return false;
  }
  CHbciKonto own = OwnAccount(pin);
  DeleteProtocolFile();
  // Synchronises only when the account is not yet synchronised; if that fails too, nothing is sent
  // and the error branch below runs.
  const bool synchronized = IsAccountSynchronized(own) || SynchronizeAccount(own);
  const int sent = synchronized ? SendBatchDebit(own, debits.data(), static_cast<int>(debits.size()), tan) : 0;
  own.WipePin();
  // Runs even when sent is 0, because the bank may have taken the batch before the library
  // reported a failure.
  const Outcome outcome = Book(orders, debits);
  if (answered) answered();
  if (!sent) {
    ports_.show_error(GetLastBankError(), parent);
    // For example, if a failed call still left two debits with status 1 and both were booked, the
    // error is shown but the result is true, so the dialog ends with OK and the caller refills its
    // lists.
    return outcome.booked > 0;
  }
  if (outcome.not_collected == 0) {
    ports_.message(Text(IDS_HBCI_UEBERTRAGEN), 0);
  } else {
    // With five debits sent and three booked, the text names 2; the extra notice follows if one of
    // those two came back with status 3.
    ports_.message(WithNumber(Text(IDS_HBCI_NICHT_EINGEZOGEN), outcome.not_collected), 0);
    if (outcome.unnamed_rejects) ports_.message(kUnbenannteAblehnung, 0);
  }
  return true;
}
