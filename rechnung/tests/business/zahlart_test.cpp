// Payment-type texts and pictures, and the character check of payment files.
#include <gtest/gtest.h>

#include "business_env.h"
#include "data/zahlart.h"

// Runs the two payment-type lookups and the character check over tables of cases; a type outside 0
// to 8 gives an empty text and picture 16 instead of an error.
TEST(Zahlart, TextsAndPictures) {
  struct {
    int type;
    const char* text;
    int image;
  } cases[] = {{0, "Bar", 16},         {1, "Überweisung", 21}, {2, "Lastschrift", 22}, {3, "EC-Karte", 24},
               {4, "Kreditkarte", 27}, {5, "Scheck", 23},      {6, "Gutschein", 23},   {7, "Nachnahme", 16},
               {8, "Gutschrift", 16},  {9, "", 16},            {-1, "", 16}};
  for (const auto& c : cases) {
    EXPECT_EQ(GetZahlartText(c.type), c.text) << c.type;
    EXPECT_EQ(GetZahlartImage(c.type), c.image) << c.type;
  }
}

TEST(Zahlart, IsValidDtausText) {
  // The accepted characters are no single range: the braces pass, but the bar, whose code lies
  // between them, does not. An empty text is valid, and one bad character spoils the whole text.
  struct {
    const char* text;
    bool valid;
  } cases[] = {{"", true},
               {"RN 42/26 KN 4711", true},
               {"ABC-123. XYZ", true},
               {"kleine schrift {}", true},
               {" !\"#$%&'()*+,-./:;<=>?@[\\]^_", true},
               {"a~b", false},
               {"a|b", false},
               {"a`b", false},
               {"M\u00fcller", false},
               {"\u00df", false},
               {"Tab\there", false},
               {"\x7f", false}};
  for (const auto& c : cases) EXPECT_EQ(IsValidDtausText(c.text), c.valid) << c.text;
}
