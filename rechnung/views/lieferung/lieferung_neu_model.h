// The model of the new-delivery dialog for one customer: the ordered cards,
// the customer's deliveries with their sum, deleting one of them, and the
// values of the new delivery (today, the open cards, "Neue Lieferung").
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/datum.h"
#include "dialogs/liste/view_list.h"

class CLieferungNeuModel {
 public:
  using Message = std::function<int(const std::string& text, unsigned flags)>;

  CLieferungNeuModel(std::int32_t kunde, Message message);

  const views::ViewList& List() const { return list_; }
  // The rows take the order the list shows after a click on its heading.
  void FollowOrder(const std::vector<std::intptr_t>& order) { list_.FollowOrder(order); }
  std::int64_t Bestellt() const { return bestellt_; }
  std::int64_t Geliefert() const { return geliefert_; }
  std::string BestelltText() const;
  std::string OffenText() const;
  // Asks (message 234) and deletes the row's delivery; false when nothing changed.
  bool Loeschen(int row);

  // The new delivery as the fields hold it.
  CDatum datum;
  std::int32_t anzahl = 0;  // hundredths
  std::string notiz = "Neue Lieferung";

 private:
  void SetFooter();

  std::int32_t kunde_;
  Message message_;
  std::int64_t bestellt_ = 0, geliefert_ = 0;
  views::ViewList list_;
};
