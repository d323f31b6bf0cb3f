// Loading the suite's own shared libraries at run time. A library is always taken
// from the executable's folder by absolute path, never through a search path or the
// current folder.
#pragma once

#include <string>

namespace plat {

class DynamicLibrary {
 public:
  DynamicLibrary() = default;
  ~DynamicLibrary();
  DynamicLibrary(DynamicLibrary&& other) noexcept;
  DynamicLibrary& operator=(DynamicLibrary&& other) noexcept;
  DynamicLibrary(const DynamicLibrary&) = delete;
  DynamicLibrary& operator=(const DynamicLibrary&) = delete;

  // Loads the file of that name (a bare file name such as "libmeldix.so") from the
  // executable's folder with every symbol resolved now and kept local. False (with
  // error()) when the name has a path part or loading fails.
  bool Open(const std::string& file_name);
  bool IsOpen() const { return handle_ != nullptr; }
  // The address of an exported symbol, or nullptr (with error()).
  void* Symbol(const char* name);
  void Close() noexcept;
  // The text of the last failure.
  const std::string& error() const { return error_; }

 private:
  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace plat
