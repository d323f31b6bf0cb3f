// The online collection of the pending direct-debit orders without widgets: the
// listed orders with their sum, the PIN and TAN check, and the transmission as
// one collective debit through the banking library with the booking of what the
// bank accepted.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "data/ls_einzug.h"
#include "dialogs/liste/view_list.h"

namespace plat::ui {
class Window;
}

// How the collection reaches the user; the defaults show the message box and the
// banking error dialog modally.
struct HbciEinzugPorts {
  std::function<int(const std::string& text, unsigned flags)> message;
  std::function<void(const std::string& bank_text, plat::ui::Window* parent)> show_error;
};
HbciEinzugPorts DefaultHbciEinzugPorts();

// Shown after message 218 when the bank rejected items of the batch without naming them.
inline constexpr const char kUnbenannteAblehnung[] =
    "<strong>Abgelehnte Lastschriften nicht benannt</strong><br>Die Bank hat den Sammelauftrag angenommen, aber "
    "nicht mitgeteilt, welche Lastschriften sie abgelehnt hat. Diese Lastschriften wurden nicht als bezahlt "
    "gebucht. Bitte prüfen Sie Ihren Kontoauszug, bevor Sie diese Lastschriften erneut einziehen.";
// Shown when every listed order was changed or removed by another copy meanwhile.
inline constexpr const char kNichtsZuUebertragen[] =
    "<strong>Keine Lastschriften übertragen</strong><br>Die angezeigten Lastschriften wurden inzwischen geändert "
    "oder gelöscht. Es wurde nichts an die Bank übertragen.";

class CHbciEinzugModel {
 public:
  // Lists every order in use, in file order.
  explicit CHbciEinzugModel(HbciEinzugPorts ports);

  // Holder, purpose lines, amount; item data the order's slot; the sum in column 2.
  const views::ViewList& List() const { return list_; }

  // OK's check of the entries: 0 when both fit, else the control that gets the
  // focus after message 214 (PIN of other than 5 characters) or 215 (TAN of
  // other than 6) was shown.
  int CheckEntries(const std::string& pin, const std::string& tan) const;

  // Sends the listed orders that their slots still hold, books those the bank
  // accepted and tells the outcome. PIN and TAN are wiped on every way out.
  // True when orders were booked or the batch's outcome was shown. answered runs
  // once the library returned, before the outcome is told (the dialog hides its
  // wait notice there).
  bool Transmit(std::string& pin, std::string& tan, plat::ui::Window* parent,
                const std::function<void()>& answered = {});

 private:
  bool Send(const std::string& pin, const std::string& tan, plat::ui::Window* parent,
            const std::function<void()>& answered);

  HbciEinzugPorts ports_;
  views::ViewList list_;
  std::map<int, CLsEinzug> listed_;  // by slot, as listed
};
