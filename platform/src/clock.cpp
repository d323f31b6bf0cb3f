// The local clock and its test override.
#include "platform/clock.h"

#include <ctime>
#include <mutex>
#include <optional>

namespace plat {
namespace {

std::mutex g_mutex;
std::optional<LocalTime> g_fixed;

// January and February count as months 13 and 14 of the year before, so that a leap day falls at
// the end of the counted year and shifts no later month.
int Weekday(int y, int m, int d) {
  // Sakamoto's method; 0 = Sunday.
  static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  if (m < 3) y -= 1;
  return (y + y / 4 - y / 100 + y / 400 + t[(m - 1) % 12] + d) % 7;
}

}  // namespace

LocalTime Now() {
  {
    // The lock covers only the copy of the override; the system clock is read after it is
    // released.
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_fixed) return *g_fixed;
  }
  std::time_t t = std::time(nullptr);
  std::tm tm {};
  ::localtime_r(&t, &tm);
  LocalTime lt;
  lt.year = tm.tm_year + 1900;
  lt.month = tm.tm_mon + 1;
  lt.day = tm.tm_mday;
  lt.hour = tm.tm_hour;
  lt.minute = tm.tm_min;
  lt.second = tm.tm_sec;
  lt.weekday = tm.tm_wday;
  return lt;
}

void SetFixedTime(const LocalTime* fixed) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (!fixed) {
    g_fixed.reset();
    return;
  }
  LocalTime lt = *fixed;
  // The caller's weekday is replaced by the computed one. A month outside 1 to 12 would not give a
  // valid table index, so the weekday then stays as given.
  if (lt.month >= 1 && lt.month <= 12) lt.weekday = Weekday(lt.year, lt.month, lt.day);
  g_fixed = lt;
}

}  // namespace plat
