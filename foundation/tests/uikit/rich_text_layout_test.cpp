// The rich-text layout with a fixed-width measurer (6 pixels a character and
// 16 pixels a line at 8 points): tags, tabs, right tabs, numbered line breaks,
// images, links and their limits, unclosed tags and literal "<".
#include <gtest/gtest.h>

#include "ui/rich_text_layout.h"
#include "uikit_test_env.h"

namespace {

using ui::RichOp;

// Area 300 x 200: the text runs from x 3 to 297, the first line at y 2; lines are 20 high.
ui::RichTextLayout Lay(std::string_view text, const ui::RichTextDialect& d = ui::kLibraryDialect) {
  uikit_test::FixedMeasurer m;
  // No loader and no inline bitmap are set here, so tests of bitmaps call LayoutRichText
  // themselves.
  ui::RichTextImages images;
  return ui::LayoutRichText(text, {0, 0, 300, 200}, m, images, d);
}

// The words in layout order. The pointers lead into l.ops, so the layout must outlive them, and
// after a new layout is assigned to it Words has to be called again.
std::vector<const RichOp*> Words(const ui::RichTextLayout& l) {
  std::vector<const RichOp*> out;
  for (const RichOp& op : l.ops)
    if (op.kind == RichOp::Kind::kWord) out.push_back(&op);
  return out;
}

// A number 0 is judged by the tag: <tab0> and <newline0> are unknown, while <img0> is valid as
// index 0. A tail that is no number, as in <tabx>, still gives the tag, with number 0.
TEST(RichTextTags, AreClassifiedByTableThenByNumber) {
  struct Case {
    const char* token;
    int code;
    int number;
  } cases[] = {
      {"<BR>", ui::kTagBr, 0},          {"<Strong>", ui::kTagStrong, 0}, {"</red>", ui::kTagRedEnd, 0},
      {"<tab40>", ui::kTagTab, 40},     {"<tab0>", ui::kTagUnknown, 0},  {"<tabx>", ui::kTagTab, 0},
      {"<img0>", ui::kTagImg, 0},       {"<imgx>", ui::kTagImg, 0},      {"<img-2>", ui::kTagImg, -2},
      {"<bmp130>", ui::kTagBmp, 130},   {"<rtab200>", ui::kTagRightTab, 200},
      {"<newline5>", ui::kTagNewline, 5}, {"<newline0>", ui::kTagUnknown, 0},
      {"<button>", ui::kTagButton, 0},  {"<lt>", ui::kTagLiteralLt, 0},  {"<blink>", ui::kTagUnknown, 0},
  };
  for (const Case& c : cases) {
    const ui::TagInfo t = ui::ClassifyTag(c.token, ui::kLibraryDialect);
    EXPECT_EQ(t.code, c.code) << c.token;
    EXPECT_EQ(t.number, c.number) << c.token;
  }
  EXPECT_EQ(ui::ClassifyTag("<button>", ui::kMessageBoxDialect).code, ui::kTagUnknown);
}

TEST(RichTextTokens, WordsKeepTheirBlanksAndStopBeforeATag) {
  // NextToken takes the view by reference and cuts each token off its front, so the loop ends when
  // the view is empty. The unclosed "<x" yields the error text and is used up with it.
  std::string_view text = "Guten  Tag<br>Welt <x";
  std::vector<std::string> tokens;
  while (!text.empty()) tokens.push_back(ui::NextToken(text));
  EXPECT_EQ(tokens, (std::vector<std::string>{"Guten  ", "Tag", "<br>", "Welt ", "[Syntax Error]"}));
}

TEST(RichTextLayout, TabsPlaceWordsAndIndentContinuationLines) {
  // Tabs count from the text's left edge: 3 + 40 = 43 and 3 + 100 = 103. "Eins" ends at 43 + 4 * 6
  // = 67, so the second tab is still ahead.
  auto l = Lay("<tab40>Eins<tab100>Zwei");
  auto w = Words(l);
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[0]->rect.left, 43);
  EXPECT_EQ(w[1]->rect.left, 103);

