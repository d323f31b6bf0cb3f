// Laid-out text of the screen canvases, kept between paints: the lines a text
// breaks into, their widths and their shaped glyphs, per font and text (and per
// rectangle width where words wrap). A text drawn or measured again is neither
// converted nor measured nor shaped again. Only the UI thread's canvases at
// screen resolution use it; printer pages lay their text out at each drawing.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QList>
#include <QString>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ui/canvas.h"

namespace plat::ui {

struct TextLine {
  QString text;          // as drawn: line breaks and "&" marks taken out
  int width = 0;         // advance of the line
  int mnemonic_x = -1;   // underlined character: offset from the line's start, -1 for none
  int mnemonic_w = 0;
};

// A text broken into lines as draw-text places them.
struct TextLayout {
  std::vector<TextLine> lines;
  int widest = 0;
};

// Breaks the text by the draw-text flags (at `width` with word break) and measures the lines.
TextLayout LayOutText(std::string_view text, unsigned flags, int width, const QFontMetrics& fm);

// One line's glyphs with their positions from the start of its baseline; with
// `exact` false the line is drawn as text (underlined or struck-out fonts).
struct ShapedLine {
  QList<QGlyphRun> runs;
  bool exact = true;
};

class TextCache {
 public:
  // The UI thread's cache; nullptr on other threads.
  static TextCache* OfUiThread();

  struct Laid {
    TextLayout layout;
    std::vector<ShapedLine> shaped;  // one per line, made at the first drawing
    bool is_shaped = false;
  };
  struct FontEntry {
    Font font;
    int dpi = 0;
    QFont qfont;
    int height = 0;
    int ascent = 0;
  };

  // The font realised and measured, made at first use.
  const FontEntry& FontOf(const Font& font, int dpi);
  // The text laid out by the flags in the font (a measuring entry with `raw`:
  // one line, the text as it is).
  Laid& Text(const FontEntry& font, std::string_view text, unsigned flags, int width, bool raw);
  // The glyphs of every line, shaped once.
  const std::vector<ShapedLine>& Shaped(const FontEntry& font, Laid& laid);

 private:
  struct Key {
    const FontEntry* font;
    unsigned flags;
    int width;
    std::string_view text;  // points into the stored key string of the map
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct KeyEqual {
    bool operator()(const Key& a, const Key& b) const {
      return a.font == b.font && a.flags == b.flags && a.width == b.width && a.text == b.text;
    }
  };
  struct Stored {
    std::string text;  // the key's text lives here
    Laid laid;
  };

  std::vector<std::unique_ptr<FontEntry>> fonts_;
  std::unordered_map<Key, std::unique_ptr<Stored>, KeyHash, KeyEqual> texts_;
};

}  // namespace plat::ui
