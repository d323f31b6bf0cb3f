// The pixels behind an Image, for the drawing code of the layer.
#pragma once

#include <QImage>

#include <vector>

#include "platform/ui/image.h"

namespace plat::ui {

struct Image::Data {
  QImage img;
  int bits = 0;
  std::vector<Color> palette;
};

QImage& ImageOf(Image& image);
const QImage& ImageOf(const Image& image);
Image ImageFrom(const QImage& img);

}  // namespace plat::ui
