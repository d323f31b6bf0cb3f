// The model of the direct-debit view (module 8): the open documents of one month
// that have no pending order and the list of pending orders, both with their
// sums in 64 bits; collect a document into an order, edit, pay, delete, show the
// customer, change and delete orders, the DTAUS payment file with the booking
// of the orders that went into it, and the online collection.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/bank_konto.h"
#include "core/datum.h"
#include "data/kunden_namen_liste.h"
#include "dialogs/liste/view_list.h"
#include "views/liste/rechnung_row.h"

class CAdresse;
class CDtausDatei;
class CLsEinzug;
class CRechnung;
namespace plat::ui {
class Window;
}

struct EinzugViewPorts {
  // A rich-text message with message-box flags; the pressed button.
  std::function<int(const std::string& text, unsigned flags)> message;
  // The order dialog; true on OK with the values in the order.
  std::function<bool(CLsEinzug& order, plat::ui::Window* parent)> edit_order;
  // The document editor; 1 for OK.
  std::function<int(CRechnung& r, plat::ui::Window* parent)> edit_document;
  // A new payment of the document, stored with its Bezahlt (PayRechnung); 1 when both are stored.
  std::function<int(CRechnung& r, plat::ui::Window* parent)> pay;
  // The customer in the address view, returning to the module afterwards.
  std::function<void(std::int32_t customer, int return_module)> show_customer;
  // The save dialog: filter, proposed file name; the chosen path or nothing.
  std::function<std::optional<std::string>(const std::string& filter, const std::string& file_name)> save_file;
  // Writes the payment file whole to the path; 1 on success.
  std::function<int(CDtausDatei& file, const std::string& path)> write_file;
  // The online collection dialog; true when orders were collected.
  std::function<bool(plat::ui::Window* parent)> collect_online;
};

EinzugViewPorts DefaultEinzugViewPorts();

class CEinzugModel {
 public:
  static constexpr int kModule = 8;

  // The current month; the customer names are taken now.
  explicit CEinzugModel(EinzugViewPorts ports = DefaultEinzugViewPorts());

  // Title, both lists and their sums anew.
  void Refresh();
  std::string Title() const;
  const views::ViewList& Rechnungen() const { return rechnungen_; }
  const views::ViewList& Lastschriften() const { return lastschriften_; }
  // The rows of a list take the order it shows after a click on its heading.
  void FollowRechnungenOrder(const std::vector<std::intptr_t>& order) { rechnungen_.FollowOrder(order); }
  void FollowLastschriftenOrder(const std::vector<std::intptr_t>& order) { lastschriften_.FollowOrder(order); }
  const CDatum& Von() const { return von_; }
  const CDatum& Bis() const { return bis_; }
  // The document sums in cents (VAT, gross, open) and the orders' sum.
  std::int64_t SumMwst() const { return rechnungen_.Sum(views::kMwst); }
  std::int64_t SumBrutto() const { return rechnungen_.Sum(views::kBrutto); }
  std::int64_t SumOffen() const { return rechnungen_.Sum(views::kOffen); }
  std::int64_t SumLastschriften() const { return lastschriften_.Sum(kBetrag); }

  // Up-down: negative one month forward, positive back; the whole month.
  void Step(int delta);

  // The stored own account has an 8-character bank code, an account number
  // and a holder.
  static bool IsOwnBankValid();

  // The commands on document rows.
  bool Einziehen(int row, plat::ui::Window* parent);
  bool Bearbeiten(int row, plat::ui::Window* parent);
  bool Loeschen(const std::vector<int>& rows);
  bool Bezahlen(int row, plat::ui::Window* parent);
  bool KundeAnzeigen(int row);
  // The commands on order rows and on all orders.
  bool LastschriftAendern(int row, plat::ui::Window* parent);
  bool LastschriftenLoeschen(const std::vector<int>& rows);
  bool DtausDatei();
  bool OnlineEinziehen(plat::ui::Window* parent);

 private:
  // The amount of an order row.
  static constexpr std::size_t kBetrag = 0;
  void FillRechnungen();
  void FillLastschriften();
  void SetFooters();
  views::ViewRow RechnungRowOf(CRechnung& r) { return views::RechnungRow(r, namen_); }
  views::ViewRow LastschriftRowOf(const CLsEinzug& o);
  bool LoadRechnung(int row, CRechnung& r) const;
  bool LoadLastschrift(int row, CLsEinzug& o) const;
  // The document as collected: not in use any more, marked, paid or changed in
  // its open amount since the order was proposed makes it false.
  bool StillCollectable(std::int32_t nummer, std::int32_t offen_gesamt) const;
  // Books every written order while its slot still holds it.
  void BookWritten(const std::vector<CLsEinzug>& written) const;
  int Inform(const std::string& text, unsigned flags = 0) const { return ports_.message(text, flags); }

  EinzugViewPorts ports_;
  CKundenNamenListe namen_;
  CDatum von_, bis_;
  views::ViewList rechnungen_, lastschriften_;
};

// The new order of a document for its customer: amount the open amount with
// fees, purpose line 1 "RN <Extern>/<yy> KN <customer number>", the customer's
// bank block, date today.
CLsEinzug MakeLsEinzug(CRechnung& r, const CAdresse& kunde);
