// The program's pictures on a mask colour have hard edges: no pixel beside the
// mask is a blend of the mask and the picture colour next to it, which would
// show as a rim of the mask colour on screen.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ui/color.h"
#include "platform/ui/image.h"
#include "res/rechnung_module.h"

namespace {

using plat::ui::Color;
using plat::ui::Image;

// True when p lies between mask and inner (a 15 % to 85 % mix of both).
bool IsBlend(Color p, Color mask, Color inner) {
  const int channels[3][3] = {{plat::ui::RedOf(p), plat::ui::RedOf(mask), plat::ui::RedOf(inner)},
                              {plat::ui::GreenOf(p), plat::ui::GreenOf(mask), plat::ui::GreenOf(inner)},
                              {plat::ui::BlueOf(p), plat::ui::BlueOf(mask), plat::ui::BlueOf(inner)}};
  double dot = 0, norm = 0;
  for (const auto& c : channels) {
    dot += static_cast<double>(c[0] - c[2]) * (c[1] - c[2]);
    norm += static_cast<double>(c[1] - c[2]) * (c[1] - c[2]);
  }
  if (norm < 900) return false;  // inner too close to the mask to tell
  const double t = dot / norm;
  if (t < 0.15 || t > 0.85) return false;
  for (const auto& c : channels)
    if (std::abs(c[0] - (c[2] + t * (c[1] - c[2]))) > 8) return false;
  return true;
}

// Edge pixels (beside the mask, with the mask on one side and picture on the
// other) that are blends of both.
int BlendedEdges(const Image& strip, Color mask) {
  int blended = 0;
  const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (int y = 1; y + 1 < strip.Height(); ++y)
    for (int x = 1; x + 1 < strip.Width(); ++x) {
      const Color p = strip.PixelAt(x, y);
      if (p == mask) continue;
      for (const auto& s : steps) {
        const Color outer = strip.PixelAt(x - s[0], y - s[1]), inner = strip.PixelAt(x + s[0], y + s[1]);
        if (outer == mask && inner != mask && IsBlend(p, mask, inner)) {
          ++blended;
          break;
        }
      }
    }
  return blended;
}

TEST(Artwork, NoMaskColourBlendsIntoThePicturesEdges) {
  const struct {
    int bitmap;
    Color mask;
  } strips[] = {{175, 0x800080}, {136, 0x800080}, {186, 0x800080},  // start screen, groups and countries, bars
                {128, 0xFF00FF}, {129, 0xFF00FF}, {4, 0xFF00FF},    // toolbars of the views
                {131, 0xFF00FF}, {133, 0xFF00FF}, {165, 0xFF00FF}, {166, 0xFF00FF},
                {195, 0xFF00FF}, {197, 0xFF00FF}};
  for (const auto& s : strips) {
    const Image strip = RechnungModule().LoadBitmap(s.bitmap);
    ASSERT_FALSE(strip.IsNull()) << s.bitmap;
    EXPECT_EQ(BlendedEdges(strip, s.mask), 0) << "bitmap " << s.bitmap;
  }
}

}  // namespace
