// How the layout engines learn the size of a text in a font: the canvas they
// draw on in the program, a fixed-width stand-in in tests.
#pragma once

#include <string_view>

#include "platform/ui/canvas.h"

namespace ui {

class ITextMeasurer {
 public:
  virtual ~ITextMeasurer() = default;
  virtual plat::ui::Size Measure(const plat::ui::Font& font, std::string_view text) = 0;
};

// Measures with the fonts realised on a canvas (the canvas keeps the last font selected).
class CanvasMeasurer : public ITextMeasurer {
 public:
  explicit CanvasMeasurer(plat::ui::Canvas& canvas) : canvas_(canvas) {}
  plat::ui::Size Measure(const plat::ui::Font& font, std::string_view text) override {
    canvas_.SetFont(font);
    return canvas_.TextExtent(text);
  }

 private:
  plat::ui::Canvas& canvas_;
};

}  // namespace ui
