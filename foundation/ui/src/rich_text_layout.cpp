// Tokens, tags and the layout of the rich-text markup.
#include "ui/rich_text_layout.h"

#include <algorithm>
#include <array>

#include "platform/codec.h"

namespace ui {
namespace {

// Turns marked-up text into a list of drawing operations and clickable areas, and paints that list
// later. LayoutRichText cuts the text with NextToken and feeds the pieces to a Layouter, which
// moves a pen position over the area: words advance and wrap it, tags change font, colour, tabs or
// position. PaintRichText replays the operations in order without measuring, so painting needs the
// same fonts the layout measured. A tag's code is its index in this table, so entries must keep
// the order of the tag constants.
constexpr std::array<std::string_view, 19> kTagTable = {
    "<br>", "<strong>", "</strong>", "<red>", "</red>", "<hr>", "<yellowline>", "<tabx>", "<imgx>", "<bmpx>",
    "<h1>", "</h1>", "<rtabx>", "<smallhr>", "<newlinex>", "<hbmp>", "<button>", "</button>", "<lt>",
};

constexpr plat::ui::Color kRed = 0x0000E0;
constexpr plat::ui::Color kLinkBlue = 0xFF0000;
constexpr plat::ui::Color kYellowBand = 0xC0FFFF;
constexpr int kLinkSlots = 10;

bool StartsNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && plat::EqualsNoCase(s.substr(0, prefix.size()), prefix);
}

// A decimal number with an optional sign, read up to the first non-digit (0 when none).
int LeadingNumber(std::string_view s) {
  bool negative = false;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  long long v = 0;
  // The value is capped at each digit, so a long run of digits cannot overflow and the result fits
  // an int. "120>" gives 120, and "x>" gives 0.
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) v = std::min(v * 10 + (s[i] - '0'), 100000000LL);
  return static_cast<int>(negative ? -v : v);
}

bool IsDigitOrMinus(char c) { return (c >= '0' && c <= '9') || c == '-'; }

RichOp MakeOp(RichOp::Kind kind, const plat::ui::Rect& rect) {
  RichOp op;
  op.kind = kind;
  op.rect = rect;
  return op;
}

}  // namespace

TagInfo ClassifyTag(std::string_view token, const RichTextDialect& dialect) {
  for (std::size_t code = 0; code < kTagTable.size(); ++code) {
    // Without inline buttons both button tags stay unrecognised and draw nothing.
    if ((code == kTagButton || code == kTagButtonEnd) && !dialect.inline_buttons) continue;
    if (plat::EqualsNoCase(token, kTagTable[code])) return {static_cast<int>(code), 0};
  }
  // Exact names were tried first, so "<tabx>" has already returned with number 0. "<tab120>" gives
  // 120, while "<tab0>" is not taken as a tab.
  if (StartsNoCase(token, "<tab") && LeadingNumber(token.substr(4)) > 0) return {kTagTab, LeadingNumber(token.substr(4))};
  // The digit or minus sign keeps other tags that begin with these letters from being read as
  // image 0. A negative number is accepted here and ignored by the layout.
  if (token.size() > 4 && IsDigitOrMinus(token[4])) {
    if (StartsNoCase(token, "<img")) return {kTagImg, LeadingNumber(token.substr(4))};
    if (StartsNoCase(token, "<bmp")) return {kTagBmp, LeadingNumber(token.substr(4))};
  }
  if (StartsNoCase(token, "<rtab") && LeadingNumber(token.substr(5)) > 0) return {kTagRightTab, LeadingNumber(token.substr(5))};
  if (StartsNoCase(token, "<newline") && LeadingNumber(token.substr(8)) > 0)
    return {kTagNewline, LeadingNumber(token.substr(8))};
  return {};
}

