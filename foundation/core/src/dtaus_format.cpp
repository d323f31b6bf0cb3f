// DTAUS field formatting, decimal-string sums and the character set.
#include "core/dtaus_format.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/money.h"

// Supplies the digit and character work behind the DTAUS records, as functions that share no
// state. PadField fills exactly width bytes of the caller's buffer without a terminator and cuts
// longer text at its end, so a length that matters must be checked beforehand. Amounts become cent
// digits and sums stay decimal strings, which frees the totals from the range of an integer type.
void PadField(char* buffer, std::string_view text, int width, bool right_aligned, char fill) {
  const std::size_t w = static_cast<std::size_t>(width);
  if (text.size() > w) text = text.substr(0, w);
  const std::size_t gap = w - text.size();
  std::memset(buffer, fill, w);
  std::memcpy(buffer + (right_aligned ? gap : 0), text.data(), text.size());
}

void AddDecimalStrings(std::string& sum, std::string_view addend) {
  std::string out;
  int carry = 0;
  auto digit = [](std::string_view s, std::size_t from_right) {
    if (from_right >= s.size()) return 0;
    char c = s[s.size() - 1 - from_right];
    // A character that is no digit counts as 0 but keeps its place.
    return c >= '0' && c <= '9' ? c - '0' : 0;
  };
  const std::size_t n = std::max(sum.size(), addend.size());
  // A carry extends the loop past the longer number: 95 + 7 gives 2, then 0, then 1, hence 102.
  for (std::size_t i = 0; i < n || carry; ++i) {
    int d = digit(sum, i) + digit(addend, i) + carry;
    out.insert(out.begin(), static_cast<char>('0' + d % 10));
    carry = d / 10;
  }
  std::size_t first = out.find_first_not_of('0');
  // A sum of zero becomes the empty string, which PadField turns into a field of zeros.
  sum = first == std::string::npos ? std::string() : out.substr(first);
}

void ConvertCharset(std::string& bytes) {
  for (char& ch : bytes) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z') {
      ch = static_cast<char>(c - 32);
    } else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || (c != 0 && std::strchr(" $%&*+,-./\r\n", c))) {
      // kept
    } else if (c == 0xC4 || c == 0xE4) {
      ch = 'A';
    } else if (c == 0xD6 || c == 0xF6) {
      ch = 'O';
    } else if (c == 0xDC || c == 0xFC) {
      ch = 'U';
    } else if (c == 0xDF) {
      ch = 'S';
    } else {
      ch = ' ';
    }
  }
}

std::string AmountDigits(double amount) {
  const double value = std::fabs(RoundCents(amount)) * 100.0;
  // The negated test also catches NaN and keeps llround within the range of long long.
  if (!(value < 1e17)) return std::string(18, '9');  // far beyond every field; callers refuse it
  const long long cents = std::llround(value);
  std::string digits = std::to_string(cents);
  // Keeps one euro digit before the cents: 0.05 gives "5", then "005".
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return digits;
}
