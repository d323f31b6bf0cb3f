// Decoding pictures for the PDF writer through the platform's picture loader.
#include "output/picture_loader.h"

#include <cstdint>
#include <utility>

#include "platform/ui/image.h"

bool LoadPdfPicture(const std::string& path, PdfPicture* out) {
  plat::ui::Image image;
  if (!image.Load(path) || image.Width() <= 0 || image.Height() <= 0) return false;
  PdfPicture picture;
  picture.width = image.Width();
  picture.height = image.Height();
  picture.pixels.reserve(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const plat::ui::Color c = image.PixelAt(x, y);
      picture.pixels.push_back(PdfPixel{static_cast<std::uint8_t>(plat::ui::RedOf(c)), static_cast<std::uint8_t>(plat::ui::GreenOf(c)),
                                        static_cast<std::uint8_t>(plat::ui::BlueOf(c)),
                                        static_cast<std::uint8_t>(image.AlphaAt(x, y))});
    }
  }
  IndexFewColours(&picture);
  *out = std::move(picture);
  return true;
}
