// Draw-text on a canvas: lines broken at line breaks (and at word gaps with
// word break), aligned in the rectangle, mnemonic "&" handled unless turned off,
// clipped to the rectangle; with kTextCalcRect only measured. On the screen the
// lines, their widths and their glyphs come from the text cache.
#include <QFontMetrics>

#include "canvas_state.h"
#include "qt_glue.h"
#include "text_cache.h"

namespace plat::ui {
namespace {

// The lines of one draw-text call with the font's line height and ascent; the
// cached entry when the canvas has the cache, else laid out for this call.
struct Prepared {
  TextCache* cache = nullptr;
  const TextCache::FontEntry* font = nullptr;
  TextCache::Laid* laid = nullptr;
  TextLayout own;
  int line_h = 0;
  int ascent = 0;

  const TextLayout& Layout() const { return laid ? laid->layout : own; }
};

void Prepare(Canvas::State& s, std::string_view text, unsigned flags, int width, Prepared& out) {
  out.cache = s.screen ? TextCache::OfUiThread() : nullptr;
  if (out.cache) {
    out.font = &out.cache->FontOf(s.font, s.caps.dpi_y);
    out.laid = &out.cache->Text(*out.font, text, flags, width, false);
    out.line_h = out.font->height;
    out.ascent = out.font->ascent;
    return;
  }
  const QFontMetrics fm(s.qfont, s.device);
  out.own = LayOutText(text, flags, width, fm);
  out.line_h = fm.height();
  out.ascent = fm.ascent();
}

}  // namespace

int Canvas::DrawText(std::string_view text, Rect& rect, unsigned flags) {
  State& s = *state_;
  Prepared prep;
  Prepare(s, text, flags, rect.Width(), prep);
  const TextLayout& layout = prep.Layout();
  const int line_h = prep.line_h;
  const int total_h = line_h * static_cast<int>(layout.lines.size());
  int y = rect.top;
  if (flags & kTextSingleLine) {
    if (flags & kTextVCenter) y = rect.top + (rect.Height() - line_h) / 2;
    else if (flags & kTextBottom) y = rect.bottom - line_h;
  }
  if (flags & kTextCalcRect) {
    rect.right = rect.left + layout.widest;
    rect.bottom = rect.top + total_h;
    return total_h;
  }
  const std::vector<ShapedLine>* shaped = prep.laid ? &prep.cache->Shaped(*prep.font, *prep.laid) : nullptr;
  QPainter& p = s.P();
  p.save();
  if (!(flags & kTextNoClip)) p.setClipRect(ToQRect(rect), s.clipped ? Qt::IntersectClip : Qt::ReplaceClip);
  p.setFont(s.qfont);
  p.setPen(ToQColor(s.text));
  const int first_y = y;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const TextLine& l = layout.lines[i];
    int x = rect.left;
    if (flags & kTextCenter) x = rect.left + (rect.Width() - l.width) / 2;
    else if (flags & kTextRight) x = rect.right - l.width;
    if (!s.transparent) p.fillRect(QRect(x, y, l.width, line_h), ToQColor(s.back));
    if (shaped && (*shaped)[i].exact) {
      for (const QGlyphRun& run : (*shaped)[i].runs) p.drawGlyphRun(QPointF(x, y + prep.ascent), run);
    } else {
      p.drawText(x, y + prep.ascent, l.text);
    }
    if (l.mnemonic_x >= 0) p.fillRect(QRect(x + l.mnemonic_x, y + prep.ascent + 1, l.mnemonic_w, 1), ToQColor(s.text));
    y += line_h;
  }
  p.restore();
  return first_y - rect.top + total_h;
}

}  // namespace plat::ui
