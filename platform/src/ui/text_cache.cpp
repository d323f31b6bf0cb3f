// Breaking draw-text into lines, and the UI thread's cache of laid-out and
// shaped texts.
#include "text_cache.h"

#include <QCoreApplication>
#include <QTextLayout>
#include <QThread>

#include <functional>

#include "qt_glue.h"

namespace plat::ui {
namespace {

// More texts than a few screens show; past it the cache starts again.
constexpr std::size_t kMaxTexts = 4096;
constexpr std::size_t kMaxFonts = 64;

struct Line {
  QString text;
  int mnemonic = -1;  // index of the underlined character
};

// Removes the "&" marks; the character after a single "&" is remembered.
Line Unprefix(const QString& s) {
  Line out;
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (s[i] == '&' && i + 1 < s.size()) {
      ++i;
      if (s[i] != '&' && out.mnemonic < 0) out.mnemonic = static_cast<int>(out.text.size());
    } else if (s[i] == '&') {
      continue;
    }
    out.text += s[i];
  }
  return out;
}

// Splits a paragraph into lines no wider than width, breaking at blanks; a word
// wider than the width stays whole on its own line.
void Wrap(const QString& para, int width, const QFontMetrics& fm, std::vector<QString>& out) {
  const QStringList words = para.split(' ');
  QString line;
  for (const QString& word : words) {
    const QString candidate = line.isEmpty() ? word : line + ' ' + word;
    if (!line.isEmpty() && fm.horizontalAdvance(candidate) > width) {
      out.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
  }
  out.push_back(line);
}

std::vector<QString> Paragraphs(const QString& text, unsigned flags) {
  QString t = text;
  t.remove('\r');
  if (flags & kTextSingleLine) return {t.replace('\n', ' ')};
  std::vector<QString> out;
  for (const QString& p : t.split('\n')) out.push_back(p);
  return out;
}

std::vector<Line> Lines(std::string_view text, unsigned flags, int width, const QFontMetrics& fm) {
  std::vector<Line> lines;
  for (const QString& para : Paragraphs(ToQ(text), flags)) {
    Line l = (flags & kTextNoPrefix) ? Line{para, -1} : Unprefix(para);
    if ((flags & kTextWordBreak) && !(flags & kTextSingleLine)) {
      std::vector<QString> parts;
      Wrap(l.text, width, fm, parts);
      for (std::size_t i = 0; i < parts.size(); ++i) lines.push_back({parts[i], i == 0 && l.mnemonic < parts[i].size() ? l.mnemonic : -1});
    } else {
      lines.push_back(l);
    }
  }
  return lines;
}

bool SameFont(const Font& a, const Font& b) {
  return a.points == b.points && a.pixel_height == b.pixel_height && a.weight == b.weight && a.italic == b.italic &&
         a.underline == b.underline && a.face == b.face;
}

// The glyphs as the toolkit places them when it draws the text at a baseline.
// An underlined or struck-out font is drawn as text: a glyph run's own line
// does not come out where the text's does in every painter (a child widget
// rendered into its parent's picture lost its underline).
ShapedLine Shape(const QString& text, const QFont& font) {
  ShapedLine shaped;
  if (font.underline() || font.strikeOut()) {
    shaped.exact = false;
    return shaped;
  }
  QTextLayout layout(text, font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return shaped;
  shaped.runs = layout.glyphRuns();
  for (QGlyphRun& run : shaped.runs) {
    QList<QPointF> at = run.positions();
    for (QPointF& p : at) p.ry() -= line.ascent();
    run.setPositions(at);
  }
  return shaped;
}

TextCache* g_cache = nullptr;  // lives as long as the application, which is never torn down

}  // namespace

TextLayout LayOutText(std::string_view text, unsigned flags, int width, const QFontMetrics& fm) {
  TextLayout out;
  for (Line& l : Lines(text, flags, width, fm)) {
    TextLine t{std::move(l.text), 0, -1, 0};
    t.width = fm.horizontalAdvance(t.text);
    if (l.mnemonic >= 0) {
      t.mnemonic_x = fm.horizontalAdvance(t.text.left(l.mnemonic));
      t.mnemonic_w = fm.horizontalAdvance(t.text.mid(l.mnemonic, 1));
    }
    out.widest = std::max(out.widest, t.width);
    out.lines.push_back(std::move(t));
  }
  return out;
}

TextCache* TextCache::OfUiThread() {
  const QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() != app->thread()) return nullptr;
  if (!g_cache) g_cache = new TextCache;
  return g_cache;
}

std::size_t TextCache::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<std::string_view>()(k.text);
  h ^= std::hash<const void*>()(k.font) + 0x9E3779B9u + (h << 6) + (h >> 2);
  h ^= (static_cast<std::size_t>(k.flags) << 32) ^ static_cast<std::size_t>(static_cast<unsigned>(k.width));
  return h;
}

const TextCache::FontEntry& TextCache::FontOf(const Font& font, int dpi) {
  for (const auto& f : fonts_)
    if (f->dpi == dpi && SameFont(f->font, font)) return *f;
  if (fonts_.size() >= kMaxFonts) {
    texts_.clear();
    fonts_.clear();
  }
  auto f = std::make_unique<FontEntry>();
  f->font = font;
  f->dpi = dpi;
  f->qfont = ToQFont(font, dpi);
  const QFontMetrics fm(f->qfont);
  f->height = fm.height();
  f->ascent = fm.ascent();
  fonts_.push_back(std::move(f));
  return *fonts_.back();
}

TextCache::Laid& TextCache::Text(const FontEntry& font, std::string_view text, unsigned flags, int width, bool raw) {
  // Only what changes the lines is part of the key; the width only where words wrap.
  unsigned key_flags = flags & (kTextSingleLine | kTextNoPrefix | kTextWordBreak);
  if (raw) key_flags = ~0u;
  const bool wraps = !raw && (flags & kTextWordBreak) && !(flags & kTextSingleLine);
  const int key_width = wraps ? width : 0;
  if (const auto it = texts_.find(Key{&font, key_flags, key_width, text}); it != texts_.end()) return it->second->laid;
  if (texts_.size() >= kMaxTexts) texts_.clear();
  auto stored = std::make_unique<Stored>();
  stored->text = std::string(text);
  const QFontMetrics fm(font.qfont);
  if (raw) {
    TextLine line{ToQ(text), 0, -1, 0};
    line.width = fm.horizontalAdvance(line.text);
    stored->laid.layout.widest = line.width;
    stored->laid.layout.lines.push_back(std::move(line));
  } else {
    stored->laid.layout = LayOutText(text, flags, width, fm);
  }
  const Key key{&font, key_flags, key_width, stored->text};
  return texts_.emplace(key, std::move(stored)).first->second->laid;
}

const std::vector<ShapedLine>& TextCache::Shaped(const FontEntry& font, Laid& laid) {
  if (!laid.is_shaped) {
    for (const TextLine& l : laid.layout.lines) laid.shaped.push_back(Shape(l.text, font.qfont));
    laid.is_shaped = true;
  }
  return laid.shaped;
}

}  // namespace plat::ui