  std::string para = "<tab40>";
  // Twenty words of 5 * 6 = 30 pixels need 600, but 43 to 297 leaves 254. Eight words fit on a
  // line, so the paragraph takes three lines.
  for (int i = 0; i < 20; ++i) para += "wort ";
  para += "<br>Ende";
  l = Lay(para);
  w = Words(l);
  ASSERT_EQ(w.size(), 21u);
  int lines = 0;
  // "Ende" is left out because the <br> has ended the indent for it. A word opens a line when its
  // top differs from that of the word before.
  for (std::size_t i = 0; i + 1 < w.size(); ++i) {
    if (i == 0 || w[i]->rect.top != w[i - 1]->rect.top) {
      EXPECT_EQ(w[i]->rect.left, 43) << i;
      ++lines;
    }
  }
  EXPECT_GE(lines, 2);
  EXPECT_EQ(w.back()->rect.left, 3);
}

TEST(RichTextLayout, RightTabEndsTheNextWordThere) {
  auto l = Lay("Summe<rtab200>12,50 EUR");
  auto w = Words(l);
  ASSERT_EQ(w.size(), 3u);
  EXPECT_TRUE(w[1]->right_aligned);
  // This tab names the right edge, 3 + 200 = 203. It holds for one word, so "EUR" starts at that
  // edge and runs on normally.
  EXPECT_EQ(w[1]->rect.right, 203);
  EXPECT_FALSE(w[2]->right_aligned);
  EXPECT_EQ(w[2]->rect.left, 203);
}

TEST(RichTextLayout, NumberedLineBreaksAndZeroNumbers) {
  // <newline5> moves down by its number, 2 + 5 = 7, and <br> by a whole line, 2 + 20 = 22.
  // <newline0> is unknown, so B stays beside A at 3 + 6 = 9. After the heading the step is 32, and
  // <hr> takes 40.
  struct Case {
    const char* text;
    int left, top;  // of the last word
  } cases[] = {
      {"A<newline5>B", 3, 7}, {"A<newline0>B", 9, 2}, {"<tab0>A", 3, 2},
      {"A<br>B", 3, 22},      {"<h1>T</h1><br>n", 3, 34}, {"ab<hr>c", 3, 42},
  };
  for (const Case& c : cases) {
    const auto l = Lay(c.text);
    auto w = Words(l);
    ASSERT_FALSE(w.empty()) << c.text;
    EXPECT_EQ(w.back()->rect.left, c.left) << c.text;
    EXPECT_EQ(w.back()->rect.top, c.top) << c.text;
  }
}

TEST(RichTextLayout, ImagesFromTheListAdvanceByTheirWidth) {
  // Each image moves the text on by 20 pixels. <imgx> reads as index 0, and <img-1> gives neither
  // image nor advance, so index 3 lands at 43.
  auto l = Lay("<img0><imgx><img-1><img3>");
  std::vector<std::pair<int, int>> images;
  for (const RichOp& op : l.ops)
    if (op.kind == RichOp::Kind::kListImage) images.push_back({op.index, op.rect.left});
  EXPECT_EQ(images, (std::vector<std::pair<int, int>>{{0, 3}, {0, 23}, {3, 43}}));
}

TEST(RichTextLayout, BitmapsAndTheInlineBitmapKeepTheirPlaceAndSize) {
  uikit_test::FixedMeasurer m;
  const plat::ui::Image inline_bitmap(30, 12, 0x00FF00);
  ui::RichTextImages images;
  images.load_bitmap = [](int id) { return id == 5 ? plat::ui::Image(10, 8, 0xFF0000) : plat::ui::Image(); };
  images.inline_bitmap = &inline_bitmap;
  // Pictures take no room in the line: x starts at 3 like the first bitmap, and y at 9 like the
  // inline one. <bmp6> gets an empty image from the loader and leaves no operation.
  const auto l = ui::LayoutRichText("<bmp5><bmp6>x<hbmp>y", {0, 0, 300, 200}, m, images, ui::kLibraryDialect);
  std::vector<plat::ui::Rect> pictures;
  for (const RichOp& op : l.ops)
    if (op.kind == RichOp::Kind::kPicture) pictures.push_back(op.rect);
  EXPECT_EQ(pictures, (std::vector<plat::ui::Rect>{{3, 2, 13, 10}, {9, 2, 39, 14}}));
  const auto w = Words(l);
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[0]->rect.left, 3);
  EXPECT_EQ(w[1]->rect.left, 9);
  const auto none = ui::LayoutRichText("<hbmp>", {0, 0, 300, 200}, m, ui::RichTextImages{}, ui::kLibraryDialect);
  EXPECT_TRUE(none.ops.empty());
}

