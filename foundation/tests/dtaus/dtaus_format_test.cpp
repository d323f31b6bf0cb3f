// Fixed-width fields, decimal-string sums, the DTAUS character set and amount digits.
#include "core/dtaus_format.h"

#include <gtest/gtest.h>

namespace {

// Calls PadField on the inside of a slightly larger buffer, so that a write outside the field
// shows up in the '#' on either side. The other tests feed tables of inputs to the remaining
// helpers. AddDecimalStrings and ConvertCharset change their string in place, so those loops work
// on a copy.
std::string Pad(std::string_view text, int width, bool right, char fill) {
  std::string buf(static_cast<std::size_t>(width) + 2, '#');
  PadField(buf.data() + 1, text, width, right, fill);
  EXPECT_EQ(buf.front(), '#');
  EXPECT_EQ(buf.back(), '#');  // exactly width bytes, no terminator
  return buf.substr(1, static_cast<std::size_t>(width));
}

TEST(DtausFormat, PadsAndCutsFields) {
  EXPECT_EQ(Pad("12", 5, true, '0'), "00012");
  EXPECT_EQ(Pad("ab", 5, false, ' '), "ab   ");
  EXPECT_EQ(Pad("", 4, false, ' '), "    ");
  EXPECT_EQ(Pad("", 4, true, '0'), "0000");
  // Right alignment does not change the cut: an overlong number loses its last digits, so callers
  // must check the length first.
  EXPECT_EQ(Pad("123456", 4, true, '0'), "1234");  // the first width characters
  EXPECT_EQ(Pad("abcd", 4, false, ' '), "abcd");
}

TEST(DtausFormat, AddsDecimalStringsOfAnyLength) {
  // Leading zeros are dropped from the result, so a sum of zero is the empty string. Twenty nines
  // plus 1 carries through to a 21st digit, beyond any 64-bit integer.
  const struct { const char* a; const char* b; const char* sum; } cases[] = {
      {"", "", ""},
      {"", "0000", ""},
      {"2", "9", "11"},
      {"0042", "58", "100"},
      {"99999999999999999999", "1", "100000000000000000000"},
      {"1234", "", "1234"},
  };
  for (const auto& c : cases) {
    std::string sum = c.a;
    AddDecimalStrings(sum, c.b);
    EXPECT_EQ(sum, c.sum) << c.a << " + " << c.b;
  }
}

TEST(DtausFormat, MapsToTheDtausCharacterSet) {
  const struct { const char* in; const char* out; } cases[] = {
      {"M\xFCller & S\xF6hne", "MULLER & SOHNE"},  // 1252 bytes: one letter each
      {"Meier (GmbH)", "MEIER  GMBH "},
      {"\xC4\xD6\xDC\xE4\xF6\xFC\xDF", "AOUAOUS"},
      {"az AZ 09 $%&*+,-./", "AZ AZ 09 $%&*+,-./"},
      {"a\r\nb", "A\r\nB"},
      {"#@!;:_\x80\xE9", "        "},
  };
  for (const auto& c : cases) {
    std::string s = c.in;
    ConvertCharset(s);
    EXPECT_EQ(s, c.out) << c.in;
  }
  // The explicit length keeps the zero byte inside the string; it is mapped to a blank.
  std::string zero("a\0b", 3);
  ConvertCharset(zero);
  EXPECT_EQ(zero, "A B");
}

TEST(DtausFormat, AmountDigits) {
  // At least three digits come back, so 0.05 gives "005". 0.125 is 12.5 cents and rounds up to 13,
  // the sign is dropped, and 1e20 is capped at nines.
  const struct { double amount; const char* digits; } cases[] = {
      {12.34, "1234"}, {0.05, "005"}, {0.125, "013"}, {100.0, "10000"}, {-7.5, "750"}, {0.0, "000"},
      {1e20, "999999999999999999"},
  };
  for (const auto& c : cases) EXPECT_EQ(AmountDigits(c.amount), c.digits) << c.amount;
}

}  // namespace
