// Pictures as the PDF writer takes them: a decoded picture handed over by the
// picture loader (paletted or true colour), and the frame data of a JPEG file,
// which the writer passes through undecoded.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PdfPixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;  // straight alpha; composed over white when written
};

// A decoded picture, rows from top to bottom. A paletted picture (at most 256
// colours, a greyscale picture with the grey ramp of GreyPalette) fills palette
// and indices, one index per pixel; every other picture fills pixels.
struct PdfPicture {
  int width = 0;
  int height = 0;
  std::vector<PdfPixel> palette;
  std::vector<std::uint8_t> indices;
  std::vector<PdfPixel> pixels;

  bool IsIndexed() const { return !palette.empty(); }
  // Sizes agree with width and height, every index lies in the palette.
  bool IsValid() const;
};

// The 256 greys 0 ... 255, palette of a greyscale picture.
std::vector<PdfPixel> GreyPalette();

// Decodes the picture file at path (PNG, GIF, BMP, ...); false when it cannot.
using PdfPictureLoader = std::function<bool(const std::string& path, PdfPicture* out)>;

// What the frame header of a JPEG file tells the writer.
struct JpegInfo {
  int width = 0;
  int height = 0;
  int components = 0;  // 1 grey, 3 colour, 4 CMYK
  bool adobe = false;  // an Adobe marker: CMYK data is stored inverted
};

// Reads the frame header of a baseline or progressive 8-bit JPEG; nothing when
// the bytes are no such JPEG.
std::optional<JpegInfo> ReadJpegInfo(std::string_view bytes);

// The whole file, or nothing when it cannot be read, is no regular file or is
// larger than a picture file may be (plat::ui::kPictureFileLimit).
std::optional<std::string> ReadPictureFile(const std::string& path);

// A true-colour picture of at most 256 colours (after composing alpha over
// white) as the same picture with palette and indexes; unchanged otherwise.
void IndexFewColours(PdfPicture* picture);

// Three bytes red, green, blue per pixel, alpha composed over white.
std::string PictureToRgb(const PdfPicture& picture);

// One palette index per pixel; *palette_text receives the indexed colour space
// with all 256 entries (missing entries black, alpha composed over white).
std::string PictureToIndexed(const PdfPicture& picture, std::string* palette_text);
