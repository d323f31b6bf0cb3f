// Colours as the suite stores them: 0x00BBGGRR values (red in the low byte),
// and the system colours the controls draw with.
#pragma once

#include <cstdint>

namespace plat::ui {

using Color = std::uint32_t;

constexpr Color Rgb(int r, int g, int b) {
  return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

enum class SysColor {
  kButtonFace,
  kButtonShadow,
  kButtonHighlight,
  kButtonDarkShadow,
  kWindow,
  kWindowText,
  kHighlight,
  kHighlightText,
  kGrayText,
};

// The fixed system palette (the same on every desktop, so screens match).
Color SystemColor(SysColor which);
// Replaces one colour of the palette for every window of the process, as a
// program's theme does once before its first window (UI thread only).
void SetSystemColor(SysColor which, Color colour);

}  // namespace plat::ui
