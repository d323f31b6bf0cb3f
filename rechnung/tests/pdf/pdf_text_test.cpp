// Measuring, wrapping and drawing text and shapes into the page content.
#include <gtest/gtest.h>

#include "output/pdf_document.h"

using plat::ui::Rect;

// Drives a CPdfDocument directly and compares what it has gathered in CurrentContent, the
// operators of the page still open, so no finished PDF is needed. Text goes in as UTF-8 and comes
// out as one 1252 byte per character. TextLine takes PDF positions counted from the lower page
// edge, while TextBlock, Line and DrawImage count from the top and are turned round with the page
// height, 842 by default. Content and lacking letters pile up in a document, so tests that compare
// them exactly start with a new one.
TEST(PdfText, TextWidthUsesFontMetricsOf1252Characters) {
  struct Case {
    int font;
    int size;
    const char* text;
    int width;
  } cases[] = {
      {0, 10, "0", 5},        // 556 x 10 / 1000
      {0, 12, "W", 11},       // 944 x 12 / 1000
      {1, 10, "'", 2},        // straight quote in bold: 238
      {0, 100, "'`", 52},     // straight quote 191 and grave 333 in Helvetica
      {0, 100, "{", 33},      // 334
      {0, 10, "\xc3\xa4", 5},  // one 1252 character, not two bytes
      {0, 100, "M\xc3\xbcller", 272},                  // 833 + 556 + 222 + 222 + 556 + 333
      {1, 100, "M\xc3\xbcller", 294},                  // 833 + 611 + 278 + 278 + 556 + 389
      {0, 100, "Gr\xc3\xb6\xc3\x9f" "e", 283},        // 778 + 333 + 556 + 611 + 556
      {0, 100, "\xe2\x82\xac 1.234,56", 472},          // euro 556, blank 278, digits 556, marks 278
      {0, 100, "\xe2\x80\x9e" "a\xe2\x80\x9c", 122},  // low and high double quotes 333 each
      {1, 10, "Summe", 36},   // 667 + 611 + 889 + 889 + 556
  };
  CPdfDocument pdf;
  for (const auto& c : cases) {
    pdf.SetFont(c.font, c.size);
    // The letter widths are added in thousandths and cut to whole points once, at the end. "Summe"
    // adds up to 3612, so 36.12 gives 36; cutting each letter first would give 6 + 6 + 8 + 8 + 5 =
    // 33.
    EXPECT_EQ(pdf.TextWidth(c.text), c.width) << c.text;
  }
}

// Blanks break a line only when wrapping is on, line ends in both modes. A word wider than the box
// is not split; standing first, it leaves an empty line before it, but after "aa" it just starts
// the next line. A line end at the very end of the text adds no line, while an empty line in the
// middle is kept.
TEST(PdfText, WrapTable) {
  struct Case {
    const char* text;
    int width;
    bool wrap;
    std::vector<std::string> lines;
  } cases[] = {
      {"", 100, true, {}},
      {"aa bb cc", 1000, true, {"aa bb cc"}},
      // "aa bb" is 25 points wide at 10, "aa bb cc" 37.
      {"aa bb cc", 30, true, {"aa bb", "cc"}},
      {"aa bb cc", 20, true, {"aa", "bb", "cc"}},
      {"aaaaaaaaaa b", 20, true, {"", "aaaaaaaaaa", "b"}},
      {"aa\nbb", 1000, true, {"aa", "bb"}},
      {"aa\r\nbb\r\n", 1000, true, {"aa", "bb"}},
      {"aa aaaaaaaa\nb", 30, true, {"aa", "aaaaaaaa", "b"}},
      {"aa bb cc", 10, false, {"aa bb cc"}},
      {"aa\n\nbb", 10, false, {"aa", "", "bb"}},
      {"Gr\xc3\xbc\xc3\x9f" "e \xe2\x82\xac", 1000, true, {"Gr\xc3\xbc\xc3\x9f" "e \xe2\x82\xac"}},
  };
  CPdfDocument pdf;
  for (const auto& c : cases) {
    // The old entry proves that WrapText clears its output, even for the empty text, which yields
    // no line at all.
    std::vector<std::string> lines{"stale"};
    EXPECT_EQ(pdf.WrapText(c.text, c.width, lines, c.wrap), static_cast<int>(c.lines.size())) << c.text;
    EXPECT_EQ(lines, c.lines) << c.text;
  }
}

TEST(PdfText, TextLineAlignment) {
  struct Case {
    int flags;
    Rect box;
    const char* expected;
  } cases[] = {
      {0, {100, 700, 200, 0}, "100 700 Td"},
      {2, {100, 700, 200, 0}, "195 700 Td"},   // "0" is 5 wide
      {1, {100, 700, 200, 0}, "147 700 Td"},   // 100 + 95 / 2
      {2, {100, 700, 102, 0}, "100 700 Td"},   // wider than its box: left edge
      {1, {100, 700, 102, 0}, "100 700 Td"},
  };
  for (const auto& c : cases) {
    // A new document for each row, because the whole content is compared and lines of earlier rows
    // would still be in it. Without a SetFont call it starts with font 0 at size 10.
    CPdfDocument pdf;
    EXPECT_EQ(pdf.TextLine("0", c.box, c.flags), 10);
    EXPECT_EQ(pdf.CurrentContent(), std::string("BT\r\n/F0 10 Tf\r\n") + c.expected + "\r\n(0) Tj\r\nET\r\n")
        << c.flags;
  }
}

