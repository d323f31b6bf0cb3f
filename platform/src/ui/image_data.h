// The pixels behind an Image, for the drawing code of the layer.
#pragma once

#include <QImage>

#include <span>
#include <string>
#include <vector>

#include "platform/ui/image.h"

namespace plat::ui {

struct Image::Data {
  QImage img;
  int bits = 0;
  std::vector<Color> palette;
  bool opaque = false;  // no pixel can be transparent
};

// Decodes a picture file into d; false when it is missing or unreadable.
bool DecodeImageFile(const std::string& path, Image::Data& d);
// Decodes picture bytes (a file's content) into d; false when they do not decode.
bool DecodeImageData(std::span<const unsigned char> bytes, Image::Data& d);
// The picture PreloadImage decoded for path, while the file is unchanged since;
// false when there is none (or it could not be decoded).
bool TakePreloadedImage(const std::string& path, Image::Data& d);
// The picture PreloadImageData decoded from the same bytes; false when there is
// none (or they could not be decoded).
bool TakePreloadedData(std::span<const unsigned char> bytes, Image::Data& d);

QImage& ImageOf(Image& image);
const QImage& ImageOf(const Image& image);
Image ImageFrom(const QImage& img);

}  // namespace plat::ui
