// The rich-text markup and its layout, without a window: tokens, tags, word
// placement with tabs, right tabs and continuation lines, links and inline
// buttons. The layout yields what to draw and where, and the hot spots.
//
// Text from outside (bank answers, customer data) is inserted through
// EscapeRichText, which writes every "<" as the tag "<lt>" (a literal "<").
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "ui/text_measurer.h"

namespace ui {

// Tag codes; kTagLiteralLt is the escape for a literal "<".
enum RichTag : int {
  kTagUnknown = -1, kTagBr = 0, kTagStrong, kTagStrongEnd, kTagRed, kTagRedEnd, kTagHr, kTagYellowLine,
  kTagTab, kTagImg, kTagBmp, kTagH1, kTagH1End, kTagRightTab, kTagSmallHr, kTagNewline, kTagInlineBitmap,
  kTagButton, kTagButtonEnd, kTagLiteralLt,
};

// The two builds of the control: the library's (all tags, 20 hot spots, mail
// links react) and the message-box library's (no inline buttons, 10 hot spots,
// mail links shown only, its own hand cursor 2001).
struct RichTextDialect {
  bool inline_buttons = true;
  int hot_spot_slots = 20;
  bool mail_clicks = true;
  int hand_cursor = 0;  // cursor resource over links; 0: the theme's g_idcHandCursor
};
inline constexpr RichTextDialect kLibraryDialect{true, 20, true, 0};
inline constexpr RichTextDialect kMessageBoxDialect{false, 10, false, 2001};

struct TagInfo {
  int code = kTagUnknown;
  int number = 0;
};
TagInfo ClassifyTag(std::string_view token, const RichTextDialect& dialect);

// Cuts the next token off the text: a tag up to its ">" ("[Syntax Error]" and
// the rest dropped when there is none), or a word with its following blanks.
std::string NextToken(std::string_view& text);

// The text with every "<" written as "<lt>", so it shows literally.
std::string EscapeRichText(std::string_view text);

enum class RichFont { kNormal, kBold, kLink, kHeading };
plat::ui::Font RichTextFont(RichFont which);

enum class HotSpotKind { kNone = 0, kWebLink = 1, kMailLink = 2, kButton = 3 };
struct HotSpot {
  plat::ui::Rect rect;  // content coordinates
  std::string text;
  HotSpotKind kind = HotSpotKind::kNone;
};
// The hot spot under the point (content coordinates) among the first 10, -1 when none.
int HitTestHotSpots(const std::vector<HotSpot>& spots, plat::ui::Point p);

// One drawing step of a layout.
struct RichOp {
  enum class Kind { kWord, kLine, kBand, kListImage, kPicture };
  Kind kind = Kind::kWord;
  plat::ui::Rect rect;      // word: its box; line: from (left, y) to (right, y); picture: where
  std::string text;
  RichFont font = RichFont::kNormal;
  plat::ui::Color color = 0;
  bool right_aligned = false;
  int index = 0;            // image list index
  plat::ui::Image picture;  // bitmap resources and the inline bitmap
};

// What the image tags can draw.
struct RichTextImages {
  int image_width = 16;
  // Bitmap resource N (an empty image when missing).
  std::function<plat::ui::Image(int)> load_bitmap;
  const plat::ui::Image* inline_bitmap = nullptr;
};

struct RichTextLayout {
  int bottom = 0;       // y + line height of the last line
  int base_line = 0;    // the base line height (the page step)
  std::vector<RichOp> ops;
  std::vector<HotSpot> hot_spots;
};

// Lays the text out in the area (the margins are taken off inside).
RichTextLayout LayoutRichText(std::string_view text, const plat::ui::Rect& area, ITextMeasurer& measurer,
                              const RichTextImages& images, const RichTextDialect& dialect);

// Draws a layout; images come from the list (may be null).
void PaintRichText(plat::ui::Canvas& canvas, const RichTextLayout& layout, const plat::ui::ImageList* images);

}  // namespace ui
