// Little-endian integer fields of the byte formats: the record files, their
// side and count files, the backup's headers. One place for reading and writing
// them, whatever the processor's own byte order.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace plat {

// The integer of type T in the sizeof(T) bytes at p.
template <class T>
T LoadLE(const unsigned char* p) {
  static_assert(std::is_integral_v<T>);
  using U = std::make_unsigned_t<T>;
  U v = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&v, p, sizeof v);
  } else {
    for (std::size_t i = 0; i < sizeof(T); ++i) v = static_cast<U>(v | static_cast<U>(p[i]) << (8 * i));
  }
  return static_cast<T>(v);
}

// Writes v into the sizeof(T) bytes at p.
template <class T>
void StoreLE(unsigned char* p, T v) {
  static_assert(std::is_integral_v<T>);
  using U = std::make_unsigned_t<T>;
  const U u = static_cast<U>(v);
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(p, &u, sizeof u);
  } else {
    for (std::size_t i = 0; i < sizeof(T); ++i) p[i] = static_cast<unsigned char>(u >> (8 * i));
  }
}

// As LoadLE and StoreLE, moving p past the field.
template <class T>
T TakeLE(const unsigned char*& p) {
  const T v = LoadLE<T>(p);
  p += sizeof(T);
  return v;
}
template <class T>
void PutLE(unsigned char*& p, T v) {
  StoreLE<T>(p, v);
  p += sizeof(T);
}

}  // namespace plat
