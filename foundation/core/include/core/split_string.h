// Splits a text at one separator character into at most 100 parts.
#pragma once

#include <array>
#include <string>
#include <string_view>

class CSplitString {
 public:
  static constexpr int kMaxParts = 100;

  CSplitString() = default;
  CSplitString(std::string_view text, char separator) { Split(text, separator); }

  // A separator at the end yields an empty last part; parts beyond 100 are dropped.
  int Split(std::string_view text, char separator);
  int GetCount() const { return count_; }
  // Part i (0..99); empty outside.
  std::string GetAt(int i) const;

 private:
  int count_ = 0;
  std::array<std::string, kMaxParts> parts_;
};
