// Pictures for the PDF writer: JPEG frame headers, picture files and the
// conversion of decoded pictures to the RGB and indexed image data of the file.
#include "output/pdf_picture.h"

#include <algorithm>
#include <unordered_map>

#include "output/pdf_format.h"
#include "platform/bounded_read.h"
#include "platform/ui/image.h"

namespace {

// c composed with alpha a over white.
std::uint8_t OverWhite(std::uint8_t c, std::uint8_t a) {
  if (a == 255) return c;  // opaque, as most pixels are
  return static_cast<std::uint8_t>((c * a + 255 * (255 - a) + 127) / 255);
}

int Be16(std::string_view b, std::size_t i) {
  return static_cast<unsigned char>(b[i]) << 8 | static_cast<unsigned char>(b[i + 1]);
}

bool IsStandaloneMarker(int m) { return m == 0x01 || (m >= 0xD0 && m <= 0xD8); }

// Baseline, extended sequential and progressive Huffman frames: what DCTDecode reads.
bool IsSupportedFrame(int m) { return m == 0xC0 || m == 0xC1 || m == 0xC2; }

// Every other frame kind a JPEG may carry (lossless, arithmetic, hierarchical).
bool IsOtherFrame(int m) { return m >= 0xC3 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC; }

std::optional<JpegInfo> ReadFrame(std::string_view seg, bool adobe) {
  if (seg.size() < 6) return std::nullopt;
  JpegInfo info;
  info.height = Be16(seg, 1);
  info.width = Be16(seg, 3);
  info.components = static_cast<unsigned char>(seg[5]);
  info.adobe = adobe;
  bool ok = static_cast<unsigned char>(seg[0]) == 8 && info.width > 0 && info.height > 0 &&
            (info.components == 1 || info.components == 3 || info.components == 4);
  return ok ? std::optional<JpegInfo>(info) : std::nullopt;
}

}  // namespace

bool PdfPicture::IsValid() const {
  if (width <= 0 || height <= 0 || width > 65535 || height > 65535) return false;
  const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (!IsIndexed()) return pixels.size() == count;
  if (palette.size() > 256 || indices.size() != count) return false;
  std::uint8_t highest = 0;  // a loop without exits, which the compiler runs many bytes at a time
  for (const std::uint8_t i : indices) highest = std::max(highest, i);
  return highest < palette.size();
}

std::vector<PdfPixel> GreyPalette() {
  std::vector<PdfPixel> palette(256);
  for (int i = 0; i < 256; ++i) {
    auto v = static_cast<std::uint8_t>(i);
    palette[static_cast<std::size_t>(i)] = {v, v, v, 255};
  }
  return palette;
}

std::optional<JpegInfo> ReadJpegInfo(std::string_view b) {
  if (b.size() < 4 || Be16(b, 0) != 0xFFD8) return std::nullopt;
  bool adobe = false;
  std::size_t i = 2;
  while (i + 1 < b.size()) {
    if (static_cast<unsigned char>(b[i]) != 0xFF) return std::nullopt;
    int m = static_cast<unsigned char>(b[i + 1]);
    i += 2;
    if (m == 0xFF) {  // fill byte before the marker
      --i;
      continue;
    }
    if (IsStandaloneMarker(m)) continue;
    if (m == 0xD9 || m == 0xDA || IsOtherFrame(m) || i + 2 > b.size()) return std::nullopt;
    auto len = static_cast<std::size_t>(Be16(b, i));
    if (len < 2 || i + len > b.size()) return std::nullopt;
    std::string_view seg = b.substr(i + 2, len - 2);
    if (IsSupportedFrame(m)) return ReadFrame(seg, adobe);
    if (m == 0xEE && seg.substr(0, 5) == "Adobe") adobe = true;
    i += len;
  }
  return std::nullopt;
}

std::optional<std::string> ReadPictureFile(const std::string& path) {
  std::string bytes;
  if (!plat::ReadFileWithin(path, plat::ui::kPictureFileLimit, &bytes).ok()) return std::nullopt;
  return bytes;
}

// Neighbouring pixels mostly share their colour: the colour of the pixel
// before is looked up only once.
void IndexFewColours(PdfPicture* picture) {
  if (picture->IsIndexed() || picture->pixels.empty()) return;
  std::unordered_map<std::uint32_t, std::uint8_t> index_of;
  std::vector<PdfPixel> palette;
  std::vector<std::uint8_t> indices;
  indices.reserve(picture->pixels.size());
  std::uint32_t last_key = 0xFFFFFFFF;  // no colour: keys have 24 bits
  std::uint8_t last_index = 0;
  for (const PdfPixel& p : picture->pixels) {
    PdfPixel c{OverWhite(p.r, p.a), OverWhite(p.g, p.a), OverWhite(p.b, p.a), 255};
    const std::uint32_t key = static_cast<std::uint32_t>(c.r) << 16 | c.g << 8 | c.b;
    if (key != last_key) {
      auto it = index_of.find(key);
      if (it == index_of.end()) {
        if (palette.size() == 256) return;  // more colours: stays true colour
        it = index_of.emplace(key, static_cast<std::uint8_t>(palette.size())).first;
        palette.push_back(c);
      }
      last_key = key;
      last_index = it->second;
    }
    indices.push_back(last_index);
  }
  picture->palette = std::move(palette);
  picture->indices = std::move(indices);
  picture->pixels.clear();
}

std::string PictureToRgb(const PdfPicture& picture) {
  std::string rgb;
  rgb.reserve(picture.pixels.size() * 3);
  for (const PdfPixel& p : picture.pixels) {
    rgb += static_cast<char>(OverWhite(p.r, p.a));
    rgb += static_cast<char>(OverWhite(p.g, p.a));
    rgb += static_cast<char>(OverWhite(p.b, p.a));
  }
  return rgb;
}

std::string PictureToIndexed(const PdfPicture& picture, std::string* palette_text) {
  *palette_text = "[ /Indexed /DeviceRGB 255 <";
  for (std::size_t i = 0; i < 256; ++i) {
    PdfPixel p = i < picture.palette.size() ? picture.palette[i] : PdfPixel{};
    if (i > 0) *palette_text += ' ';
    pdf::AppendHexByte(*palette_text, OverWhite(p.r, p.a));
    pdf::AppendHexByte(*palette_text, OverWhite(p.g, p.a));
    pdf::AppendHexByte(*palette_text, OverWhite(p.b, p.a));
  }
  *palette_text += ">]";
  return std::string(picture.indices.begin(), picture.indices.end());
}
