// Balance amounts of HBCI answers.
#include "hbci/balance_amount.h"

#include <limits>

// Gathers the digits into one whole number, counts those after the comma and pads to two decimals,
// so the result is in cents: "1234,5" gives 12345, then 123450. When it returns 0, *cents keeps
// its old value.
int ParseBalanceAmount(std::string_view sign, std::string_view amount, int32_t* cents) {
  if (sign.size() != 1) return 0;
  int64_t value = 0;
  int decimals = -1;  // -1 until the comma
  for (char c : amount) {
    if (c == ',') {
      if (decimals < 0) decimals = 0;
      continue;
    }
    if (c < '0' || c > '9') continue;
    if (decimals >= 0 && ++decimals > 2) return 0;
    value = value * 10 + (c - '0');
    // Tested after each digit, so a long run of digits cannot overflow the 64-bit value.
    if (value > std::numeric_limits<int32_t>::max()) return 0;
  }
  for (int d = decimals < 0 ? 0 : decimals; d < 2; ++d) value *= 10;
  if (value > std::numeric_limits<int32_t>::max()) return 0;
  switch (sign[0]) {
    case 'C': case 'c': *cents = static_cast<int32_t>(value); return 1;
    case 'D': case 'd': *cents = static_cast<int32_t>(-value); return 1;
    default: return 0;
  }
}
