// A time of day (hour and minute); hour -1 means "no time".
#pragma once

#include <string_view>

class CUhrzeit {
 public:
  CUhrzeit() = default;

  // Hour -1 with minute 0 gives no time; else hour 0..23 and minute 0..59 (else 0,
  // unchanged).
  int Set(int h, int m);
  void Clear() { hour = -1, minute = 0; }
  bool IsSet() const { return hour >= 0; }
  int Equals(const CUhrzeit& other) const { return hour == other.hour && minute == other.minute; }
  int IsBefore(const CUhrzeit& other) const;
  static CUhrzeit Now();
  // "h:m" or a bare hour; an empty text gives no time. 0 when not a time.
  int Parse(std::string_view text);

  int hour = -1;
  int minute = 0;
};
