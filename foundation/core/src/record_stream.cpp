// Field encodings of the record stream.
#include "core/record_stream.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

#include "core/datum.h"
#include "core/money.h"
#include "platform/codec.h"
#include "scramble_table.h"

namespace {

// The inverse of the substitution table, built once.
const std::array<std::array<unsigned char, 256>, 8>& Inverse() {
  static const auto inverse = [] {
    std::array<std::array<unsigned char, 256>, 8> t{};
    for (std::size_t r = 0; r < 8; ++r)
      for (std::size_t b = 0; b < 256; ++b) t[r][kScrambleTable[r][b]] = static_cast<unsigned char>(b);
    return t;
  }();
  return inverse;
}

// The length of a zero-terminated text of at most n bytes (n without a zero), and
// whether its bytes are all below 0x80; eight bytes at a time.
std::size_t TextLength(const char* p, std::size_t n, bool* ascii) {
  constexpr std::uint64_t kLow = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
  std::uint64_t high = 0;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, p + i, 8);
    // The lowest marked byte is the first zero (higher marks may be false).
    const std::uint64_t zeros = (word - kLow) & ~word & kHigh;
    if (zeros != 0) {
      const int bits = std::countr_zero(zeros) - 7;  // bits of the bytes before the zero
      if (bits > 0) high |= word & ((std::uint64_t{1} << bits) - 1);
      *ascii = (high & kHigh) == 0;
      return i + static_cast<std::size_t>(bits) / 8;
    }
    high |= word;
  }
  for (; i < n && p[i] != 0; ++i) high |= static_cast<unsigned char>(p[i]);
  *ascii = (high & kHigh) == 0;
  return i;
}

// Whether the n bytes are all below 0x80; eight at a time.
bool IsAscii(const char* p, std::size_t n) {
  std::uint64_t high = 0;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, p + i, 8);
    high |= word;
  }
  for (; i < n; ++i) high |= static_cast<unsigned char>(p[i]);
  return (high & 0x8080808080808080ull) == 0;
}

// Bit k of byte b as the k-th of eight ints.
const std::array<std::array<int, 8>, 256>& BitTable() {
  static const auto table = [] {
    std::array<std::array<int, 8>, 256> t{};
    for (std::size_t b = 0; b < 256; ++b)
      for (std::size_t k = 0; k < 8; ++k) t[b][k] = static_cast<int>((b >> k) & 1u);
    return t;
  }();
  return table;
}