// The text must not be empty, since its first character is read. Each call removes at least one
// character, which ends the caller's loop. Blanks stay with the word before them: "one  two<br>"
// gives "one  ", "two" and "<br>".
std::string NextToken(std::string_view& text) {
  std::string token;
  if (text.front() == '<') {
    const std::size_t close = text.find('>');
    if (close == std::string_view::npos) {
      // A tag that is not closed uses up the rest of the text. The message does not begin with
      // '<', so it is laid out as a word.
      text = {};
      return "[Syntax Error]";
    }
    token = std::string(text.substr(0, close + 1));
    text.remove_prefix(close + 1);
    return token;
  }
  const std::size_t blank = text.find(' ');
  const std::size_t lt = text.find('<');
  std::size_t end = text.size();
  if (blank != std::string_view::npos && (lt == std::string_view::npos || blank < lt)) {
    end = text.find_first_not_of(' ', blank);
    if (end == std::string_view::npos) end = text.size();
  } else if (lt != std::string_view::npos) {
    end = lt;
  }
  token = std::string(text.substr(0, end));
  text.remove_prefix(end);
  return token;
}

std::string EscapeRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // The layout turns this tag back into a visible '<'. A '>' needs no escape, because it has a
    // meaning only after an opening '<'.
    if (c == '<') out += "<lt>";
    else out += c;
    // "http" followed by "://" would start a link: a tag that draws nothing
    // splits the word, so outside text shows the address without a hot spot.
    if (i >= 3 && StartsNoCase(text.substr(i - 3), "http://")) out += "<nolink>";
  }
  return out;
}

// The font depends on nothing but its kind, so measuring and painting agree. Links take the normal
// weight, even within bold text.
plat::ui::Font RichTextFont(RichFont which) {
  plat::ui::Font f;
  f.face = "Ms Sans Serif";
  f.points = which == RichFont::kHeading ? 16 : 8;
  f.weight = which == RichFont::kBold ? 700 : 400;
  f.underline = which == RichFont::kLink;
  return f;
}

int HitTestHotSpots(const std::vector<HotSpot>& spots, plat::ui::Point p) {
  // Areas beyond the first ten are not tested. Where areas overlap the lower index wins: a link
  // inside a button was added before the button's closing tag and is found first.
  const int n = std::min(static_cast<int>(spots.size()), kLinkSlots);
  for (int i = 0; i < n; ++i) {
    if (spots[static_cast<std::size_t>(i)].kind == HotSpotKind::kNone) break;
    if (spots[static_cast<std::size_t>(i)].rect.Contains(p)) return i;
  }
  return -1;
}

namespace {

// The running state of one layout.
class Layouter {
 public:
  Layouter(const plat::ui::Rect& area, ITextMeasurer& m, const RichTextImages& images, const RichTextDialect& d)
      : m_(m), images_(images), dialect_(d) {
    left_ = area.left + 3;
    right_ = area.right - 3;
    top_ = area.top + 2;
    const int h = Height(RichFont::kNormal);
    // Normal line height is the text height plus a quarter: 13 gives 13 + 3 = 16.
    base_ = h + h / 4;
    x_ = left_;
    y_ = top_;
    lh_ = base_;
    out_.base_line = base_;
  }

  void Token(const std::string& token) {
    if (token.front() != '<') {
      Word(token, false);
      return;
    }
    const TagInfo tag = ClassifyTag(token, dialect_);
    Tag(tag.code, tag.number);
  }

  RichTextLayout Finish() {
    // The current line counts towards the bottom even if nothing stands on it. The result is moved
    // out, so this is the last call on a Layouter.
    out_.bottom = y_ + lh_;
    return std::move(out_);
  }

 private:
  int Height(RichFont f) { return m_.Measure(RichTextFont(f), "Abq").cy; }
  // Ends a line on request of the markup and drops both tabs. Word wrapping does not come through
  // here, because its next line must keep the tab as an indent.
  void NewLine(int advance) {
    x_ = left_;
    y_ += advance;
    lh_ = base_;
    tab_ = 0;
    rtab_ = 0;
  }
  int SpotCount() const { return static_cast<int>(out_.hot_spots.size()); }

