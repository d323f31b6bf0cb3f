// Pictures (loaded from JPEG, GIF, BMP and PNG files or embedded PNG data) and
// image strips cut into equal images with a mask colour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/color.h"
#include "platform/ui/geometry.h"

namespace plat::ui {

// A picture file is read only when it is a regular file of at most this many
// bytes: 64 MB hold an uncompressed page-sized logo at printer resolution.
inline constexpr std::size_t kPictureFileLimit = std::size_t{64} << 20;

class Image {
 public:
  Image();
  Image(int width, int height, Color fill);
  ~Image();
  Image(const Image&);
  Image& operator=(const Image&);
  Image(Image&&) noexcept;
  Image& operator=(Image&&) noexcept;

  // Reads a file; false (and an empty image) when it is missing or unreadable,
  // no regular file or larger than kPictureFileLimit.
  bool Load(const std::string& path);
  bool LoadData(std::span<const unsigned char> bytes);
  bool SavePng(const std::string& path) const;
  void Clear();

  bool IsNull() const;
  int Width() const;
  int Height() const;
  int BitsPerPixel() const;          // of the file it came from
  // True when no pixel can be transparent: a picture without an alpha channel
  // or transparent colour, or one made in one colour.
  bool IsOpaque() const;
  std::vector<Color> Palette() const;  // empty for true-colour pictures
  Color PixelAt(int x, int y) const;
  // Opacity of a pixel: 0 transparent ... 255 opaque (as the file gives it: a
  // GIF's transparent colour, a PNG's alpha channel); 0 outside the picture.
  int AlphaAt(int x, int y) const;
  // Every pixel at once, row by row from the top, as 0xAARRGGBB: the colour
  // PixelAt gives and the opacity AlphaAt gives. Empty for an empty image.
  std::vector<std::uint32_t> Pixels() const;

  struct Data;
  const Data* data() const { return data_.get(); }
  Data* data() { return data_.get(); }

 private:
  std::unique_ptr<Data> data_;
};

// Starts decoding a picture file on a worker thread, so that the first window
// that loads it (start-up's background picture) does not wait for the whole
// decode. Until DropPreloadedImages, Image::Load of the same path takes that
// picture, shared rather than copied, while the file's size and time are those
// it had when the preload began; a changed or removed file is read anew.
void PreloadImage(const std::string& path);
// The same for embedded picture bytes (a module's bitmap, see
// Module::PreloadBitmap): Image::LoadData of the same bytes takes the picture.
void PreloadImageData(std::span<const unsigned char> bytes);
// Waits for the preloads still running and frees the preloaded pictures.
void DropPreloadedImages();

// Equal images cut from a horizontal strip; pixels of the mask colour are transparent.
class ImageList {
 public:
  ImageList() = default;
  ImageList(const Image& strip, int image_cx, Color mask);
  // Appends the images of another strip of the same image width.
  void Add(const Image& strip, Color mask);
  int Count() const { return static_cast<int>(images_.size()); }
  Size ImageSize() const { return size_; }
  const Image& At(int index) const { return images_.at(static_cast<std::size_t>(index)); }

 private:
  Size size_;
  std::vector<Image> images_;
};

}  // namespace plat::ui
