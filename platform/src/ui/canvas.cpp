// The canvas: fonts, colours, pens and brushes, lines, rectangles, images and
// clipping on whatever device its state paints on.
#include <QWidget>

#include "canvas_state.h"
#include "image_data.h"
#include "qt_glue.h"
#include "text_cache.h"

namespace plat::ui {

int PointsToPixels(int points, int dpi) { return (points * dpi + 36) / 72; }

QPainter& Canvas::State::P() {
  if (!painter) {
    own = std::make_unique<QPainter>(device);
    painter = own.get();
  }
  return *painter;
}

void Canvas::State::End() {
  if (own) own->end();
  own.reset();
  painter = nullptr;
}

namespace {

std::unique_ptr<Canvas::State> BaseState(int dpi) {
  auto s = std::make_unique<Canvas::State>();
  s->caps.dpi_x = s->caps.dpi_y = dpi;
  s->qfont = ToQFont(s->font, dpi);
  return s;
}

void SetArea(Canvas::State& s, const QRect& full) {
  s.full = full;
  s.caps.width = s.caps.physical_width = full.width();
  s.caps.height = s.caps.physical_height = full.height();
}

// Applies the clip region (or none) to the painter.
void ApplyClip(Canvas::State& s) {
  if (!s.Begun()) return;
  if (s.clipped) s.painter->setClipRegion(s.clip);
  else s.painter->setClipping(false);
}

}  // namespace

std::unique_ptr<Canvas::State> WidgetCanvasState(QWidget* widget) {
  auto s = BaseState(96);
  s->device = widget;
  SetArea(*s, widget->rect());
  return s;
}

std::unique_ptr<Canvas::State> PainterCanvasState(QPainter* painter, const QRect& full, int dpi) {
  auto s = BaseState(dpi);
  s->device = painter->device();
  s->painter = painter;
  SetArea(*s, full);
  return s;
}

std::unique_ptr<Canvas::State> PrinterCanvasState(QPainter* painter, const DeviceCaps& caps) {
  auto s = BaseState(caps.dpi_y);
  s->device = painter->device();
  s->painter = painter;
  s->full = QRect(0, 0, caps.width, caps.height);
  s->caps = caps;
  s->screen = false;
  s->qfont = ToQFont(s->font, caps.dpi_y);
  return s;
}

Canvas::Canvas(std::unique_ptr<State> state) : state_(std::move(state)) {}
Canvas::~Canvas() {
  if (state_->own) state_->End();
}

DeviceCaps Canvas::Caps() const { return state_->caps; }

void Canvas::SetFont(const Font& font) {
  State& s = *state_;
  s.font = font;
  TextCache* cache = s.screen ? TextCache::OfUiThread() : nullptr;
  s.qfont = cache ? cache->FontOf(font, s.caps.dpi_y).qfont : ToQFont(font, s.caps.dpi_y);
}
const Font& Canvas::CurrentFont() const { return state_->font; }

TextMetrics Canvas::Metrics() const {
  QFontMetrics fm(state_->qfont, state_->device);
  return {fm.height(), fm.ascent(), fm.descent(), fm.averageCharWidth(), fm.leading()};
}

Size ScreenTextExtent(const Font& font, std::string_view text) {
  if (TextCache* cache = TextCache::OfUiThread()) {
    const TextCache::FontEntry& f = cache->FontOf(font, 96);
    return {cache->Text(f, text, 0, 0, true).layout.widest, f.height};
  }
  const QFontMetrics fm(ToQFont(font, 96));
  return {fm.horizontalAdvance(ToQ(text)), fm.height()};
}

Size Canvas::TextExtent(std::string_view text) const {
  const State& s = *state_;
  if (TextCache* cache = s.screen ? TextCache::OfUiThread() : nullptr) {
    const TextCache::FontEntry& f = cache->FontOf(s.font, s.caps.dpi_y);
    return {cache->Text(f, text, 0, 0, true).layout.widest, f.height};
  }
  QFontMetrics fm(s.qfont, s.device);
  return {fm.horizontalAdvance(ToQ(text)), fm.height()};
}

void Canvas::SetTextColor(Color c) { state_->text = c; }
Color Canvas::TextColor() const { return state_->text; }
void Canvas::SetBackColor(Color c) { state_->back = c; }
void Canvas::SetTransparent(bool transparent) { state_->transparent = transparent; }

void Canvas::TextOut(int x, int y, std::string_view text) {
  QPainter& p = state_->P();
  QFontMetrics fm(state_->qfont, state_->device);
  const QString s = ToQ(text);
  if (!state_->transparent) p.fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), ToQColor(state_->back));
  p.setFont(state_->qfont);
  p.setPen(ToQColor(state_->text));
  p.drawText(x, y + fm.ascent(), s);
}

void Canvas::SetPen(const Pen& pen) { state_->pen = pen; }
void Canvas::SetBrush(const Brush& brush) { state_->brush = brush; }
void Canvas::MoveTo(int x, int y) { state_->pos = QPoint(x, y); }

void Canvas::LineTo(int x, int y) {
  const QPoint from = state_->pos;
  state_->pos = QPoint(x, y);
  const Pen& pen = state_->pen;
  if (pen.null) return;
  QPainter& p = state_->P();
  const QColor c = ToQColor(pen.color);
  const int w = std::max(pen.width, 1);
  const int lo = (w - 1) / 2;
  if (from.y() == y) {  // from the start up to the end point, not the end point itself
    const int left = x < from.x() ? x + 1 : from.x();
    p.fillRect(QRect(left, y - lo, std::abs(x - from.x()), w), c);
  } else if (from.x() == x) {
    const int len = std::abs(y - from.y());
    p.fillRect(QRect(x - lo, y < from.y() ? y + 1 : from.y(), w, len), c);
  } else {
    QPen qp(c, w == 1 ? 0 : w, Qt::SolidLine, Qt::FlatCap);
    p.setPen(qp);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawLine(from, QPoint(x, y));
  }
}

