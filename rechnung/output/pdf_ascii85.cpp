// ASCII85, the form of every stream of the PDF writer: four bytes as one
// big-endian number in five digits of base 85 from "!", four zero bytes as "z",
// "~>" at the end.
#include <bit>
#include <cstdint>
#include <cstring>

#include "output/pdf_format.h"

namespace pdf {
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

// The groups of in[0, n) (n a multiple of 4), one at a time.
char* PutGroups(char* p, const char* in, std::size_t n) {
  for (std::size_t i = 0; i < n; i += 4) {
    const std::uint32_t group = BigEndian32(in + i);
    if (group == 0) {
      *p++ = 'z';
      continue;
    }
    PutDigits(p, group);
    p += 5;
  }
  return p;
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

// A last group of fewer than four bytes is padded with zeros and gives one
// digit more than it has bytes.
char* PutAscii85(char* p, std::string_view bytes) {
  const std::size_t full = bytes.size() / 4 * 4;
  p = PutGroups(p, bytes.data(), full);
  if (const std::size_t n = bytes.size() - full; n > 0) {
    char last[4] = {};
    std::memcpy(last, bytes.data() + full, n);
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
