// Number, string and ASCII85 formatting of the PDF writer.
#include "output/pdf_format.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "output/pdf_operator_writer.h"

namespace pdf {

void AppendInt(std::string& out, std::int64_t value) {
  char buf[24];
  out.append(buf, PutDecimal(buf, value));
}

void AppendOffset(std::string& out, std::uint64_t value) {
  char buf[24];
  auto len = static_cast<std::size_t>(PutDecimal(buf, static_cast<std::int64_t>(value)) - buf);
  if (len < 10) out.append(10 - len, '0');
  out.append(buf, len);
}

void AppendColorComponent(std::string& out, int component) {
  if (component < 0) component = 0;
  if (component > 255) component = 255;
  int v = (component * 1000 / 256 + 5) / 10;  // hundredths, 0 ... 100
  AppendInt(out, v / 100);
  out += '.';
  out += static_cast<char>('0' + v % 100 / 10);
  out += static_cast<char>('0' + v % 10);
}

void AppendHexByte(std::string& out, std::uint8_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out += kDigits[value >> 4];
  out += kDigits[value & 0xF];
}

void AppendEscaped(std::string& out, std::string_view text) { OperatorWriter(out).Escaped(text); }

namespace {

bool NeedsBackslash(char c) { return c == '\\' || c == '(' || c == ')'; }

// Whether one of the eight bytes is b: a byte of word ^ b is zero.
bool HasByte(std::uint64_t word, char b) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(b));
  return ((x - kOnes) & ~x & (kOnes * 0x80)) != 0;
}

bool HasBackslashed(std::uint64_t word) { return HasByte(word, '\\') || HasByte(word, '(') || HasByte(word, ')'); }

}  // namespace

// Eight bytes at a time are copied whole while none of them takes a backslash.
char* PutEscaped(char* p, std::string_view text) {
  const char* s = text.data();
  std::size_t n = text.size();
  while (n > 0) {
    if (n >= 8) {
      std::uint64_t word;
      std::memcpy(&word, s, 8);
      if (!HasBackslashed(word)) {
        std::memcpy(p, s, 8);
        p += 8;
        s += 8;
        n -= 8;
        continue;
      }
    }
    const std::size_t k = std::min<std::size_t>(n, 8);
    for (std::size_t i = 0; i < k; ++i) {
      if (NeedsBackslash(s[i])) *p++ = '\\';
      *p++ = s[i];
    }
    s += k;
    n -= k;
  }
  return p;
}

namespace {

std::uint32_t BigEndian32(const char* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap32(v);
  return v;
}

// The two digits of every value below 85 * 85, most significant first.
struct Base85Pairs {
  char pair[85 * 85][2];
};

constexpr Base85Pairs MakeBase85Pairs() {
  Base85Pairs t{};
  for (int v = 0; v < 85 * 85; ++v) {
    t.pair[v][0] = static_cast<char>('!' + v / 85);
    t.pair[v][1] = static_cast<char>('!' + v % 85);
  }
  return t;
}

constexpr Base85Pairs kBase85Pairs = MakeBase85Pairs();

// The five digits of a group, most significant first: the group is split into
// a leading digit and two pairs, two divisions instead of five.
void PutDigits(char* p, std::uint32_t group) {
  constexpr std::uint32_t kPair = 85 * 85;
  const std::uint32_t low = group % kPair;
  group /= kPair;
  const std::uint32_t middle = group % kPair;
  p[0] = static_cast<char>('!' + group / kPair);
  std::memcpy(p + 1, kBase85Pairs.pair[middle], 2);
  std::memcpy(p + 3, kBase85Pairs.pair[low], 2);
}

}  // namespace

void Ascii85Encode(std::string& out, std::string_view bytes) {
  out.clear();
  AppendAscii85(out, bytes);
}

void AppendAscii85(std::string& out, std::string_view bytes) {
  const std::size_t start = out.size();
  out.resize(start + Ascii85Room(bytes.size()));
  char* const end = PutAscii85(out.data() + start, bytes);
  out.resize(static_cast<std::size_t>(end - out.data()));
}

// Groups of four bytes are read as one big-endian word; a group of four zeros
// is "z".
char* PutAscii85(char* p, std::string_view bytes) {
  const char* in = bytes.data();
  const std::size_t full = bytes.size() / 4 * 4;
  for (std::size_t i = 0; i < full; i += 4) {
    const std::uint32_t group = BigEndian32(in + i);
    if (group == 0) {
      *p++ = 'z';
      continue;
    }
    PutDigits(p, group);
    p += 5;
  }
  if (const std::size_t n = bytes.size() - full; n > 0) {
    char last[4] = {};
    std::memcpy(last, in + full, n);
    char digits[5];
    PutDigits(digits, BigEndian32(last));
    std::memcpy(p, digits, n + 1);
    p += n + 1;
  }
  *p++ = '~';
  *p++ = '>';
  return p;
}

std::size_t Ascii85Length(std::string_view bytes) {
  const std::size_t full = bytes.size() / 4 * 4;
  std::size_t zero_groups = 0;
  for (std::size_t i = 0; i < full; i += 4) {
    std::uint32_t group;  // zero in either byte order
    std::memcpy(&group, bytes.data() + i, 4);
    zero_groups += group == 0 ? 1 : 0;
  }
  const std::size_t rest = bytes.size() - full;
  return full / 4 * 5 - zero_groups * 4 + (rest > 0 ? rest + 1 : 0) + 2;
}

}  // namespace pdf
