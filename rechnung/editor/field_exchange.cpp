// Amount and date fields of the editor's dialogs.
#include "editor/field_exchange.h"

#include "core/datum.h"
#include "core/message_sink.h"
#include "core/value_text.h"
#include "platform/msgbox_flags.h"

// Moves amounts and dates between fields and variables, as formatted text when showing and as
// parsed text when saving. A missing control is skipped and its variable left alone. Unreadable
// text first brings a message, and then the field is marked as failed.
void ExchangeCents(plat::ui::DataExchange& dx, int id, std::int32_t& cents, const std::string& unit) {
  plat::ui::Window* c = dx.dialog().FindChild(id);
  if (!c) return;
  if (!dx.Saving()) {
    c->SetText(AmountText(cents, unit));
    return;
  }
  if (!AmountFromText(c->Text(), &cents)) {
    ShowStandardMessage(kInvalidAmountMessage, plat::kMbOk);
    dx.Fail(id);
  }
}

void ExchangeDate(plat::ui::DataExchange& dx, int id, CDatum& date) {
  plat::ui::Window* c = dx.dialog().FindChild(id);
  if (!c) return;
  if (!dx.Saving()) {
    c->SetText(date.Format());
    return;
  }
  if (!DateFromText(c->Text(), &date)) {
    ShowStandardMessage(kInvalidDateMessage, plat::kMbOk);
    dx.Fail(id);
  }
}
