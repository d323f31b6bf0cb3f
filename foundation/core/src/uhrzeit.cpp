// Time of day: setting, comparing and reading from text.
#include "core/uhrzeit.h"

#include "core/int_text.h"
#include "platform/clock.h"

// Keeps a time of day as hour and minute; Now and Parse store through Set, which refuses values
// outside 0:00 to 23:59 and leaves the old time. The pair -1, 0 clears it.
int CUhrzeit::Set(int h, int m) {
  if (h == -1 && m == 0) {
    Clear();
    return 1;
  }
  if (h < 0 || h > 23 || m < 0 || m > 59) return 0;
  hour = h;
  minute = m;
  return 1;
}

int CUhrzeit::IsBefore(const CUhrzeit& other) const {
  return hour < other.hour || (hour == other.hour && minute < other.minute);
}

CUhrzeit CUhrzeit::Now() {
  const plat::LocalTime now = plat::Now();
  CUhrzeit t;
  t.Set(now.hour, now.minute);
  return t;
}

int CUhrzeit::Parse(std::string_view text) {
  if (text.empty()) {
    Clear();
    return 1;
  }
  const std::size_t colon = text.find(':');
  if (colon != std::string_view::npos && colon > 0 && colon + 1 < text.size())
    return Set(LeadingInt(text.substr(0, colon)), LeadingInt(text.substr(colon + 1)));
  const int h = LeadingInt(text);
  // Tested here because Set would take -1 with minute 0 as a request to clear.
  if (h < 0 || h > 23) return 0;
  return Set(h, 0);
}