void Canvas::Rectangle(const Rect& r) {
  QPainter& p = state_->P();
  const Pen& pen = state_->pen;
  const int w = pen.null ? 0 : std::max(pen.width, 1);
  if (!state_->brush.null) p.fillRect(ToQRect(r.Inflate(-w, -w)), ToQColor(state_->brush.color));
  if (w == 0) return;
  const QColor c = ToQColor(pen.color);
  p.fillRect(QRect(r.left, r.top, r.Width(), w), c);
  p.fillRect(QRect(r.left, r.bottom - w, r.Width(), w), c);
  p.fillRect(QRect(r.left, r.top, w, r.Height()), c);
  p.fillRect(QRect(r.right - w, r.top, w, r.Height()), c);
}

void Canvas::FillRect(const Rect& r, Color c) { state_->P().fillRect(ToQRect(r), ToQColor(c)); }

void Canvas::FrameRect(const Rect& r, Color c) {
  Canvas::Save();
  SetPen({c, 1, false});
  SetBrush({0, true});
  Rectangle(r);
  Canvas::Restore();
}

void Canvas::DrawFocusRect(const Rect& r) {
  QPainter& p = state_->P();
  QPen pen(QColor(0, 0, 0), 0, Qt::DotLine);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRect(r.left, r.top, r.Width() - 1, r.Height() - 1));
}

void Canvas::DrawImage(const Image& image, int x, int y) {
  if (!image.IsNull()) state_->P().drawImage(x, y, ImageOf(image));
}

void Canvas::Blit(const Image& image, const Rect& src, int x, int y) {
  if (!image.IsNull()) state_->P().drawImage(QPoint(x, y), ImageOf(image), ToQRect(src));
}

void Canvas::StretchImage(const Image& image, const Rect& dst) {
  if (image.IsNull() || dst.IsEmpty()) return;
  QPainter& p = state_->P();
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // Scaled while drawn (nearest pixel, as a fast scaled copy would give),
  // without a stretched copy of the picture.
  p.drawImage(ToQRect(dst), ImageOf(image));
}

void Canvas::DrawListImage(const ImageList& list, int index, int x, int y, bool blend) {
  if (index < 0 || index >= list.Count()) return;
  const QImage& src = ImageOf(list.At(index));
  if (!blend) {
    state_->P().drawImage(x, y, src);
    return;
  }
  QImage mixed = src.copy();
  const QColor hl = ToQColor(SystemColor(SysColor::kHighlight));
  for (int yy = 0; yy < mixed.height(); ++yy) {
    auto* line = reinterpret_cast<QRgb*>(mixed.scanLine(yy));
    for (int xx = 0; xx < mixed.width(); ++xx) {
      if (qAlpha(line[xx]) == 0) continue;
      line[xx] = qRgb((qRed(line[xx]) + hl.red()) / 2, (qGreen(line[xx]) + hl.green()) / 2, (qBlue(line[xx]) + hl.blue()) / 2);
    }
  }
  state_->P().drawImage(x, y, mixed);
}

void Canvas::ExcludeClip(const Rect& r) {
  if (!state_->clipped) state_->clip = QRegion(state_->full);
  state_->clip = state_->clip.subtracted(QRegion(ToQRect(r)));
  state_->clipped = true;
  state_->P();
  ApplyClip(*state_);
}

void Canvas::IntersectClip(const Rect& r) {
  if (!state_->clipped) state_->clip = QRegion(state_->full);
  state_->clip = state_->clip.intersected(QRegion(ToQRect(r)));
  state_->clipped = true;
  state_->P();
  ApplyClip(*state_);
}

void Canvas::Save() {
  State& s = *state_;
  s.saved.push_back({s.font, s.qfont, s.pen, s.brush, s.text, s.back, s.transparent, s.pos, s.clip, s.clipped});
}

void Canvas::Restore() {
  State& s = *state_;
  if (s.saved.empty()) return;
  const State::Saved& v = s.saved.back();
  s.font = v.font; s.qfont = v.qfont; s.pen = v.pen; s.brush = v.brush; s.text = v.text; s.back = v.back;
  s.transparent = v.transparent; s.pos = v.pos; s.clip = v.clip; s.clipped = v.clipped;
  s.saved.pop_back();
  ApplyClip(s);
}

namespace {

std::unique_ptr<Canvas::State> ImageState(int width, int height, Color fill) {
  auto s = std::make_unique<Canvas::State>();
  s->image = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32);
  s->image.fill(ToQColor(fill));
  s->image.setDotsPerMeterX(3780);  // 96 dpi
  s->image.setDotsPerMeterY(3780);
  s->device = &s->image;
  s->caps.dpi_x = s->caps.dpi_y = 96;
  s->full = QRect(0, 0, width, height);
  s->caps.width = s->caps.physical_width = width;
  s->caps.height = s->caps.physical_height = height;
  s->qfont = ToQFont(s->font, 96);
  return s;
}

}  // namespace

ImageCanvas::ImageCanvas(int width, int height, Color fill) : Canvas(ImageState(width, height, fill)) {}
ImageCanvas::~ImageCanvas() = default;

// Made in an opaque colour and painted over with opaque pens and pictures
// drawn over it, the image stays opaque.
Image ImageCanvas::TakeImage() {
  state().End();
  Image image = ImageFrom(state().image);
  image.data()->opaque = true;
  return image;
}

}  // namespace plat::ui
