// Text widths from measured letters and pairs, for fitting list columns.
#include "list_view_text_width.h"

#include <QTextLayout>

#include <cmath>
#include <limits>

#include "qt_glue.h"

namespace plat::ui {
namespace {

// NaN compares unequal even to itself, so an unmeasured entry is found with std::isnan, not with
// ==.
constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
// Stored in place of a kerning value; Width then drops its sum and measures the whole text.
constexpr double kJoined = std::numeric_limits<double>::infinity();

// The glyphs the text is shaped into.
int GlyphCount(const QString& text, const QFont& font) {
  // The layout has no glyph runs until a line has been created in it.
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  int glyphs = 0;
  for (const QGlyphRun& run : layout.glyphRuns()) glyphs += static_cast<int>(run.glyphIndexes().size());
  return glyphs;
}

// The next letter of the UTF-8 text when it lies in printable Latin-1, else -1.
int NextLatin1(std::string_view s, std::size_t& i) {
  // Moves i past the letter it reads: 0xC3 0xA9 gives (3 << 6) | 0x29 = 0xE9 and i + 2. Other lead
  // bytes leave i where it was, so the caller must stop at -1.
  const auto b = static_cast<unsigned char>(s[i]);
  int c = -1;
  if (b < 0x80) {
    c = b;
    i += 1;
  } else if ((b == 0xC2 || b == 0xC3) && i + 1 < s.size() && (static_cast<unsigned char>(s[i + 1]) & 0xC0) == 0x80) {
    c = ((b & 0x1F) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
    i += 2;
  }
  if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return -1;
  return c;
}

}  // namespace

void TextWidthCache::Use(const QFont& font) {
  // The measured values belong to one font; another font discards them all.
  if (metrics_ && font == font_) return;
  font_ = font;
  metrics_.emplace(font);
  letters_.assign(256, kUnknown);
  kerning_.assign(256 * 256, kUnknown);
}

double TextWidthCache::Letter(unsigned char c) {
  double& w = letters_[c];
  if (std::isnan(w)) w = metrics_->horizontalAdvance(QString(QChar(c)));
  return w;
}

double TextWidthCache::MeasurePair(unsigned char a, unsigned char b) {
  const QString pair = QString(QChar(a)) + QChar(b);
  const double k = metrics_->horizontalAdvance(pair) - Letter(a) - Letter(b);
  // Advances 7 and 6 with a pair of 12 give -1. Glyphs are counted only when the widths differ,
  // since otherwise the sum is right anyway.
  return kerning_[static_cast<std::size_t>(a) * 256 + b] = k != 0 && GlyphCount(pair, font_) != 2 ? kJoined : k;
}

int TextWidthCache::Width(const QFont& font, std::string_view utf8) {
  Use(font);
  double total = 0;
  int previous = -1;
  for (std::size_t i = 0; i < utf8.size();) {
    const int c = NextLatin1(utf8, i);
    if (c < 0) return QFontMetrics(font_).horizontalAdvance(ToQ(utf8));
    total += Letter(static_cast<unsigned char>(c));
    if (previous >= 0) {
      const double k = Kerning(static_cast<unsigned char>(previous), static_cast<unsigned char>(c));
      if (std::isinf(k)) return QFontMetrics(font_).horizontalAdvance(ToQ(utf8));
      total += k;
    }
    previous = c;
  }
  // Rounded once, after summing, so that fractions don't add up to an error: 41.5 gives 42.
  return static_cast<int>(std::floor(total + 0.5));
}

}  // namespace plat::ui