TEST(RichTextLayout, MailLinksShowTheAddress) {
  auto l = Lay("mailto:info@beispiel.de mailto:");
  auto w = Words(l);
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[0]->text, "info@beispiel.de ");
  EXPECT_EQ(w[0]->font, ui::RichFont::kLink);
  EXPECT_EQ(w[0]->color, 0xFF0000u);
  EXPECT_EQ(w[1]->text, "mailto:");
  EXPECT_EQ(w[1]->font, ui::RichFont::kNormal);
  ASSERT_EQ(l.hot_spots.size(), 1u);
  EXPECT_EQ(l.hot_spots[0].kind, ui::HotSpotKind::kMailLink);
  EXPECT_EQ(l.hot_spots[0].text, "info@beispiel.de");
}

TEST(RichTextLayout, TheEleventhLinkIsPlainAndLateButtonsDoNotReact) {
  std::string text;
  // Ten links are the limit, so the one ending in 10 is the eleventh and stays plain. The button
  // then becomes hot spot 10: it is still recorded, but a hit inside it returns -1.
  for (int i = 0; i < 11; ++i) text += "http://a.de/" + std::to_string(i) + " ";
  text += "<button>OK</button>";
  auto l = Lay(text);
  auto w = Words(l);
  ASSERT_EQ(w.size(), 12u);
  EXPECT_EQ(w[9]->font, ui::RichFont::kLink);
  EXPECT_EQ(w[10]->font, ui::RichFont::kNormal);
  ASSERT_EQ(l.hot_spots.size(), 11u);
  EXPECT_EQ(l.hot_spots[10].kind, ui::HotSpotKind::kButton);
  const plat::ui::Rect b = l.hot_spots[10].rect;
  EXPECT_EQ(ui::HitTestHotSpots(l.hot_spots, {b.left + 1, b.top + 1}), -1);

  auto alone = Lay("Weiter: <button>OK</button>");
  ASSERT_EQ(alone.hot_spots.size(), 1u);
  const plat::ui::Rect r = alone.hot_spots[0].rect;
  // The eight characters of "Weiter: " put the button at 3 + 48 = 51, and "OK" ends at 63.
  EXPECT_EQ(r, (plat::ui::Rect{3 + 8 * 6, 2, 3 + 10 * 6, 22}));
  EXPECT_EQ(ui::HitTestHotSpots(alone.hot_spots, {r.left + 1, r.top + 1}), 0);
  EXPECT_TRUE(Lay("<button>OK</button>", ui::kMessageBoxDialect).hot_spots.empty());
}

TEST(RichTextLayout, AnUnclosedTagEndsTheTextWithSyntaxError) {
  const auto l = Lay("Hallo Welt <strong");
  auto w = Words(l);
  ASSERT_EQ(w.size(), 3u);
  EXPECT_EQ(w[1]->text, "Welt ");
  EXPECT_EQ(w[2]->text, "[Syntax Error]");
}

TEST(RichTextLayout, EscapedOutsideTextShowsLiterally) {
  EXPECT_EQ(ui::EscapeRichText("Saldo <0 <br>"), "Saldo <lt>0 <lt>br>");
  const auto l = Lay(ui::EscapeRichText("a<br>b"));
  auto w = Words(l);
  // A literal "<" can split the text into several words, so the pieces are joined before they are
  // compared.
  std::string shown;
  for (const RichOp* op : w) shown += op->text;
  EXPECT_EQ(shown, "a<br>b");
  EXPECT_EQ(w.back()->rect.top, 2);
}

TEST(RichTextLayout, EscapedOutsideTextMakesNoLinks) {
  EXPECT_TRUE(Lay("Siehe http://bank.test").hot_spots.size() == 1u);
  const auto l = Lay(ui::EscapeRichText("Siehe HTTP://bank.test/<x>"));
  EXPECT_TRUE(l.hot_spots.empty());
  std::string shown;
  for (const RichOp* op : Words(l)) shown += op->text;
  EXPECT_EQ(shown, "Siehe HTTP://bank.test/<x>");
}

}  // namespace
