// Byte formatting of the PDF writer: ASCII85, string escaping, numbers.
#include "output/pdf_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

TEST(PdfFormat, Ascii85Vectors) {
  struct Case {
    std::string bytes;
    std::string encoded;
  } cases[] = {
      {"", "~>"},
      {std::string(4, '\0'), "z~>"},
      {std::string(1, '\0'), "!!~>"},
      {std::string(8, '\0'), "zz~>"},
      {"Man ", "9jqo^~>"},
      {"sure.", "F*2M7/c~>"},
      {"\xff\xff\xff\xff", "s8W-!~>"},
      {std::string("\0\0\0\0\x01", 5), "z!<~>"},
  };
  for (const auto& c : cases) {
    std::string out = "old";
    pdf::Ascii85Encode(out, c.bytes);
    EXPECT_EQ(out, c.encoded) << c.bytes;
    EXPECT_EQ(pdf::Ascii85Length(c.bytes), c.encoded.size()) << c.bytes;
  }
}

TEST(PdfFormat, EscapesBackslashAndParentheses) {
  std::string out;
  pdf::AppendEscaped(out, "Preis (netto) a\\b");
  EXPECT_EQ(out, "Preis \\(netto\\) a\\\\b");
}

TEST(PdfFormat, ColorComponentsAndNumbers) {
  struct Case {
    int component;
    const char* text;
  } cases[] = {{255, "1.00"}, {128, "0.50"}, {0, "0.00"}, {1, "0.00"}, {3, "0.01"}, {200, "0.78"}};
  for (const auto& c : cases) {
    std::string out;
    pdf::AppendColorComponent(out, c.component);
    EXPECT_EQ(out, c.text) << c.component;
  }
  std::string out;
  pdf::AppendInt(out, -12);
  out += ' ';
  pdf::AppendOffset(out, 1234);
  EXPECT_EQ(out, "-12 0000001234");
}

// Numbers at every change of their digit count, and the extremes.
TEST(PdfFormat, NumbersOfEveryLength) {
  const std::int64_t values[] = {0,      9,       10,       99,        100,       999,
                                 1000,   9999,    10000,    99999,     100000,    123456789,
                                 -1,     -10,     -842,     -100000,   std::numeric_limits<std::int64_t>::max(),
                                 std::numeric_limits<std::int64_t>::min()};
  for (std::int64_t v : values) {
    std::string out = "x";
    pdf::AppendInt(out, v);
    EXPECT_EQ(out, "x" + std::to_string(v));
  }
}

// Texts are escaped eight bytes at a time and go out in pieces of the
// operator buffer: a backslashed byte at every place of a word, and texts
// longer than the buffer, must come out as byte by byte.
TEST(PdfFormat, EscapingAtEveryPlaceAndLength) {
  auto reference = [](const std::string& text) {
    std::string out;
    for (char c : text) {
      if (c == '\\' || c == '(' || c == ')') out += '\\';
      out += c;
    }
    return out;
  };
  std::vector<std::string> texts;
  for (std::size_t length : {1u, 7u, 8u, 9u, 16u, 17u})
    for (std::size_t at = 0; at < length; ++at)
      for (char special : {'(', ')', '\\'}) {
        std::string text(length, 'a');
        text[at] = special;
        texts.push_back(text);
      }
  texts.push_back(std::string(300, 'x'));
  texts.push_back(std::string(200, '('));  // twice as long once escaped
  texts.push_back(std::string(150, 'y') + "(\\)" + std::string(150, 'z'));
  for (const std::string& text : texts) {
    std::string out = "x";
    pdf::AppendEscaped(out, text);
    EXPECT_EQ(out, "x" + reference(text)) << text;
  }
}

// The encoder against one written from the definition, digit by digit: texts
// of every length up to 70, a zero group at every place of sixteen groups, the
// largest group and a long text.
TEST(PdfFormat, Ascii85AtEveryPlaceAndLength) {
  auto reference = [](const std::string& bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
      const std::size_t n = std::min<std::size_t>(4, bytes.size() - i);
      std::uint32_t group = 0;
      for (std::size_t k = 0; k < 4; ++k)
        group = group << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
      if (n == 4 && group == 0) {
        out += 'z';
        continue;
      }
      char digits[5];
      for (int k = 4; k >= 0; --k, group /= 85) digits[k] = static_cast<char>('!' + group % 85);
      out.append(digits, n + 1);
    }
    return out + "~>";
  };
  std::uint32_t seed = 12345;
  auto noise = [&seed](std::size_t n) {
    std::string bytes;
    for (std::size_t i = 0; i < n; ++i) {
      seed = seed * 1103515245u + 12345u;
      bytes += static_cast<char>(seed >> 16);
    }
    return bytes;
  };
  std::vector<std::string> inputs;
  for (std::size_t length = 0; length <= 70; ++length) inputs.push_back(noise(length));
  for (std::size_t group = 0; group < 16; ++group) {
    std::string bytes = noise(64);
    bytes.replace(group * 4, 4, std::string(4, '\0'));
    inputs.push_back(bytes);
  }
  inputs.push_back(std::string(40, '\xff'));
  inputs.push_back(noise(5000));
  for (const std::string& bytes : inputs) {
    std::string out = "x";
    pdf::AppendAscii85(out, bytes);
    EXPECT_EQ(out, "x" + reference(bytes)) << bytes.size();
  }
}
