// Base64 coding for the HTTPS transport.
#include "hbci/base64.h"

#include <cstdint>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Value 0 to 63 of an alphabet character; -1 for other bytes, "=" included.
int SextetOf(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::string EncodeBase64Lines(std::string_view bytes) {
  // Reserved exactly, so that no partial copy of a secret is left behind in a
  // buffer the string outgrew.
  const std::size_t chars = (bytes.size() + 2) / 3 * 4;
  std::string out;
  // The "- 1" keeps a full last line from counting a break: 57 bytes give 76 characters and no
  // break, 58 bytes give 80 and one. Zero is handled apart because the unsigned subtraction would
  // wrap.
  out.reserve(chars + (chars == 0 ? 0 : (chars - 1) / 76 * 2));
  std::size_t column = 0;
  auto put = [&](char c) {
    // The break is written ahead of the 77th character, not after the 76th, so the text does not
    // end in one.
    if (column == 76) {
      out += "\r\n";
      column = 0;
    }
    out += c;
    ++column;
  };
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      group = (group << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    }
    for (std::size_t k = 0; k < 4; ++k) {
      // n input bytes yield n + 1 characters, the rest is padding: a single byte gives two
      // characters and "==".
      put(k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 0x3F] : '=');
    }
  }
  return out;
}

std::string DecodeBase64(std::string_view text) {
  std::string out;
  out.reserve(text.size() / 4 * 3);
  std::uint32_t bits = 0;
  int count = 0;
  for (char ch : text) {
    int v = SextetOf(static_cast<unsigned char>(ch));
    if (v < 0) continue;
    // Older bits fall out at the top; the lowest count bits are the ones still waiting for output.
    bits = (bits << 6) | static_cast<std::uint32_t>(v);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out += static_cast<char>((bits >> count) & 0xFF);
    }
  }
  // Fewer than eight leftover bits are dropped: "QQ==" carries 12 bits, which give "A" and four
  // unused ones.
  return out;
}