// Parentheses enclose a PDF string and the backslash escapes, so all three get a backslash in
// front. The three bytes of the euro sign become the single byte 0x80. The text is far wider than
// its box of 20 points and is still written whole from the left edge.
TEST(PdfText, TextLineEscapesAndWrites1252) {
  CPdfDocument pdf;
  pdf.SetFont(1, 9);
  pdf.TextLine("Preis (netto) \\ \xe2\x82\xac", {10, 20, 30, 0}, 0);
  EXPECT_EQ(pdf.CurrentContent(), "BT\r\n/F1 9 Tf\r\n10 20 Td\r\n(Preis \\(netto\\) \\\\ \x80) Tj\r\nET\r\n");
}

// A "?" of the text itself is no lacking letter; only letters 1252 has no
// code for are named, each once; measuring names none.
TEST(PdfText, LackingLettersTable) {
  struct Case {
    std::vector<const char*> texts;
    const char* lacking;
  } cases[] = {
      {{"Wie viel?"}, ""},
      {{"Wie gro\xc3\x9f?", "\xe2\x82\xac 5?"}, ""},
      {{"Kova\xc4\x8d?", "Was? \xc4\x8d\xc5\x81 \xc4\x8d"}, "\xc4\x8d\xc5\x81"},
      {{"ab\xff?"}, ""},  // a stray byte is no letter
  };
  for (const auto& c : cases) {
    CPdfDocument pdf;
    // The texts of a row share one document, so a letter lacking in both is still named once, in
    // the order of first appearance.
    for (const char* text : c.texts) {
      // Set anew for each text, since TextBlock can write to the box it is given.
      Rect box{0, 0, 500, 20};
      pdf.TextBlock(text, box, CPdfDocument::kSingleLine);
    }
    EXPECT_EQ(pdf.LackingLetters(), c.lacking) << c.texts[0];
  }
  CPdfDocument pdf;
  Rect box{0, 0, 500, 20};
  pdf.TextBlock("\xc4\x8d", box, CPdfDocument::kSingleLine | CPdfDocument::kCalcRect);
  EXPECT_EQ(pdf.LackingLetters(), "");
}

// A text longer than the writer's operator buffer comes out whole.
TEST(PdfText, LongTextLine) {
  CPdfDocument pdf;
  const std::string text = std::string(150, 'a') + "(\xc3\xa4)" + std::string(150, 'b');
  // The negative position goes into the Td operator as it is, without being moved onto the page.
  pdf.TextLine(text, {-5, -20, 30, 0}, 0);
  EXPECT_EQ(pdf.CurrentContent(), "BT\r\n/F0 10 Tf\r\n-5 -20 Td\r\n(" + std::string(150, 'a') + "\\(\xe4\\)" +
                                      std::string(150, 'b') + ") Tj\r\nET\r\n");
}

TEST(PdfText, TextBlockSingleLine) {
  CPdfDocument pdf;
  Rect box{50, 100, 300, 120};
  EXPECT_EQ(pdf.TextBlock("0", box, CPdfDocument::kSingleLine | CPdfDocument::kCalcRect), 10);
  // The measured box comes back counted from the lower page edge: 842 - 120 = 722 and 842 - 100 =
  // 742. Its right side shrinks to 50 + 5 = 55, but its height stays 20 although the call returns
  // 10.
  EXPECT_EQ(box, (Rect{50, 722, 55, 742}));
  EXPECT_TRUE(pdf.CurrentContent().empty());

  // The measuring call has overwritten the box with page coordinates, so it must be filled again
  // before drawing.
  box = {50, 100, 300, 120};
  EXPECT_EQ(pdf.TextBlock("0", box, CPdfDocument::kSingleLine | CPdfDocument::kRight | 0x4 | 0x800), 10);
  EXPECT_NE(pdf.CurrentContent().find("295 732 Td"), std::string::npos);  // baseline 842 - 100 - 10
}

TEST(PdfText, TextBlockWrapped) {
  CPdfDocument pdf;
  pdf.SetFont(0, 10);
  Rect box{50, 100, 80, 200};
  // Line step 12; the widest line "aa bb" is 25 points.
  EXPECT_EQ(pdf.TextBlock("aa bb cc", box, CPdfDocument::kWordBreak | CPdfDocument::kCalcRect), 24);
  // Two lines need 24 points, yet the lower edge stays at 842 - 200 = 642; only the right side
  // follows the text, to 50 + 25 = 75.
  EXPECT_EQ(box, (Rect{50, 642, 75, 742}));
  EXPECT_TRUE(pdf.CurrentContent().empty());

  box = {50, 100, 80, 200};
  EXPECT_EQ(pdf.TextBlock("aa bb cc", box, CPdfDocument::kWordBreak), 24);
  const std::string& c = pdf.CurrentContent();
  // The first baseline lies one font size below the top, 842 - 100 - 10 = 732, and the next one
  // line step lower, at 720.
  EXPECT_NE(c.find("50 732 Td\r\n(aa bb) Tj"), std::string::npos);
  EXPECT_NE(c.find("50 720 Td\r\n(cc) Tj"), std::string::npos);
}

