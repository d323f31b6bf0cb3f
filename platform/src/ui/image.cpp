// Pictures loaded from files or embedded data, and image strips with a mask colour.
#include <QBuffer>
#include <QImageReader>

#include "image_data.h"
#include "platform/bounded_read.h"
#include "qt_glue.h"

namespace plat::ui {
namespace {

int BitsOf(const QImage& img, bool has_alpha_source) {
  switch (img.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB: return 1;
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8: return 8;
    case QImage::Format_RGB16: return 16;
    default: return has_alpha_source ? 32 : 24;
  }
}

bool FromReader(QImageReader& reader, Image::Data& d) {
  QImage img = reader.read();
  if (img.isNull()) return false;
  d.bits = BitsOf(img, img.hasAlphaChannel());
  d.opaque = !img.hasAlphaChannel();
  d.palette.clear();
  for (QRgb c : img.colorTable()) d.palette.push_back(Rgb(qRed(c), qGreen(c), qBlue(c)));
  // An opaque picture is held premultiplied, the format Qt draws and stretches
  // fastest. A 32-bit RGB picture (JPEG, PNG without alpha) is 0xffRRGGBB,
  // which is already that: it only changes its name, and a full-screen picture
  // is neither held twice nor gone through once more.
  if (img.format() == QImage::Format_RGB32 && img.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied)) {
    d.img = std::move(img);
    return true;
  }
  const QImage::Format format = img.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_ARGB32_Premultiplied;
  d.img = std::move(img).convertToFormat(format);
  return true;
}

}  // namespace

Image::Image() : data_(std::make_unique<Data>()) {}

Image::Image(int width, int height, Color fill) : data_(std::make_unique<Data>()) {
  data_->img = QImage(width, height, QImage::Format_ARGB32);
  data_->img.fill(ToQColor(fill));
  data_->bits = 24;
  data_->opaque = true;
}

Image::~Image() = default;
Image::Image(const Image& o) : data_(std::make_unique<Data>(*o.data_)) {}
Image& Image::operator=(const Image& o) {
  *data_ = *o.data_;
  return *this;
}
Image::Image(Image&& o) noexcept : data_(std::make_unique<Data>(std::move(*o.data_))) {}
Image& Image::operator=(Image&& o) noexcept {
  *data_ = std::move(*o.data_);
  return *this;
}

// The file is read whole first, within its bound and without blocking, so that
// a FIFO or a device in a picture's place never holds the program.
bool DecodeImageFile(const std::string& path, Image::Data& d) {
  std::string bytes;
  if (!ReadFileWithin(path, kPictureFileLimit, &bytes).ok()) return false;
  return DecodeImageData({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}, d);
}

bool Image::Load(const std::string& path) {
  Clear();
  return TakePreloadedImage(path, *data_) || DecodeImageFile(path, *data_);
}

bool DecodeImageData(std::span<const unsigned char> bytes, Image::Data& d) {
  QByteArray raw(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&raw);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  return FromReader(reader, d);
}

bool Image::LoadData(std::span<const unsigned char> bytes) {
  Clear();
  return TakePreloadedData(bytes, *data_) || DecodeImageData(bytes, *data_);
}

bool Image::SavePng(const std::string& path) const { return !IsNull() && data_->img.save(ToQ(path), "PNG"); }

void Image::Clear() { *data_ = Data{}; }
bool Image::IsNull() const { return data_->img.isNull(); }
int Image::Width() const { return data_->img.width(); }
int Image::Height() const { return data_->img.height(); }
int Image::BitsPerPixel() const { return IsNull() ? 0 : data_->bits; }
bool Image::IsOpaque() const { return !IsNull() && data_->opaque; }
std::vector<Color> Image::Palette() const { return data_->palette; }

Color Image::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
  return FromQColor(QColor::fromRgb(data_->img.pixel(x, y)));
}

int Image::AlphaAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
  return qAlpha(data_->img.pixel(x, y));
}

// A picture in another format than straight ARGB (an opaque one is held
// premultiplied) is converted whole, as pixel() converts each pixel.
std::vector<std::uint32_t> Image::Pixels() const {
  const QImage& img = data_->img;
  const QImage argb = img.format() == QImage::Format_ARGB32 ? img : img.convertToFormat(QImage::Format_ARGB32);
  std::vector<std::uint32_t> out;
  out.reserve(static_cast<std::size_t>(argb.width()) * static_cast<std::size_t>(argb.height()));
  for (int y = 0; y < argb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    out.insert(out.end(), row, row + argb.width());
  }
  return out;
}

QImage& ImageOf(Image& image) { return image.data()->img; }
const QImage& ImageOf(const Image& image) { return image.data()->img; }

Image ImageFrom(const QImage& img) {
  Image out;
  out.data()->img = img.convertToFormat(QImage::Format_ARGB32);
  out.data()->bits = 24;
  return out;
}

namespace {

// Cuts the strip into images of the list's width, mask pixels made transparent.
void AppendStrip(std::vector<Image>& images, const Image& strip, Size size, Color mask) {
  if (strip.IsNull() || size.cx <= 0) return;
  const QRgb key = ToQColor(mask).rgb() & 0xFFFFFF;
  for (int x = 0; x + size.cx <= strip.Width(); x += size.cx) {
    QImage part = ImageOf(strip).copy(x, 0, size.cx, size.cy).convertToFormat(QImage::Format_ARGB32);
    for (int yy = 0; yy < part.height(); ++yy) {
      auto* line = reinterpret_cast<QRgb*>(part.scanLine(yy));
      for (int xx = 0; xx < part.width(); ++xx)
        if ((line[xx] & 0xFFFFFF) == key) line[xx] = 0;
    }
    images.push_back(ImageFrom(part));
  }
}

}  // namespace

ImageList::ImageList(const Image& strip, int image_cx, Color mask) : size_{image_cx, strip.Height()} {
  AppendStrip(images_, strip, size_, mask);
}

void ImageList::Add(const Image& strip, Color mask) {
  if (size_.cy == 0) size_.cy = strip.Height();
  AppendStrip(images_, strip, size_, mask);
}

}  // namespace plat::ui
