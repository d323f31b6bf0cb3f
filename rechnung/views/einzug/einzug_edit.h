// The order dialog "Bankeinzug" without its widgets: the fields of one
// direct-debit order, the six checks on OK in their order (each with its
// message and the control that gets the focus) and the copy back into the order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class CLsEinzug;
namespace plat::ui {
class Window;
}

struct LsEinzugFelder {
  std::string inhaber, konto, blz, zweck1, zweck2;
  std::int32_t betrag = 0;  // cents
};

// A failed check: the message number, its text and the control to focus.
struct LsEinzugFehler {
  int message = 0;
  const char* text = "";
  int control = 0;
};

LsEinzugFelder FelderOf(const CLsEinzug& order);
// Amount, purpose lines (at most 27 characters each), bank code and account
// number through the bank block's setters, holder (at most 29); the bank name
// stays.
void CopyFelder(const LsEinzugFelder& f, CLsEinzug& order);
// Bank code, account number, amount, holder, holder's characters, purpose
// lines; the first that fails. Holder and purpose lines are put in capitals on
// the way, so what passes is stored in capitals.
std::optional<LsEinzugFehler> CheckLsEinzug(LsEinzugFelder& f);

// Runs the dialog on the order; true on OK with the values copied back.
bool EditLsEinzug(CLsEinzug& order, plat::ui::Window* parent);
