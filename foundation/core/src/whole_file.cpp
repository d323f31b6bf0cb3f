// Replacing a file through a flushed temporary file and a rename.
#include "core/whole_file.h"

#include <algorithm>
#include <filesystem>

namespace {

// Large files go out in blocks, so one write never needs a huge single call.
constexpr std::size_t kBlock = 1 << 16;

bool WriteAll(const std::string& tmp, std::string_view bytes, plat::FileCause* cause) {
  plat::File file;
  if (!file.TryOpen(tmp, plat::File::Access::ReadWrite, plat::File::Create::Truncate, cause)) return false;
  try {
    for (std::size_t pos = 0; pos < bytes.size(); pos += kBlock)
      file.Write(bytes.data() + pos, std::min(kBlock, bytes.size() - pos));
    file.Flush();
  } catch (const plat::FileException& e) {
    if (cause) *cause = e.cause();
    return false;
  }
  return true;
}

// Only a missing file or a regular one may be replaced: a rename over a device,
// a pipe or a folder would put a plain file in its place.
bool Replaceable(const std::string& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  return !std::filesystem::exists(status) || std::filesystem::is_regular_file(status);
}

}  // namespace

bool WriteFileWhole(const std::string& path, std::string_view bytes, plat::FileCause* cause) {
  if (!Replaceable(path)) {
    if (cause) *cause = plat::FileCause::AccessDenied;
    return false;
  }
  const std::string tmp = path + ".tmp";
  if (WriteAll(tmp, bytes, cause) && plat::RenameFile(tmp, path, cause)) return true;
  plat::RemoveFile(tmp);
  return false;
}
