// The settings scrambler over the 36 letters and digits.
#include "core/settings_scramble.h"

#include "platform/codec.h"

namespace {

constexpr std::string_view kPlain = "abcdefghijklmnopqrstuvwxyz0123456789";
// The second alphabet: a fixed permutation of kPlain. Stored values depend on it.
constexpr std::string_view kSecond = "olqkgaxt2fp93smnd70bj1zi4c8yeu6vr5hw";
static_assert(kPlain.size() == 36 && kSecond.size() == 36);

// Applies map(index, position) to each character found in from, writing the
// character at the returned index of to. Positions count 1252 characters.
template <typename Map>
std::string Transform(std::string_view text, std::string_view from, std::string_view to, Map map) {
  std::string bytes = plat::ToCp1252(plat::ToLower(text));
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::size_t s = from.find(bytes[i]);
    if (s != std::string_view::npos) bytes[i] = to[map(s, i % 36)];
  }
  return plat::FromCp1252(bytes);
}

}  // namespace

std::string ScrambleText(std::string_view text) {
  return Transform(text, kPlain, kSecond, [](std::size_t s, std::size_t i) { return (s + i) % 36; });
}

std::string UnscrambleText(std::string_view text) {
  return Transform(text, kSecond, kPlain, [](std::size_t p, std::size_t i) { return (p + 36 - i) % 36; });
}
