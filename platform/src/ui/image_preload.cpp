// Pictures decoded ahead on a worker thread and shared by every later load of
// the same unchanged file.
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>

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

struct Preload {
  FileStamp stamp;
  std::shared_future<std::shared_ptr<const Decoded>> result;
};

std::mutex g_mutex;

std::map<std::string, Preload>& Preloads() {
  static std::map<std::string, Preload> preloads;
  return preloads;
}

std::shared_ptr<const Decoded> Decode(const std::string& path) {
  auto d = std::make_shared<Decoded>();
  d->ok = DecodeImageFile(path, d->data);
  return d;
}

}  // namespace

void PreloadImage(const std::string& path) {
  FileStamp stamp;
  if (!StampOf(path, stamp)) return;
  std::lock_guard lock(g_mutex);
  Preload& p = Preloads()[path];
  if (p.result.valid() && p.stamp == stamp) return;
  p.stamp = stamp;
  p.result = std::async(std::launch::async, Decode, path).share();
}

bool TakePreloadedImage(const std::string& path, Image::Data& d) {
  std::shared_future<std::shared_ptr<const Decoded>> result;
  Preload stale;  // left after the lock, so that no wait for its worker holds it
  {
    std::lock_guard lock(g_mutex);
    auto it = Preloads().find(path);
    if (it == Preloads().end()) return false;
    FileStamp now;
    if (!StampOf(path, now) || !(now == it->second.stamp)) {
      stale = std::move(it->second);
      Preloads().erase(it);
      return false;
    }
    result = it->second.result;
  }
  const std::shared_ptr<const Decoded> decoded = result.get();
  if (!decoded->ok) return false;
  d = decoded->data;
  return true;
}

void DropPreloadedImages() {
  std::map<std::string, Preload> dropped;
  {
    std::lock_guard lock(g_mutex);
    dropped.swap(Preloads());
  }
  for (auto& [path, p] : dropped)
    if (p.result.valid()) p.result.wait();
}

}  // namespace plat::ui
