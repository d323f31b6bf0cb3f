// Windows-1252 <-> UTF-8 and the one case-folding rule of the suite.
#include "platform/codec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace plat {
namespace {

// Code points of 1252 bytes 0x80-0x9F; the rest of 1252 equals Latin-1.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t ToCodePoint(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) return kHigh[b - 0x80];
  return b;
}

int FromCodePoint(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == cp) return static_cast<int>(0x80 + i);
  return -1;
}

// Decodes one UTF-8 sequence at text[pos]; advances pos. Invalid input yields
// U+FFFD for one byte.
char32_t Decode(std::string_view text, std::size_t& pos) {
  auto b0 = static_cast<unsigned char>(text[pos]);
  if (b0 < 0x80) { ++pos; return b0; }
  int len = 0;
  char32_t cp = 0;
  if ((b0 & 0xE0) == 0xC0) { len = 2; cp = b0 & 0x1F; }
  else if ((b0 & 0xF0) == 0xE0) { len = 3; cp = b0 & 0x0F; }
  else if ((b0 & 0xF8) == 0xF0) { len = 4; cp = b0 & 0x07; }
  else { ++pos; return 0xFFFD; }
  if (pos + len > text.size()) { ++pos; return 0xFFFD; }
  for (int i = 1; i < len; ++i) {
    auto b = static_cast<unsigned char>(text[pos + i]);
    if ((b & 0xC0) != 0x80) { ++pos; return 0xFFFD; }
    cp = (cp << 6) | (b & 0x3F);
  }
  static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return 0xFFFD;
  }
  pos += len;
  return cp;
}

void Encode(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The UTF-8 bytes of every 1252 byte, for conversions into existing storage: the
// bytes in memory order in one word, so that each takes one store.
struct Utf8Of {
  std::uint32_t bytes;
  std::uint32_t length;
};

const std::array<Utf8Of, 256>& Utf8Table() {
  static const auto table = [] {
    std::array<Utf8Of, 256> t{};
    for (std::size_t b = 0; b < t.size(); ++b) {
      std::string bytes;
      Encode(ToCodePoint(static_cast<unsigned char>(b)), bytes);
      t[b].length = static_cast<std::uint32_t>(bytes.size());
      bytes.resize(sizeof t[b].bytes);
      std::memcpy(&t[b].bytes, bytes.data(), sizeof t[b].bytes);
    }
    return t;
  }();
  return table;
}

// The length of the text's leading run of ASCII bytes, eight checked at a time.
std::size_t AsciiRun(std::string_view text) {
  std::size_t ascii = 0;
  for (std::uint64_t word; ascii + 8 <= text.size(); ascii += 8) {
    std::memcpy(&word, text.data() + ascii, 8);
    if (word & 0x8080808080808080ull) break;
  }
  while (ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80) ++ascii;
  return ascii;
}

}  // namespace

