// The model of the invoice journal (module 3): the invoices and credit notes of
// a period, all, open or paid, with VAT, gross and open amounts and their sums
// in 64 bits; edit, delete, pay, show the customer and the list output
// "journal".
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/datum.h"
#include "data/kunden_namen_liste.h"
#include "dialogs/liste/view_list.h"
#include "views/liste/list_output.h"
#include "views/liste/month_period.h"
#include "views/liste/rechnung_row.h"

class CRechnung;
namespace plat::ui {
class Window;
}

struct JournalViewPorts {
  // The period dialog on both dates; 1 for OK.
  std::function<int(CDatum& von, CDatum& bis, plat::ui::Window* parent)> zeitraum;
  // A rich-text question with message-box flags; the pressed button.
  std::function<int(const std::string& text, unsigned flags)> message;
  // The document editor; 1 for OK.
  std::function<int(CRechnung& r, plat::ui::Window* parent)> edit_document;
  // A new payment of the document, stored with its Bezahlt (PayRechnung); 1 when both are stored.
  std::function<int(CRechnung& r, plat::ui::Window* parent)> pay;
  // The customer in the address view, returning to the module afterwards.
  std::function<void(std::int32_t customer, int return_module)> show_customer;
  views::ListOutputPorts output;
};

JournalViewPorts DefaultJournalViewPorts();

class CJournalModel {
 public:
  enum Filter : int { kAlle = 0, kOffene = 1, kBezahlte = 2 };
  static constexpr int kModule = 3;

  // The current month, filter 0; the customer names are taken now, once.
  explicit CJournalModel(JournalViewPorts ports = DefaultJournalViewPorts());

  // Title, list and sums anew.
  void Refresh();
  std::string Title() const;
  const views::ViewList& List() const { return list_; }
  // The rows take the order the list shows after a click on its heading.
  void FollowOrder(const std::vector<std::intptr_t>& order) { list_.FollowOrder(order); }
  int Filter() const { return filter_; }
  const CDatum& Von() const { return von_; }
  const CDatum& Bis() const { return bis_; }
  // The three sums in cents: VAT, gross, open.
  std::int64_t SumMwst() const { return list_.Sum(views::kMwst); }
  std::int64_t SumBrutto() const { return list_.Sum(views::kBrutto); }
  std::int64_t SumOffen() const { return list_.Sum(views::kOffen); }

  // false when the filter was already set.
  bool SetFilter(int filter);
  bool Zeitraum(plat::ui::Window* parent);
  // Up-down: negative one month forward, positive back; the whole month.
  void Step(int delta);

  bool Bearbeiten(int row, plat::ui::Window* parent);
  bool Loeschen(const std::vector<int>& rows);
  bool Bezahlen(int row, plat::ui::Window* parent);
  bool KundeAnzeigen(int row);
  int Ausgabe(views::ListOutput kind) const;

 private:
  void Fill();
  void SetFooter() { list_.footer = views::RechnungFooter(list_); }
  bool Passes(CRechnung& r);
  views::ViewRow RowOf(CRechnung& r) { return views::RechnungRow(r, *namen_); }
  bool Load(int row, CRechnung& r) const;

  JournalViewPorts ports_;
  std::shared_ptr<CKundenNamenListe> namen_;  // as they were when the view was made
  CDatum von_, bis_;
  int filter_ = kAlle;
  views::ViewList list_;
};
