// Byte formatting of the PDF writer: ASCII85, string escaping, numbers.
#include "output/pdf_format.h"

#include <gtest/gtest.h>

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
