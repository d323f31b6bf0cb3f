// The 1252 codec and the case rule.
#include "platform/codec.h"

#include <gtest/gtest.h>

namespace {

struct CodecCase {
  const char* utf8;
  const char* cp1252;
};

TEST(Codec, ConvertsBothWays) {
  const CodecCase cases[] = {
      {"abc", "abc"},
      {"\xE2\x82\xAC", "\x80"},                    // euro sign
      {"M\xC3\xBCller", "M\xFCller"},              // ü
      {"\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F", "\xC4\xD6\xDC\xDF"},  // ÄÖÜß
      {"\xE2\x80\x9E" "a\xE2\x80\x9C", "\x84" "a\x93"},            // German quotes
  };
  std::string reused = "a longer text that was there before";
  for (const auto& c : cases) {
    EXPECT_EQ(plat::ToCp1252(c.utf8), c.cp1252) << c.utf8;
    EXPECT_EQ(plat::FromCp1252(c.cp1252), c.utf8) << c.utf8;
    plat::AssignFromCp1252(reused, c.cp1252);
    EXPECT_EQ(reused, c.utf8) << c.utf8;
  }
  std::string every_byte;
  for (int b = 1; b < 256; ++b) every_byte += static_cast<char>(b);
  plat::AssignFromCp1252(reused, every_byte);
  EXPECT_EQ(reused, plat::FromCp1252(every_byte));
}

TEST(Codec, MissingCharactersBecomeQuestionMarks) {
  EXPECT_EQ(plat::ToCp1252("a\xE2\x88\x9E" "b"), "a?b");  // infinity sign
  EXPECT_EQ(plat::ToCp1252("\xF0\x9F\x98\x80"), "?");      // emoji: one character, one byte
  EXPECT_EQ(plat::ToCp1252("x\xFFy"), "x?y");               // invalid UTF-8 byte
}

TEST(Codec, CutsByCharactersNotBytes) {
  EXPECT_EQ(plat::CharCount("\xC3\xBC\xC3\xBC" "a"), 3u);
  EXPECT_EQ(plat::CutChars("\xC3\xBC\xC3\xBC" "a", 1), "\xC3\xBC");
  EXPECT_EQ(plat::CutChars("ab", 5), "ab");
  EXPECT_EQ(plat::ToCp1252Cut("\xC3\xBC" "bc", 2), "\xFC" "b");
}

// Cuts behind runs of ASCII longer than a word, inside and after multi-byte
// characters, and of invalid bytes (one character each).
TEST(Codec, CutTable) {
  const struct {
    const char* utf8;
    std::size_t n;
    const char* cut;      // the first n characters
    std::size_t count;    // characters in all
    const char* cp1252;   // its 1252 form cut to n bytes
  } cases[] = {
      {"abcdefghijkl", 10, "abcdefghij", 12, "abcdefghij"},
      {"abcdefghi\xC3\xBC" "xyz", 10, "abcdefghi\xC3\xBC", 13, "abcdefghi\xFC"},
      {"abcdefghi\xC3\xBC" "xyz", 9, "abcdefghi", 13, "abcdefghi"},
      {"\xC3\xBC\xE2\x82\xAC" "a", 2, "\xC3\xBC\xE2\x82\xAC", 3, "\xFC\x80"},
      {"a\xFF" "bc", 2, "a\xFF", 4, "a?"},
      {"a\xF0\x9F\x98\x80" "b", 2, "a\xF0\x9F\x98\x80", 3, "a?"},
      {"abc", 0, "", 3, ""},
      {"", 5, "", 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plat::CutChars(c.utf8, c.n), c.cut) << c.utf8 << " " << c.n;
    EXPECT_EQ(plat::CutCharsLength(c.utf8, c.n), std::string(c.cut).size()) << c.utf8;
    EXPECT_EQ(plat::CharCount(c.utf8), c.count) << c.utf8;
    EXPECT_EQ(plat::ToCp1252Cut(c.utf8, c.n), c.cp1252) << c.utf8;
    char field[16] = {};
    const std::size_t len = plat::ToCp1252Into(c.utf8, field, c.n);
    EXPECT_EQ(std::string(field, len), c.cp1252) << c.utf8;
  }
}

// Into a string of any size before, short texts staying in the string's own
// storage: the same text as a new conversion.
TEST(Codec, AssignsIntoStringsOfAnySize) {
  const char* const texts[] = {"M\xFCller", "\x80", "abcdefghijklmnopqrst\xE4", "\xE4\xF6\xFC\xC4\xD6\xDC\xDF\x80\x84\x93",
                               "abc", ""};
  for (const char* text : texts) {
    for (std::size_t before : {0u, 3u, 40u, 200u}) {
      std::string s(before, 'x');
      plat::AssignFromCp1252(s, text);
      EXPECT_EQ(s, plat::FromCp1252(text)) << text << " " << before;
    }
  }
}

TEST(Codec, FoldsCaseOfUmlautsAndAscii) {
  EXPECT_EQ(plat::ToLower("\xC3\x84pfel STRASSE"), "\xC3\xA4pfel strasse");
  EXPECT_EQ(plat::ToUpper("m\xC3\xBCller \xC3\x9F"), "M\xC3\x9CLLER \xC3\x9F");
  EXPECT_TRUE(plat::EqualsNoCase("M\xC3\xBCLLER", "m\xC3\x9Cller"));
  EXPECT_LT(plat::CompareNoCase("abc", "ABD"), 0);
  EXPECT_GT(plat::CompareNoCase("abcd", "ABC"), 0);
}

}  // namespace
