// The VAT reminder at start-up.
#include "app/vat_reminder.h"

#include "app/shell_ports.h"
#include "data/settings_cache.h"
#include "data/settings_rechnung.h"

namespace {

// Compares the date, the stored full VAT rate and a stored flag to decide whether a one-time
// notice is due, then shows it.
constexpr std::int32_t kOldFullRate = 1600;
constexpr int kMsgVatChange = 287;

}  // namespace

bool VatReminderDue(const CDatum& today, std::int32_t full_rate, std::int32_t shown_flag) {
  return today.IsAfter(CDatum(31, 12, 2006)) && full_rate == kOldFullRate && shown_flag == 0;
}

bool RunVatReminder() {
  CRechnungSettings settings;
  if (!VatReminderDue(CDatum::Today(), GetMwstSatz(2, 0), settings.Get(settings::kMwStUmstellung))) return false;
  // Stored before the box opens, so a program that ends while the message is still showing does
  // not repeat it at the next start.
  settings.Set(settings::kMwStUmstellung, 1);
  ShellMessage(kMsgVatChange, 0);
  return true;
}
