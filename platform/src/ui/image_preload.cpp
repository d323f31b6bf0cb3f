// Pictures decoded ahead on a worker thread, one after the other, and shared by
// every later load of the same unchanged file or the same embedded bytes.
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "image_data.h"

namespace plat::ui {
namespace {

// What identifies the file's content for the preload: its size and time.
struct FileStamp {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type time;
  bool operator==(const FileStamp&) const = default;
};

bool StampOf(const std::string& path, FileStamp& stamp) {
  std::error_code ec;
  stamp.size = std::filesystem::file_size(path, ec);
  if (ec) return false;
  stamp.time = std::filesystem::last_write_time(path, ec);
  return !ec;
}

struct Decoded {
  bool ok = false;
  Image::Data data;
};
using Result = std::shared_future<std::shared_ptr<const Decoded>>;

struct FilePreload {
  FileStamp stamp;
  Result result;
};

std::mutex g_mutex;
// The decode started last: each new one waits for it, so that one worker
// decodes at a time and the UI thread keeps a core of its own.
Result g_last;

std::map<std::string, FilePreload>& FilePreloads() {
  static std::map<std::string, FilePreload> preloads;
  return preloads;
}

// Keyed by the bytes themselves, so that only the very same data is served.
std::map<std::string, Result>& DataPreloads() {
  static std::map<std::string, Result> preloads;
  return preloads;
}

std::shared_ptr<const Decoded> DecodeFile(const std::string& path) {
  auto d = std::make_shared<Decoded>();
  d->ok = DecodeImageFile(path, d->data);
  return d;
}

std::shared_ptr<const Decoded> DecodeData(const std::string& bytes) {
  auto d = std::make_shared<Decoded>();
  d->ok = DecodeImageData({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}, d->data);
  return d;
}

std::string KeyOf(std::span<const unsigned char> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Starts the decode after the one started before it (under g_mutex).
template <class Decode>
Result Start(Decode decode) {
  Result before = g_last;
  g_last = std::async(std::launch::async, [before, decode] {
             if (before.valid()) before.wait();
             return decode();
           }).share();
  return g_last;
}

// Waits for the decode outside the lock; the picture is shared, not copied.
bool Take(const Result& result, Image::Data& d) {
  const std::shared_ptr<const Decoded> decoded = result.get();
  if (!decoded->ok) return false;
  d = decoded->data;
  return true;
}

}  // namespace

void PreloadImage(const std::string& path) {
  FileStamp stamp;
  if (!StampOf(path, stamp)) return;
  std::lock_guard lock(g_mutex);
  FilePreload& p = FilePreloads()[path];
  if (p.result.valid() && p.stamp == stamp) return;
  p.stamp = stamp;
  p.result = Start([path] { return DecodeFile(path); });
}

void PreloadImageData(std::span<const unsigned char> bytes) {
  std::string key = KeyOf(bytes);
  std::lock_guard lock(g_mutex);
  Result& result = DataPreloads()[key];
  if (!result.valid()) result = Start([bytes = std::move(key)] { return DecodeData(bytes); });
}

bool TakePreloadedImage(const std::string& path, Image::Data& d) {
  Result result;
  FilePreload stale;  // left after the lock, so that no wait for its worker holds it
  {
    std::lock_guard lock(g_mutex);
    auto it = FilePreloads().find(path);
    if (it == FilePreloads().end()) return false;
    FileStamp now;
    if (!StampOf(path, now) || !(now == it->second.stamp)) {
      stale = std::move(it->second);
      FilePreloads().erase(it);
      return false;
    }
    result = it->second.result;
  }
  return Take(result, d);
}

bool TakePreloadedData(std::span<const unsigned char> bytes, Image::Data& d) {
  Result result;
  {
    std::lock_guard lock(g_mutex);
    if (DataPreloads().empty()) return false;
    auto it = DataPreloads().find(KeyOf(bytes));
    if (it == DataPreloads().end()) return false;
    result = it->second;
  }
  return Take(result, d);
}

void DropPreloadedImages() {
  std::map<std::string, FilePreload> files;
  std::map<std::string, Result> data;
  Result last;
  {
    std::lock_guard lock(g_mutex);
    files.swap(FilePreloads());
    data.swap(DataPreloads());
    last = std::exchange(g_last, Result{});
  }
  if (last.valid()) last.wait();
  for (auto& [path, p] : files)
    if (p.result.valid()) p.result.wait();
  for (auto& [key, result] : data) result.wait();
}

}  // namespace plat::ui
