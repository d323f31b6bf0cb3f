// The model of the delivery view (module 10): mode 0 the deliveries of a
// period, mode 1 the customers with ordered cards not yet delivered; new, edit
// and delete deliveries and the customer jump. Sums are added in 64 bits.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/datum.h"
#include "data/kunden_namen_liste.h"
#include "dialogs/liste/view_list.h"

class CLieferung;
namespace plat::ui {
class Window;
}

struct LieferViewPorts {
  // The period dialog on both dates; 1 for OK.
  std::function<int(CDatum& von, CDatum& bis, plat::ui::Window* parent)> zeitraum;
  // A rich-text question with message-box flags; the pressed button.
  std::function<int(const std::string& text, unsigned flags)> message;
  // The new-delivery dialog for the customer in the delivery's Nummer; 1 for OK.
  std::function<int(CLieferung& l, plat::ui::Window* parent)> new_lieferung;
  // The edit dialog of a delivery; 1 for OK.
  std::function<int(CLieferung& l, plat::ui::Window* parent)> edit_lieferung;
  // The customer in the address view, returning to the module afterwards.
  std::function<void(std::int32_t customer, int return_module)> show_customer;
};

LieferViewPorts DefaultLieferViewPorts();

class CLieferModel {
 public:
  enum Mode : int { kLieferungen = 0, kOffene = 1 };
  static constexpr int kModule = 10;
  // Row pictures of a delivery and of a customer with open cards.
  static constexpr int kBildLieferung = 44;
  static constexpr int kBildOffen = 68;

  // Mode 0 from the first of the previous month to today; names taken now.
  explicit CLieferModel(LieferViewPorts ports = DefaultLieferViewPorts());

  void Refresh();
  std::string Title() const;
  const views::ViewList& List() const { return list_; }
  // The rows take the order the list shows after a click on its heading.
  void FollowOrder(const std::vector<std::intptr_t>& order) { list_.FollowOrder(order); }
  int Mode() const { return mode_; }
  const CDatum& Von() const { return von_; }
  const CDatum& Bis() const { return bis_; }

  // false when the mode was already set.
  bool SetMode(int mode);
  bool Zeitraum(plat::ui::Window* parent);
  // Mode 1: a new delivery for the row's customer; the row follows.
  bool NeueLieferung(int row);
  // Mode 0: edit or delete the row's delivery.
  bool Bearbeiten(int row, plat::ui::Window* parent);
  bool Loeschen(int row);
  bool KundeAnzeigen(int row);

 private:
  struct Karten {
    std::int64_t bestellt = 0, geliefert = 0;  // hundredths, per customer of mode 1
  };
  void Fill();
  void FillLieferungen();
  void FillOffene();
  void SetFooter();
  views::ViewRow RowOf(const CLieferung& l);
  views::ViewRow RowOf(std::int32_t kunde, const Karten& k);
  bool LoadLieferung(int row, CLieferung& l) const;
  bool Valid(int row) const { return row >= 0 && row < static_cast<int>(list_.rows.size()); }

  LieferViewPorts ports_;
  CKundenNamenListe namen_;
  int mode_ = kLieferungen;
  CDatum von_, bis_;
  views::ViewList list_;
  std::map<std::intptr_t, Karten> karten_;
};