TEST(PdfText, OperatorsOfColoursLinesAndPictures) {
  CPdfDocument pdf;
  pdf.SetFillColor(plat::ui::Rgb(255, 255, 255));
  pdf.SetStrokeColor(plat::ui::Rgb(128, 0, 255));
  pdf.Line(10, 20, 30, 900, 5);
  pdf.DrawImage(10, 800, 144, 72, 2);
  EXPECT_EQ(pdf.FillColor(), 0xFFFFFFu);
  // Heights that would fall below the page are held at 0: the line's end would be 842 - 900 = -58
  // and the picture's lower edge 842 - 800 - 72 = -30. A colour part is written as its share of
  // 255, so 128 gives 0.50.
  EXPECT_EQ(pdf.CurrentContent(),
            "1.00 1.00 1.00 rg\r\n0.50 0.00 1.00 RG\r\n"
            "10 822 m\r\n30 0 l\r\nS\r\n"
            "q\r\n144 0 0 72 10 0 cm\r\n/Im2 Do\r\nQ\r\n");
}

TEST(PdfText, EndPageAndReset) {
  CPdfDocument pdf;
  pdf.EndPage();
  EXPECT_EQ(pdf.PageCount(), 0);
  pdf.Line(0, 0, 1, 1, 1);
  pdf.EndPage();
  // The page was closed by the call before, so this one finds no content and adds no second page.
  pdf.EndPage();
  EXPECT_EQ(pdf.PageCount(), 1);
  EXPECT_TRUE(pdf.CurrentContent().empty());

  // Font, size, colour and an open page are all moved off their starting values, so that the
  // checks below show Reset putting them back.
  pdf.SetFont(1, 14);
  pdf.SetFillColor(0xFF);
  pdf.Line(0, 0, 1, 1, 1);
  pdf.Reset(300, 400);
  EXPECT_EQ(pdf.PageCount(), 0);
  EXPECT_TRUE(pdf.CurrentContent().empty());
  EXPECT_EQ(pdf.Font(), 0);
  EXPECT_EQ(pdf.FontSize(), 10);
  EXPECT_EQ(pdf.FillColor(), 0u);
  EXPECT_EQ(pdf.PageHeight(), 400);
}

TEST(PdfText, MmToPoints) {
  // Points are cut, not rounded: 297 mm x 72 / 25.4 = 841.89 gives 841, one less than the default
  // page height.
  EXPECT_EQ(CPdfDocument::MmToPoints({10, 100, 0, 297}), (Rect{28, 283, 0, 841}));
}

TEST(PdfText, UnknownFontIsWrittenAsHelvetica) {
  CPdfDocument pdf;
  pdf.SetFont(7, 9);
  // The number is replaced already in SetFont, so Font() reports 0; the size 9 is kept.
  EXPECT_EQ(pdf.Font(), 0);
  pdf.TextLine("W", {0, 0, 100, 0}, 0);
  EXPECT_NE(pdf.CurrentContent().find("/F0 9 Tf"), std::string::npos);
}

// A cell shows the longest start of its text that fits; only the letters 1252
// lacks in that start are named. A word-wrapped cell names those of its text.
TEST(PdfText, CellsNameTheLackingLettersTheyShow) {
  struct Case {
    const char* text;
    bool wrapped;
    const char* shown;
    const char* lacking;
  } cases[] = {
      {"Kova\xc4\x8d aus \xc5\x81\xc3\xb3""d\xc5\xba", false, "(Kova? aus ) Tj", "\xc4\x8d"},  // 50 points of 72
      {"Gr\xc3\xb6\xc3\x9f" "e \xe2\x82\xac", false, "(Gr\xf6\xdf" "e \x80) Tj", ""},
      {"Kova\xc4\x8d aus \xc5\x81\xc3\xb3""d\xc5\xba", true, "(?\xf3""d?) Tj", "\xc4\x8d\xc5\x81\xc5\xba"},
  };
  for (const auto& c : cases) {
    CPdfDocument pdf;
    // The box is 50 points wide. "Kova? aus " adds up to 5003 thousandths, cut to 50, and a width
    // equal to the box still fits; the next letter would not. So the first row does not name the
    // letters behind the cut, while the wrapped row goes on to a further line and names all three.
    const Rect box{100, 100, 150, 112};
    if (c.wrapped) {
      pdf.WrappedCells(c.text, box, 0);
    } else {
      pdf.TextCell(c.text, box, 0);
    }
    EXPECT_NE(pdf.CurrentContent().find(c.shown), std::string::npos) << c.text << ": " << pdf.CurrentContent();
    EXPECT_EQ(pdf.LackingLetters(), c.lacking) << c.text;
  }
}
