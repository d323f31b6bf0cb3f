// Parts of the platform layer that live in libraries of their own (printing
// on Qt's print support and CUPS, the network on libcurl), so that a program
// start neither loads nor binds them and the libraries they pull in. A part is
// loaded at its first use, by absolute path from the folder of libplatform.so
// itself, and stays loaded for the rest of the run.
#pragma once

#include <string>

namespace plat {

// The address of the part's entry function, or nullptr with the reason in
// *error (German, naming the file). A part that failed to load is not tried
// again. Safe from any thread.
void* LayerPartEntry(const char* file_name, const char* entry, std::string* error);

// The backend that a part's entry (Backend* entry(int version)) gives for the
// version both sides were built with; nullptr with the reason in *error.
template <class Backend>
Backend* LayerPartBackend(const char* file_name, const char* entry, int version, std::string* error) {
  auto make = reinterpret_cast<Backend* (*)(int)>(LayerPartEntry(file_name, entry, error));
  Backend* backend = make ? make(version) : nullptr;
  if (make && !backend && error) *error = "Die Bibliothek " + std::string(file_name) + " passt nicht zu diesem Programm.";
  return backend;
}

}  // namespace plat
