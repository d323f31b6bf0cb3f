// Decoding pictures for the PDF writer through the platform's picture loader,
// and the pictures kept with the bytes of their files.
#include "output/picture_loader.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/ui/image.h"

namespace {

using Decoded = std::shared_ptr<const PdfPicture>;

std::uint8_t Channel(std::uint32_t argb, int shift) { return static_cast<std::uint8_t>(argb >> shift); }

Decoded Decode(const std::string& bytes) {
  plat::ui::Image image;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (!image.LoadData({data, bytes.size()}) || image.Width() <= 0 || image.Height() <= 0) return nullptr;
  auto picture = std::make_shared<PdfPicture>();
  picture->width = image.Width();
  picture->height = image.Height();
  const std::vector<std::uint32_t> argb = image.Pixels();
  picture->pixels.reserve(argb.size());
  for (const std::uint32_t p : argb)
    picture->pixels.push_back(PdfPixel{Channel(p, 16), Channel(p, 8), Channel(p, 0), Channel(p, 24)});
  IndexFewColours(picture.get());
  return picture;
}

// A decoded picture with the path and the bytes it came from.
struct Kept {
  std::string path;
  std::string bytes;
  Decoded picture;
};

// A few paths (the logos of the letterheads), each with its latest picture; a
// picture of more pixels than a large logo has (some 2000 x 500) is not kept,
// so that the kept pictures take a few megabytes at most.
constexpr std::size_t kKeptPaths = 4;
constexpr std::size_t kKeptPixels = 1u << 20;

class KeptPictures {
 public:
  Decoded Find(const std::string& path, const std::string& bytes) {
    const std::lock_guard<std::mutex> lock(mutex_);
    auto it = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.path == path; });
    return it != kept_.end() && it->bytes == bytes ? it->picture : nullptr;
  }

  // The entry of the path is replaced; a new path drops the one kept longest.
  void Keep(const std::string& path, std::string bytes, Decoded picture) {
    if (static_cast<std::size_t>(picture->width) * static_cast<std::size_t>(picture->height) > kKeptPixels) return;
    const std::lock_guard<std::mutex> lock(mutex_);
    std::erase_if(kept_, [&](const Kept& k) { return k.path == path; });
    if (kept_.size() == kKeptPaths) kept_.erase(kept_.begin());
    kept_.push_back({path, std::move(bytes), std::move(picture)});
  }

 private:
  std::mutex mutex_;
  std::vector<Kept> kept_;
};

KeptPictures& TheKeptPictures() {
  static KeptPictures kept;
  return kept;
}

Decoded DecodedFile(const std::string& path) {
  std::optional<std::string> bytes = ReadPictureFile(path);
  if (!bytes) return nullptr;
  if (Decoded kept = TheKeptPictures().Find(path, *bytes)) return kept;
  Decoded picture = Decode(*bytes);
  if (picture) TheKeptPictures().Keep(path, std::move(*bytes), picture);
  return picture;
}

}  // namespace

bool LoadPdfPicture(const std::string& path, PdfPicture* out) {
  const Decoded picture = DecodedFile(path);
  if (!picture) return false;
  *out = *picture;
  return true;
}

plat::ui::Size PdfPictureSize(const std::string& path) {
  const Decoded picture = DecodedFile(path);
  return picture ? plat::ui::Size{picture->width, picture->height} : plat::ui::Size{};
}