// ASCII is the same in both: the leading run of it is copied whole, eight bytes
// checked at a time.
std::string ToCp1252(std::string_view utf8) {
  const std::size_t ascii = AsciiRun(utf8);
  std::string out(utf8.substr(0, ascii));
  if (ascii == utf8.size()) return out;
  out.reserve(utf8.size());
  for (std::size_t pos = ascii; pos < utf8.size();) {
    int b = FromCodePoint(Decode(utf8, pos));
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}

std::string FromCp1252(std::string_view cp1252) {
  std::string out;
  out.reserve(cp1252.size() + cp1252.size() / 8);
  for (char c : cp1252) Encode(ToCodePoint(static_cast<unsigned char>(c)), out);
  return out;
}

namespace {

// Writes the UTF-8 form of the 1252 bytes to out, which has room for three bytes
// per input byte and one more (each step stores the four bytes of its table
// entry); returns the end.
char* PutUtf8(char* out, std::string_view cp1252) {
  const auto& table = Utf8Table();
  for (char c : cp1252) {
    const Utf8Of& u = table[static_cast<unsigned char>(c)];
    std::memcpy(out, &u.bytes, sizeof u.bytes);
    out += u.length;
  }
  return out;
}

}  // namespace

// A plain ASCII text is its own UTF-8 form. Another is converted behind its
// leading ASCII run; a field-sized text on the stack, so that the string is
// assigned the exact result (short ones stay within the string's own storage).
void AssignFromCp1252(std::string& utf8, std::string_view cp1252) {
  const std::size_t ascii = AsciiRun(cp1252);
  if (ascii == cp1252.size()) {
    utf8.assign(cp1252);
    return;
  }
  constexpr std::size_t kOnStack = 256;
  if (cp1252.size() <= kOnStack) {
    char buffer[3 * kOnStack + 1];
    std::memcpy(buffer, cp1252.data(), ascii);
    const char* end = PutUtf8(buffer + ascii, cp1252.substr(ascii));
    utf8.assign(buffer, static_cast<std::size_t>(end - buffer));
    return;
  }
  utf8.resize(3 * cp1252.size() + 1);
  std::memcpy(utf8.data(), cp1252.data(), ascii);
  const char* end = PutUtf8(utf8.data() + ascii, cp1252.substr(ascii));
  utf8.resize(static_cast<std::size_t>(end - utf8.data()));
}

std::size_t CharCount(std::string_view utf8) {
  std::size_t pos = AsciiRun(utf8);
  std::size_t n = pos;
  for (; pos < utf8.size(); ++n) Decode(utf8, pos);
  return n;
}

std::size_t CutCharsLength(std::string_view utf8, std::size_t n) {
  if (utf8.size() <= n) return utf8.size();  // no more characters than bytes
  std::size_t pos = AsciiRun(utf8.substr(0, n));
  for (std::size_t i = pos; i < n && pos < utf8.size(); ++i) Decode(utf8, pos);
  return pos;
}

std::string CutChars(std::string_view utf8, std::size_t n) { return std::string(utf8.substr(0, CutCharsLength(utf8, n))); }

std::string ToCp1252Cut(std::string_view utf8, std::size_t n) {
  std::string s(std::min(n, utf8.size()), '\0');  // never more bytes than characters
  s.resize(ToCp1252Into(utf8, s.data(), s.size()));
  return s;
}

// Each character gives one byte, so the first n characters give the n bytes.
std::size_t ToCp1252Into(std::string_view utf8, char* out, std::size_t n) {
  const std::size_t ascii = AsciiRun(utf8.substr(0, n));
  if (ascii > 0) std::memcpy(out, utf8.data(), ascii);
  std::size_t len = ascii;
  for (std::size_t pos = ascii; len < n && pos < utf8.size();) {
    if (static_cast<unsigned char>(utf8[pos]) < 0x80) {
      out[len++] = utf8[pos++];
      continue;
    }
    const int b = FromCodePoint(Decode(utf8, pos));
    out[len++] = b < 0 ? '?' : static_cast<char>(b);
  }
  return len;
}

unsigned char Lower1252(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  switch (c) {
    case 0x8A: return 0x9A;  // S caron
    case 0x8C: return 0x9C;  // OE
    case 0x8E: return 0x9E;  // Z caron
    case 0x9F: return 0xFF;  // Y diaeresis
    default: return c;
  }
}

unsigned char Upper1252(unsigned char c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  switch (c) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;
    default: return c;  // includes sharp s (0xDF), which has no single upper form
  }
}

namespace {

template <typename Fold>
std::string MapCase(std::string_view utf8, Fold fold) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    std::size_t start = pos;
    char32_t cp = Decode(utf8, pos);
    int b = FromCodePoint(cp);
    if (b < 0 || cp == 0xFFFD) {
      out.append(utf8.substr(start, pos - start));
    } else {
      Encode(ToCodePoint(fold(static_cast<unsigned char>(b))), out);
    }
  }
  return out;
}

}  // namespace

std::string ToLower(std::string_view utf8) { return MapCase(utf8, Lower1252); }
std::string ToUpper(std::string_view utf8) { return MapCase(utf8, Upper1252); }

int CompareNoCase(std::string_view a, std::string_view b) {
  std::size_t pa = 0, pb = 0;
  while (pa < a.size() && pb < b.size()) {
    char32_t ca = Decode(a, pa), cb = Decode(b, pb);
    int ba = FromCodePoint(ca), bb = FromCodePoint(cb);
    // Folded 1252 byte values order the characters; others sort after them.
    char32_t fa = ba < 0 ? ca + 0x100 : Lower1252(static_cast<unsigned char>(ba));
    char32_t fb = bb < 0 ? cb + 0x100 : Lower1252(static_cast<unsigned char>(bb));
    if (fa != fb) return fa < fb ? -1 : 1;
  }
  if (pa < a.size()) return 1;
  if (pb < b.size()) return -1;
  return 0;
}

bool EqualsNoCase(std::string_view a, std::string_view b) { return CompareNoCase(a, b) == 0; }

}  // namespace plat