  void Tag(int code, int n) {
    switch (code) {
      case kTagBr: NewLine(lh_); break;
      case kTagStrong: {
        font_ = RichFont::kBold;
        const int b = Height(RichFont::kBold);
        // The height only grows within a line, so an earlier taller word keeps its room. A bold
        // height of 16 asks for 20.
        lh_ = std::max(lh_, b + b / 4);
        break;
      }
      case kTagStrongEnd: case kTagH1End: font_ = RichFont::kNormal; break;
      case kTagRed: color_ = kRed; break;
      case kTagRedEnd: color_ = 0; break;
      case kTagHr: case kTagSmallHr: Rule(code == kTagHr); break;
      case kTagYellowLine: {
        // The band takes the line's height as known at this point, and lies beneath the words that
        // follow because it is painted before them.
        RichOp op = MakeOp(RichOp::Kind::kBand, plat::ui::Rect{left_, y_, right_, y_ + lh_}.Inflate(1, 1));
        op.color = kYellowBand;
        out_.ops.push_back(std::move(op));
        break;
      }
      case kTagTab:
        tab_ = n;
        // A tab does not move backwards: with left_ 3, "<tab100>" takes the pen from 40 to 103 but
        // leaves it at 150.
        x_ = std::max(x_, left_ + n);
        break;
      case kTagImg: Image(n); break;
      case kTagBmp:
        if (n >= 0 && images_.load_bitmap) Picture(images_.load_bitmap(n));
        break;
      case kTagH1: font_ = RichFont::kHeading; lh_ = std::max(lh_, Height(RichFont::kHeading)); break;
      case kTagRightTab: rtab_ = n; break;
      case kTagNewline: NewLine(n); break;
      case kTagInlineBitmap:
        if (images_.inline_bitmap) Picture(*images_.inline_bitmap);
        break;
      // The right edge starts at 0 and is pushed out by each word up to the closing tag, so the
      // button becomes as wide as its text.
      case kTagButton: button_ = {x_, y_, 0, 0}; break;
      case kTagButtonEnd:
        if (SpotCount() < dialect_.hot_spot_slots)
          out_.hot_spots.push_back({{button_.left, button_.top, button_.right, y_ + lh_}, {}, HotSpotKind::kButton});
        break;
      case kTagLiteralLt: Word("<", true); break;
      default: break;  // unknown tags draw nothing
    }
  }

  void Rule(bool full) {
    // A started line is finished first, so the rule does not run through its words.
    if (x_ > left_) {
      y_ += lh_;
      lh_ = base_;
      tab_ = 0;
      x_ = left_;
    }
    // With y_ 10 and base_ 16 a full rule lies at 18 and the text goes on at 26; a small one lies
    // at 12 and the text goes on at 15.
    const int at = full ? y_ + base_ / 2 : y_ + 2;
    out_.ops.push_back(MakeOp(RichOp::Kind::kLine, {x_, at, right_, at}));
    y_ += full ? base_ : 5;
  }

  void Image(int n) {
    if (n < 0) return;
    // List images are square, so the width also serves as the height in the operation below.
    if (x_ + images_.image_width > right_) {
      y_ += lh_;
      x_ = left_;
    }
    RichOp op = MakeOp(RichOp::Kind::kListImage, plat::ui::Rect::FromSize(x_, y_, images_.image_width, images_.image_width));
    op.index = n;
    out_.ops.push_back(std::move(op));
    x_ += images_.image_width + 4;
  }

  void Picture(const plat::ui::Image& picture) {
    if (picture.IsNull()) return;
    RichOp op = MakeOp(RichOp::Kind::kPicture, plat::ui::Rect::FromSize(x_, y_, picture.Width(), picture.Height()));
    // The pen and line height stay as they were, so the markup has to make room for the picture
    // itself, with a tab or a new line.
    op.picture = picture;
    out_.ops.push_back(std::move(op));
  }

  // The link kind of a word and the text it shows.
  HotSpotKind LinkOf(const std::string& word, std::string& shown) const {
    // Buttons count here too. Once ten areas exist, further addresses are laid out as ordinary
    // words.
    if (SpotCount() >= kLinkSlots) return HotSpotKind::kNone;
    // Trailing blanks do not count towards the address. For a word of blanks alone the search
    // fails, and adding 1 wraps to length 0.
    const std::string_view w(word.data(), word.find_last_not_of(' ') + 1);
    if (w.size() >= 7 && StartsNoCase(w, "http://")) return HotSpotKind::kWebLink;
    if (w.size() >= 8 && StartsNoCase(w, "mailto:")) {
      // The prefix is hidden but the blanks stay, so "mailto:info " shows "info " and keeps its
      // distance from the next word.
      shown = word.substr(7);
      return HotSpotKind::kMailLink;
    }
    return HotSpotKind::kNone;
  }

