// Dynamic libraries through dlopen/dlsym.
#include "platform/dynlib.h"

#include <dlfcn.h>

#include <utility>

#include "platform/folders.h"

namespace plat {

DynamicLibrary::~DynamicLibrary() { Close(); }

DynamicLibrary::DynamicLibrary(DynamicLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), error_(std::move(other.error_)) {}

DynamicLibrary& DynamicLibrary::operator=(DynamicLibrary&& other) noexcept {
  if (this != &other) {
    // The library held so far is closed before its handle is overwritten, since nothing else could
    // close it afterwards.
    Close();
    handle_ = std::exchange(other.handle_, nullptr);
    error_ = std::move(other.error_);
  }
  return *this;
}

bool DynamicLibrary::Open(const std::string& file_name) {
  Close();
  // Only a bare file name passes. With the folder put in front the path contains a slash, so
  // dlopen takes exactly that file and does not search the library path.
  if (file_name.empty() || file_name.find('/') != std::string::npos || file_name == "." ||
      file_name == "..") {
    error_ = "Ungültiger Bibliotheksname: " + file_name;
    return false;
  }
  const std::string path = ExecutableDir() + file_name;
  // RTLD_NOW resolves the library's undefined functions here, so a missing one makes Open fail
  // instead of a later call.
  handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* e = ::dlerror();
    error_ = "Die Bibliothek " + path + " konnte nicht geladen werden: " + (e ? e : "");
    return false;
  }
  error_.clear();
  return true;
}

void* DynamicLibrary::Symbol(const char* name) {
  if (!handle_) {
    error_ = "Keine Bibliothek geladen.";
    return nullptr;
  }
  ::dlerror();
  void* p = ::dlsym(handle_, name);
  if (!p) error_ = std::string("Die Funktion ") + name + " fehlt in der Bibliothek.";
  return p;
}

void DynamicLibrary::Close() noexcept {
  // Pointers obtained from Symbol must not be used after this. The null handle makes a second
  // Close do nothing.
  if (handle_) ::dlclose(handle_);
  handle_ = nullptr;
}

}  // namespace plat
