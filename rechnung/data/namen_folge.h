// The order of the customer index: names compared without regard to case,
// character by character by their folded 1252 values, a name before every
// longer one that begins with it. For names that 1252 can hold this is the
// order of plat::CompareNoCase.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// <0, 0 or >0 as the 1252 name a comes before, with or after b.
int VergleicheNamen1252(std::string_view a, std::string_view b);

// Sort keys of many 1252 names in one buffer: each name folded (plat::Lower1252
// of each byte), so that keys compare as the names do (as unsigned bytes).
class CNamensSchluessel {
 public:
  void Reserve(std::size_t count) { spans_.reserve(count); }
  void Add(std::string_view cp1252);
  std::string_view operator[](int i) const {
    const auto& span = spans_[static_cast<std::size_t>(i)];
    return std::string_view(bytes_.data() + span.first, span.second);
  }

 private:
  std::string bytes_;
  std::vector<std::pair<std::size_t, std::size_t>> spans_;  // offset and length of each
};
