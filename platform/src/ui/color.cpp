// The system palette the controls draw with: fixed colours, of which a
// program's theme may replace some.
#include "platform/ui/color.h"

#include <array>
#include <optional>

namespace plat::ui {
namespace {

constexpr std::size_t kColours = static_cast<std::size_t>(SysColor::kGrayText) + 1;
std::array<std::optional<Color>, kColours> g_set;

Color Fixed(SysColor which) {
  switch (which) {
    case SysColor::kButtonFace: return Rgb(240, 240, 240);
    case SysColor::kButtonShadow: return Rgb(160, 160, 160);
    case SysColor::kButtonHighlight: return Rgb(255, 255, 255);
    case SysColor::kButtonDarkShadow: return Rgb(105, 105, 105);
    case SysColor::kWindow: return Rgb(255, 255, 255);
    case SysColor::kWindowText: return Rgb(0, 0, 0);
    case SysColor::kHighlight: return Rgb(0, 120, 215);
    case SysColor::kHighlightText: return Rgb(255, 255, 255);
    case SysColor::kGrayText: return Rgb(109, 109, 109);
  }
  return 0;
}

}  // namespace

Color SystemColor(SysColor which) {
  const auto i = static_cast<std::size_t>(which);
  return i < kColours && g_set[i] ? *g_set[i] : Fixed(which);
}

void SetSystemColor(SysColor which, Color colour) {
  const auto i = static_cast<std::size_t>(which);
  if (i < kColours) g_set[i] = colour;
}

}  // namespace plat::ui