std::int32_t SaturatedInt32(double v) {
  if (!(v > std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
  if (v >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(v);
}

}  // namespace

CRecordStream::CRecordStream(int capacity, int direction) : direction_(direction) {
  if (capacity <= 0) return;
  buffer_.reset(new (std::nothrow) unsigned char[static_cast<std::size_t>(capacity)]());
  if (!buffer_) return;
  own_capacity_ = capacity_ = capacity;
  data_ = buffer_.get();
}

void CRecordStream::Restart(int direction) {
  direction_ = direction;
  position_ = 0;
}

void CRecordStream::View(unsigned char* data, int size, int direction) {
  data_ = size > 0 ? data : nullptr;
  capacity_ = data_ ? size : 0;
  Restart(direction);
}

void CRecordStream::Own(int direction) {
  data_ = buffer_.get();
  capacity_ = own_capacity_;
  Restart(direction);
}

void CRecordStream::ExchangeByte(char& value) {
  if (!Fits(1)) return;
  unsigned char* p = data_ + position_++;
  if (IsStoring()) *p = static_cast<unsigned char>(value);
  else value = static_cast<char>(*p);
}

void CRecordStream::ExchangeDouble(double& value) {
  if (!Fits(8)) return;
  unsigned char* p = data_ + position_;
  position_ += 8;
  if (IsStoring()) plat::StoreLE(p, std::bit_cast<std::uint64_t>(value));
  else value = std::bit_cast<double>(plat::LoadLE<std::uint64_t>(p));
}

void CRecordStream::ExchangeCents(double& amount) {
  std::int32_t cents = SaturatedInt32(amount >= 0 ? std::trunc(amount * 100 + 0.5) : std::trunc(amount * 100 - 0.5));
  ExchangeInt(cents);
  amount = RoundCents(cents * 0.01);
}

void CRecordStream::ExchangeMoney3(double& amount) {
  if (!Fits(3)) return;
  if (IsStoring()) {
    const double cents = std::round(RoundCents(amount) * 100);
    std::int32_t whole = SaturatedInt32(std::trunc(cents / 100));
    int hundredths = static_cast<int>(std::fmod(cents, 100.0));
    if (whole > 32767) whole = 32767;
    if (whole < -32768) whole = -32768;
    int w = whole;
    ExchangeShort(w);
    ExchangeByteInt(hundredths);
    return;
  }
  int w = 0, h = 0;
  ExchangeShort(w);
  ExchangeByteInt(h);
  const int magnitude = h < 0 ? -h : h;
  std::int32_t cents;
  if (w < 0) cents = w * 100 - magnitude;
  else if (w == 0) cents = h < 0 ? -magnitude : magnitude;
  else cents = h < 0 ? w * 100 : w * 100 + magnitude;  // "w.-h" reads as w
  amount = RoundCents(cents * 0.01);
}

void CRecordStream::TransferText(std::string& text, int n) {
  if (n <= 0 || !Fits(n)) return;
  char* field = reinterpret_cast<char*>(data_ + position_);
  position_ += n;
  if (IsStoring()) {
    // The characters that fit: a plain ASCII start of the text is its own 1252
    // form, any other text goes through the codec.
    const std::size_t room = static_cast<std::size_t>(n - 1);
    std::size_t len = std::min(text.size(), room);
    if (IsAscii(text.data(), len)) std::memcpy(field, text.data(), len);
    else len = plat::ToCp1252Into(text, field, room);
    std::memset(field + len, 0, static_cast<std::size_t>(n) - len);
    return;
  }
  if (*field == 0) {
    text.clear();
    return;
  }
  bool ascii = false;
  const std::size_t len = TextLength(field, static_cast<std::size_t>(n), &ascii);
  // Plain ASCII reads the same in 1252 and UTF-8. Either way the text goes into
  // the string's existing storage, which scans do for every text of every record.
  if (ascii) text.assign(field, len);
  else plat::AssignFromCp1252(text, std::string_view(field, len));
}

void CRecordStream::ExchangeDate(CDatum& date) {
  if (!Fits(4)) return;
  std::int32_t packed = IsStoring() ? date.Pack() : 0;
  ExchangeInt(packed);
  if (!IsStoring()) date.Unpack(packed);
}

void CRecordStream::ExchangeBits(int* flags, int n) {
  const int width = (n + 7) / 8;
  if (n <= 0 || !Fits(width)) return;
  unsigned char* bytes = data_ + position_;
  if (IsStoring()) {
    std::memset(bytes, 0, static_cast<std::size_t>(width));
    for (int i = 0; i < n; ++i)
      if (flags[i]) bytes[i / 8] = static_cast<unsigned char>(bytes[i / 8] | (1u << (i % 8)));
  } else {
    const auto& table = BitTable();
    const int whole = n / 8;
    for (int byte = 0; byte < whole; ++byte) std::memcpy(flags + byte * 8, table[bytes[byte]].data(), 8 * sizeof(int));
    if (n > whole * 8) {
      const auto count = static_cast<std::size_t>(n - whole * 8);
      std::memcpy(flags + whole * 8, table[bytes[whole]].data(), count * sizeof(int));
    }
  }
  position_ += width;
}

void CRecordStream::Scramble() {
  unsigned char* bytes = data_;
  for (int i = 0; i < position_; ++i) bytes[i] = kScrambleTable[i % 8][bytes[i]];
  scrambled_ = true;
}

void CRecordStream::Unscramble(int n) {
  if (n > capacity_) n = capacity_;
  const auto& inverse = Inverse();
  unsigned char* bytes = data_;
  for (int i = 0; i < n; ++i) bytes[i] = inverse[static_cast<std::size_t>(i % 8)][bytes[i]];
  scrambled_ = false;
}
