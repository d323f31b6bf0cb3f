// Loading the layer's own parts with dlopen from the folder of this library.
#include "layer_part.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

#include "platform/folders.h"

namespace plat {
namespace {

struct Part {
  void* entry = nullptr;
  std::string error;
};

std::mutex g_mutex;

std::map<std::string, Part>& Parts() {
  static std::map<std::string, Part> parts;
  return parts;
}

// The folder that holds libplatform.so; the executable's when the loader
// names this library without an absolute path.
std::string LayerFolder() {
  Dl_info info{};
  if (::dladdr(reinterpret_cast<void*>(&LayerFolder), &info) == 0 || !info.dli_fname || info.dli_fname[0] != '/')
    return ExecutableDir();
  const std::string path = info.dli_fname;
  return path.substr(0, path.rfind('/') + 1);
}

Part Load(const std::string& file_name, const char* entry) {
  Part part;
  const std::string path = LayerFolder() + file_name;
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* e = ::dlerror();
    part.error = "Die Bibliothek " + path + " konnte nicht geladen werden: " + (e ? e : "");
    return part;
  }
  part.entry = ::dlsym(handle, entry);
  if (!part.entry) part.error = "Die Funktion " + std::string(entry) + " fehlt in der Bibliothek " + path + ".";
  return part;
}

}  // namespace

void* LayerPartEntry(const char* file_name, const char* entry, std::string* error) {
  std::lock_guard lock(g_mutex);
  auto it = Parts().find(file_name);
  if (it == Parts().end()) it = Parts().emplace(file_name, Load(file_name, entry)).first;
  if (!it->second.entry && error) *error = it->second.error;
  return it->second.entry;
}

}  // namespace plat
