// Text widths for fitting list columns to their content without shaping every
// cell: a text's width is the sum of its letters' advances plus the kerning
// of each neighbouring pair, both measured once per font and kept. Texts with
// letters beyond Latin-1, control characters or pairs that join into one glyph
// (ligatures) are shaped as a whole. The result is what QFontMetrics gives.
#pragma once

#include <QFont>
#include <QFontMetricsF>

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace plat::ui {

class TextWidthCache {
 public:
  int Width(const QFont& font, std::string_view utf8);

 private:
  void Use(const QFont& font);
  double Letter(unsigned char c);
  // The kerning of the pair, or infinity when the pair is shaped into other glyphs.
  double Kerning(unsigned char a, unsigned char b) {
    const double k = kerning_[static_cast<std::size_t>(a) * 256 + b];
    return std::isnan(k) ? MeasurePair(a, b) : k;
  }
  double MeasurePair(unsigned char a, unsigned char b);

  QFont font_;
  std::optional<QFontMetricsF> metrics_;
  std::vector<double> letters_;   // 256 advances, NaN: not measured yet
  std::vector<double> kerning_;   // 256 x 256 pair adjustments, NaN: not measured yet
};

}  // namespace plat::ui
