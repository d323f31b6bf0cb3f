// Folding and comparing 1252 names through one table of plat::Lower1252.
#include "data/namen_folge.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "platform/codec.h"

namespace {

const std::array<unsigned char, 256>& Tabelle() {
  static const std::array<unsigned char, 256> tabelle = [] {
    std::array<unsigned char, 256> t{};
    for (std::size_t c = 0; c < t.size(); ++c) t[c] = plat::Lower1252(static_cast<unsigned char>(c));
    return t;
  }();
  return tabelle;
}

}  // namespace

void CNamensSchluessel::Add(std::string_view cp1252) {
  const auto& t = Tabelle();
  const std::size_t at = bytes_.size();
  spans_.emplace_back(at, cp1252.size());
  bytes_ += cp1252;
  char* const end = bytes_.data() + bytes_.size();
  for (char* p = bytes_.data() + at; p != end; ++p) *p = static_cast<char>(t[static_cast<unsigned char>(*p)]);
}

// Bytes equal as they stand are equal folded: a common run is passed eight
// bytes at a time before the bytes are folded.
int VergleicheNamen1252(std::string_view a, std::string_view b) {
  const auto& t = Tabelle();
  const std::size_t n = std::min(a.size(), b.size());
  std::size_t i = 0;
  for (std::uint64_t x, y; i + 8 <= n; i += 8) {
    std::memcpy(&x, a.data() + i, 8);
    std::memcpy(&y, b.data() + i, 8);
    if (x != y) break;
  }
  for (; i < n; ++i) {
    const int x = t[static_cast<unsigned char>(a[i])], y = t[static_cast<unsigned char>(b[i])];
    if (x != y) return x - y;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}