  void Word(const std::string& word, bool literal) {
    std::string shown = word;
    const HotSpotKind link = literal ? HotSpotKind::kNone : LinkOf(word, shown);
    const RichFont font = link == HotSpotKind::kNone ? font_ : RichFont::kLink;
    const plat::ui::Size size = m_.Measure(RichTextFont(font), shown);
    // A word wider than the area stays where it is at the start of a line, since moving it down
    // would gain no room.
    if (x_ > left_ && x_ + size.cx > right_) {
      y_ += lh_;
      lh_ = base_;
      // A wrapped line starts at the last tab, which gives text behind a tab a hanging indent.
      x_ = tab_ > 0 ? left_ + tab_ : left_;
    }
    lh_ = std::max(lh_, size.cy);
    RichOp op = MakeOp(RichOp::Kind::kWord, {});
    op.text = shown;
    op.font = font;
    op.color = link == HotSpotKind::kNone ? color_ : kLinkBlue;
    if (rtab_ > 0) {
      op.rect = {x_, y_, left_ + rtab_, y_ + lh_};
      op.right_aligned = true;
      // The pen moves to where the right-aligned word really begins, so the hot spot below fits
      // it. With left_ 3, rtab_ 200 and a width of 40 it begins at 163, and the pen ends at 203.
      x_ = left_ + rtab_ - size.cx;
      rtab_ = 0;
    } else {
      op.rect = {x_, y_, right_, y_ + lh_};
    }
    out_.ops.push_back(std::move(op));
    if (link != HotSpotKind::kNone) {
      // The link's target loses the trailing blanks, though the clickable area still includes
      // their width.
      const std::string target = shown.substr(0, shown.find_last_not_of(' ') + 1);
      out_.hot_spots.push_back({{x_, y_, x_ + size.cx, y_ + size.cy}, target, link});
    }
    x_ += size.cx;
    button_.right = std::max(button_.right, x_);
  }

  // These three are references to the caller's objects, which must outlive the Layouter.
  ITextMeasurer& m_;
  const RichTextImages& images_;
  const RichTextDialect& dialect_;
  RichTextLayout out_;
  int left_ = 0, right_ = 0, top_ = 0, base_ = 0;
  int x_ = 0, y_ = 0, lh_ = 0, tab_ = 0, rtab_ = 0;
  plat::ui::Rect button_{};
  RichFont font_ = RichFont::kNormal;
  plat::ui::Color color_ = 0;
};

}  // namespace

RichTextLayout LayoutRichText(std::string_view text, const plat::ui::Rect& area, ITextMeasurer& measurer,
                              const RichTextImages& images, const RichTextDialect& dialect) {
  Layouter layouter(area, measurer, images, dialect);
  while (!text.empty()) layouter.Token(NextToken(text));
  return layouter.Finish();
}

void PaintRichText(plat::ui::Canvas& canvas, const RichTextLayout& layout, const plat::ui::ImageList* images) {
  using namespace plat::ui;
  // Fonts, colours and pens change with each operation, so the canvas state is saved here and
  // restored after the last one.
  canvas.Save();
  canvas.SetTransparent(true);
  for (const RichOp& op : layout.ops) {
    switch (op.kind) {
      case RichOp::Kind::kWord: {
        canvas.SetFont(RichTextFont(op.font));
        canvas.SetTextColor(op.color);
        Rect r = op.rect;
        canvas.DrawText(op.text, r, (op.right_aligned ? kTextRight : kTextLeft) | kTextSingleLine | kTextNoPrefix);
        break;
      }
      case RichOp::Kind::kLine:
        canvas.SetPen({0x000000, 1, false});
        canvas.MoveTo(op.rect.left, op.rect.top);
        canvas.LineTo(op.rect.right, op.rect.top);
        break;
      case RichOp::Kind::kBand: canvas.FillRect(op.rect, op.color); break;
      case RichOp::Kind::kListImage:
        // Without an image list these operations are skipped, and the space the layout gave them
        // stays empty.
        if (images) canvas.DrawListImage(*images, op.index, op.rect.left, op.rect.top);
        break;
      case RichOp::Kind::kPicture: canvas.DrawImage(op.picture, op.rect.left, op.rect.top); break;
    }
  }
  canvas.Restore();
}

}  // namespace ui
