// ASCII85, the form of every stream of the PDF writer: four bytes as one
// big-endian number in five digits of base 85 from "!", four zero bytes as "z",
// "~>" at the end. Processors with AVX2 take eight groups at a time.
#include <bit>
#include <cstdint>
#include <cstring>

#include "output/pdf_format.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define PDF_ASCII85_AVX2 1
#endif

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

#ifdef PDF_ASCII85_AVX2

// x / 7225 in each 32-bit lane, as the compiler divides one number: the
// product with 0x9121B243 shifted right by 44 (exact for every 32-bit x).
__attribute__((target("avx2"))) __m256i DividedByPair(__m256i x) {
  const __m256i magic = _mm256_set1_epi32(static_cast<int>(0x9121B243u));
  const __m256i even = _mm256_srli_epi64(_mm256_mul_epu32(x, magic), 44);
  const __m256i odd = _mm256_srli_epi64(_mm256_mul_epu32(_mm256_srli_epi64(x, 32), magic), 44);
  return _mm256_or_si256(even, _mm256_slli_epi64(odd, 32));
}

// The twenty digits of the four groups of one half in their order: the first
// sixteen, and the last four in the low bytes of `last`.
__attribute__((target("avx2"))) void StoreHalf(char* p, __m128i a, __m128i b) {
  const __m128i a_first = _mm_setr_epi8(0, 1, 2, 3, -1, 4, 5, 6, 7, -1, 8, 9, 10, 11, -1, 12);
  const __m128i b_first = _mm_setr_epi8(-1, -1, -1, -1, 0, -1, -1, -1, -1, 4, -1, -1, -1, -1, 8, -1);
  const __m128i a_last = _mm_setr_epi8(13, 14, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
  const __m128i b_last = _mm_setr_epi8(-1, -1, -1, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
  const __m128i first = _mm_or_si128(_mm_shuffle_epi8(a, a_first), _mm_shuffle_epi8(b, b_first));
  const __m128i last = _mm_or_si128(_mm_shuffle_epi8(a, a_last), _mm_shuffle_epi8(b, b_last));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), first);
  const std::uint32_t tail = static_cast<std::uint32_t>(_mm_cvtsi128_si32(last));
  std::memcpy(p + 16, &tail, 4);
}

// Eight groups without a zero group, each in a 32-bit lane: the leading digit
// and two pairs as in PutDigits, each pair split by 85 in 16-bit lanes, the
// digits gathered as four bytes (leading, middle pair, first of the low pair)
// and one (last).
__attribute__((target("avx2"))) void PutEightGroups(char* p, __m256i v) {
  const __m256i pair = _mm256_set1_epi32(85 * 85);
  const __m256i q = DividedByPair(v);
  const __m256i low = _mm256_sub_epi32(v, _mm256_mullo_epi32(q, pair));
  const __m256i top = DividedByPair(q);
  const __m256i middle = _mm256_sub_epi32(q, _mm256_mullo_epi32(top, pair));
  const __m256i both = _mm256_or_si256(low, _mm256_slli_epi32(middle, 16));
  // (x * 49345) >> 22 is x / 85 for every x below 85 * 85.
  const __m256i hi = _mm256_srli_epi16(_mm256_mulhi_epu16(both, _mm256_set1_epi16(static_cast<short>(49345))), 6);
  const __m256i lo = _mm256_sub_epi16(both, _mm256_mullo_epi16(hi, _mm256_set1_epi16(85)));
  __m256i a = _mm256_or_si256(top, _mm256_srli_epi32(hi, 8));                          // leading, middle high
  a = _mm256_or_si256(a, _mm256_and_si256(lo, _mm256_set1_epi32(static_cast<int>(0xFFFF0000u))));  // middle low
  a = _mm256_or_si256(a, _mm256_slli_epi32(hi, 24));                                   // low high
  a = _mm256_add_epi8(a, _mm256_set1_epi8('!'));
  const __m256i b = _mm256_add_epi8(_mm256_and_si256(lo, _mm256_set1_epi32(0xFF)), _mm256_set1_epi8('!'));
  StoreHalf(p, _mm256_castsi256_si128(a), _mm256_castsi256_si128(b));
  StoreHalf(p + 20, _mm256_extracti128_si256(a, 1), _mm256_extracti128_si256(b, 1));
}

// Blocks of 32 bytes without a zero group eight groups at a time, the others
// and the groups after the last block one at a time.
__attribute__((target("avx2"))) char* PutGroupsAvx2(char* p, const char* in, std::size_t n) {
  const __m256i swap = _mm256_setr_epi8(3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12,
                                        3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12);
  std::size_t i = 0;
  for (; i + 32 <= n; i += 32) {
    const __m256i v = _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i)), swap);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(v, _mm256_setzero_si256())) != 0) {
      p = PutGroups(p, in + i, 32);
      continue;
    }
    PutEightGroups(p, v);
    p += 40;
  }
  return PutGroups(p, in + i, n - i);
}

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

#endif

char* PutAllGroups(char* p, const char* in, std::size_t n) {
#ifdef PDF_ASCII85_AVX2
  if (HasAvx2()) return PutGroupsAvx2(p, in, n);
#endif
  return PutGroups(p, in, n);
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
  p = PutAllGroups(p, bytes.data(), full);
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
