// A printer page that records the layouts' drawing calls. Text metrics are fixed:
// every character is char_width wide, every line line_height high, and a text
// breaks only at its own line breaks.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "output/doc_canvas.h"

struct CanvasCall {
  std::string kind;  // "text", "line", "image", "font", "color", "save", "restore"
  std::string text;
  plat::ui::Rect rect;
  unsigned flags = 0;
  plat::ui::Font font;
};

class RecordingCanvas : public CDocCanvas {
 public:
  plat::ui::DeviceCaps caps;
  int char_width = 50;
  int line_height = 100;
  std::vector<CanvasCall> calls;

  RecordingCanvas() {
    caps.dpi_x = caps.dpi_y = 600;
    caps.width = caps.physical_width = 4960;
    caps.height = caps.physical_height = 7016;
  }

  plat::ui::DeviceCaps Caps() const override { return caps; }
  void SetFont(const plat::ui::Font& font) override {
    font_ = font;
    calls.push_back({"font", font.face, {}, 0, font});
  }
  plat::ui::Font CurrentFont() const override { return font_; }
  plat::ui::Size TextExtent(std::string_view text) const override {
    return {static_cast<int>(text.size()) * char_width, line_height};
  }
  void SetTextColor(plat::ui::Color color) override { calls.push_back({"color", {}, {}, color, font_}); }
  int DrawText(std::string_view text, plat::ui::Rect& rect, unsigned flags) override;
  void BlackLine(int x0, int y0, int x1, int y1) override { calls.push_back({"line", {}, {x0, y0, x1, y1}, 0, font_}); }
  void StretchImage(const plat::ui::Image&, const plat::ui::Rect& dst) override {
    calls.push_back({"image", {}, dst, 0, font_});
  }
  void Save() override { calls.push_back({"save", {}, {}, 0, font_}); }
  void Restore() override { calls.push_back({"restore", {}, {}, 0, font_}); }

  // The drawn texts (not the measured ones), in order.
  std::vector<CanvasCall> Texts() const;
  // The first drawn text equal to text; a call with kind "none" when there is none.
  CanvasCall Find(const std::string& text) const;

 private:
  plat::ui::Font font_;
};

inline int RecordingCanvas::DrawText(std::string_view text, plat::ui::Rect& rect, unsigned flags) {
  int lines = text.empty() ? 0 : 1;
  std::size_t longest = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n') {
      longest = std::max(longest, i - start);
      if (i < text.size()) ++lines;
      start = i + 1;
    }
  }
  const int height = lines * line_height;
  if (flags & plat::ui::kTextCalcRect) {
    rect.right = rect.left + static_cast<int>(longest) * char_width;
    rect.bottom = rect.top + height;
  } else {
    calls.push_back({"text", std::string(text), rect, flags, font_});
  }
  return height;
}

inline std::vector<CanvasCall> RecordingCanvas::Texts() const {
  std::vector<CanvasCall> texts;
  for (const CanvasCall& c : calls)
    if (c.kind == "text") texts.push_back(c);
  return texts;
}

inline CanvasCall RecordingCanvas::Find(const std::string& text) const {
  for (const CanvasCall& c : calls)
    if (c.kind == "text" && c.text == text) return c;
  return {"none", {}, {}, 0, {}};
}
