// The one drawing surface: a widget being painted, an off-screen image or a
// printer page, always in device units (pixels of that device).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/color.h"
#include "platform/ui/geometry.h"
#include "platform/ui/image.h"

namespace plat::ui {

// A font description; realised against the resolution of the canvas it is selected into.
struct Font {
  std::string face = "MS Sans Serif";
  int points = 8;           // used when pixel_height is 0
  int pixel_height = 0;     // character height in device pixels, overrides points
  int weight = 400;         // 700: bold
  bool italic = false;
  bool underline = false;
};

struct Pen {
  Color color = 0;
  int width = 1;
  bool null = false;  // draws nothing
};

struct Brush {
  Color color = 0xFFFFFF;
  bool null = false;  // fills nothing
};

// Draw-text flags (the numbers stored settings and callers use).
enum : unsigned {
  kTextLeft = 0x0,
  kTextCenter = 0x1,
  kTextRight = 0x2,
  kTextVCenter = 0x4,
  kTextBottom = 0x8,
  kTextWordBreak = 0x10,
  kTextSingleLine = 0x20,
  kTextNoClip = 0x100,
  kTextCalcRect = 0x400,
  kTextNoPrefix = 0x800,
};

struct TextMetrics {
  int height = 0;
  int ascent = 0;
  int descent = 0;
  int average_char_width = 0;
  int external_leading = 0;
};

// What a device offers, all in its pixels.
struct DeviceCaps {
  int width = 0;       // printable area
  int height = 0;
  int dpi_x = 96;
  int dpi_y = 96;
  int offset_x = 0;    // printable area from the paper's edge
  int offset_y = 0;
  int physical_width = 0;
  int physical_height = 0;
};

// The extent of the text in the font on a screen canvas, measured without one
// (for a control that sizes itself before it paints).
Size ScreenTextExtent(const Font& font, std::string_view text);

// Pixel size of a font of `points` on a device of `dpi` (rounded as the drawing layer does).
int PointsToPixels(int points, int dpi);

class Canvas {
 public:
  struct State;
  explicit Canvas(std::unique_ptr<State> state);
  virtual ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  DeviceCaps Caps() const;

  void SetFont(const Font& font);
  const Font& CurrentFont() const;
  TextMetrics Metrics() const;
  Size TextExtent(std::string_view text) const;

  void SetTextColor(Color c);
  Color TextColor() const;
  void SetBackColor(Color c);
  // Transparent text leaves the background; opaque text fills it with the back colour.
  void SetTransparent(bool transparent);

  // Draws (or with kTextCalcRect measures, adjusting rect) text in the rectangle;
  // returns the height of the text. Clipped to the rectangle unless kTextNoClip.
  int DrawText(std::string_view text, Rect& rect, unsigned flags);
  void TextOut(int x, int y, std::string_view text);

  void SetPen(const Pen& pen);
  void SetBrush(const Brush& brush);
  void MoveTo(int x, int y);
  // Draws from the current position to (x, y), without the end point.
  void LineTo(int x, int y);
  // Outline with the pen, inside filled with the brush.
  void Rectangle(const Rect& r);
  void FillRect(const Rect& r, Color c);
  void FrameRect(const Rect& r, Color c);
  void DrawFocusRect(const Rect& r);

  void DrawImage(const Image& image, int x, int y);
  // Copies the part src of the image to (x, y) at its own size.
  void Blit(const Image& image, const Rect& src, int x, int y);
  // Stretches the whole image to dst, nearest neighbour.
  void StretchImage(const Image& image, const Rect& dst);
  // One image of a list, its mask transparent; blend mixes it 50 % with the highlight colour.
  void DrawListImage(const ImageList& list, int index, int x, int y, bool blend = false);

  void ExcludeClip(const Rect& r);
  void IntersectClip(const Rect& r);
  // Saves pen, brush, font, colours and clipping; Restore takes the last saved state back.
  void Save();
  void Restore();

  State& state() { return *state_; }

 private:
  std::unique_ptr<State> state_;
};

// An off-screen image to draw on; copy it to a window with DrawImage in one step.
class ImageCanvas : public Canvas {
 public:
  ImageCanvas(int width, int height, Color fill = 0xFFFFFF);
  ~ImageCanvas() override;
  // Ends drawing and hands out the picture (the canvas is finished after it).
  Image TakeImage();
};

}  // namespace plat::ui
