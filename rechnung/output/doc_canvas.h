// The printer page as the document layouts see it: the few drawing calls they
// make, so that a test can record them. CPlatDocCanvas forwards to the
// platform canvas of a print job's page.
#pragma once

#include <string_view>

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

class CDocCanvas {
 public:
  virtual ~CDocCanvas() = default;

  virtual plat::ui::DeviceCaps Caps() const = 0;
  virtual void SetFont(const plat::ui::Font& font) = 0;
  virtual plat::ui::Font CurrentFont() const = 0;
  virtual plat::ui::Size TextExtent(std::string_view text) const = 0;
  virtual void SetTextColor(plat::ui::Color color) = 0;
  // Draws or (kTextCalcRect) measures; returns the text's height.
  virtual int DrawText(std::string_view text, plat::ui::Rect& rect, unsigned flags) = 0;
  // A line in the stock black pen; the pen in use before is selected again.
  virtual void BlackLine(int x0, int y0, int x1, int y1) = 0;
  // Copies the picture stretched into the rectangle (colour-on-colour).
  virtual void StretchImage(const plat::ui::Image& image, const plat::ui::Rect& dst) = 0;
  virtual void Save() = 0;
  virtual void Restore() = 0;
};

class CPlatDocCanvas : public CDocCanvas {
 public:
  explicit CPlatDocCanvas(plat::ui::Canvas& canvas) : canvas_(canvas) {}

  plat::ui::DeviceCaps Caps() const override { return canvas_.Caps(); }
  void SetFont(const plat::ui::Font& font) override { canvas_.SetFont(font); }
  plat::ui::Font CurrentFont() const override { return canvas_.CurrentFont(); }
  plat::ui::Size TextExtent(std::string_view text) const override { return canvas_.TextExtent(text); }
  void SetTextColor(plat::ui::Color color) override { canvas_.SetTextColor(color); }
  int DrawText(std::string_view text, plat::ui::Rect& rect, unsigned flags) override {
    return canvas_.DrawText(text, rect, flags);
  }
  void BlackLine(int x0, int y0, int x1, int y1) override;
  void StretchImage(const plat::ui::Image& image, const plat::ui::Rect& dst) override {
    canvas_.StretchImage(image, dst);
  }
  void Save() override { canvas_.Save(); }
  void Restore() override { canvas_.Restore(); }

 private:
  plat::ui::Canvas& canvas_;
};
