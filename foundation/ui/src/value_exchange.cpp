// Data exchange of ints with a unit, dates and amounts, with fail-and-focus.
#include "ui/value_exchange.h"

#include "core/datum.h"
#include "core/message_sink.h"
#include "core/value_text.h"

namespace {

// Fails the exchange at the control after telling the user why.
[[noreturn]] void FailWith(plat::ui::DataExchange& dx, int id, const char* message) {
  // The message must come first, because dx.Fail does not return.
  ShowStandardMessage(message, plat::kMbOk);
  dx.Fail(id);
}

}  // namespace

// Has no failure path: whatever IntFromUnitText makes of the text is stored. If the dialog lacks
// the control, the value stays unchanged, as in the other exchanges here.
void DDX_IntUnit(plat::ui::DataExchange& dx, int id, int& value, const std::string& unit) {
  plat::ui::Window* edit = dx.dialog().FindChild(id);
  if (!edit) return;
  if (dx.Saving()) value = IntFromUnitText(edit->Text());
  else edit->SetText(IntUnitText(value, unit));
}

void DDX_DateText(plat::ui::DataExchange& dx, int id, CDatum& date) {
  plat::ui::Window* edit = dx.dialog().FindChild(id);
  if (!edit) return;
  if (!dx.Saving()) {
    edit->SetText(date.Format());
    return;
  }
  // Parsed into a copy, so the caller's date keeps its old value when the text is invalid.
  // FailWith never returns, so the assignment below is reached only with a valid date.
  CDatum read = date;
  if (!DateFromText(edit->Text(), &read)) FailWith(dx, id, kInvalidDateMessage);
  date = read;
}

void DDX_Cents(plat::ui::DataExchange& dx, int id, std::int32_t& cents, const std::string& unit) {
  plat::ui::Window* edit = dx.dialog().FindChild(id);
  if (!edit) return;
  if (!dx.Saving()) {
    edit->SetText(AmountText(cents, unit));
    return;
  }
  // A copy for the same reason as in DDX_DateText: a rejected amount leaves cents untouched.
  std::int32_t read = cents;
  if (!AmountFromText(edit->Text(), &read)) FailWith(dx, id, kInvalidAmountMessage);
  cents = read;
}

// Behaves exactly as DDX_Cents, including the message and focus on invalid text.
void DDX_Amount(plat::ui::DataExchange& dx, int id, std::int32_t& cents, const std::string& unit) {
  DDX_Cents(dx, id, cents, unit);
}
