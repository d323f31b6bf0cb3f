// Wiping of secrets in the clear (PIN, TAN and every message that carries them):
// the one overwrite primitive, the wipe of a plain string, and WipedBytes, a byte
// string that overwrites each buffer it gives back to the heap and, when emptied or
// destroyed, its own storage, the short-string space included.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// Overwrites n bytes so that the compiler cannot drop the stores.
inline void WipeMemory(void* p, std::size_t n) {
  volatile unsigned char* bytes = static_cast<volatile unsigned char*>(p);
  for (std::size_t i = 0; i < n; ++i) bytes[i] = 0;
}

// Overwrites a plain string's whole storage before it is emptied: for a PIN or
// TAN that arrives as std::string.
inline void WipeString(std::string& s) {
  s.resize(s.capacity());
  WipeMemory(s.data(), s.size());
  s.clear();
}

template <class T>
struct WipingAllocator {
  using value_type = T;
  WipingAllocator() = default;
  template <class U>
  WipingAllocator(const WipingAllocator<U>&) {}
  T* allocate(std::size_t n) { return std::allocator<T>().allocate(n); }
  void deallocate(T* p, std::size_t n) {
    WipeMemory(p, n * sizeof(T));
    std::allocator<T>().deallocate(p, n);
  }
  template <class U>
  bool operator==(const WipingAllocator<U>&) const { return true; }
};

class WipedBytes {
 public:
  using String = std::basic_string<char, std::char_traits<char>, WipingAllocator<char>>;

  WipedBytes() = default;
  explicit WipedBytes(std::string_view bytes) : s_(bytes) {}
  WipedBytes(const WipedBytes&) = default;
  WipedBytes& operator=(const WipedBytes& other) {
    if (this != &other) {
      Clear();
      s_ = other.s_;
    }
    return *this;
  }
  ~WipedBytes() { Clear(); }

  // Overwrites the whole storage, then empties it.
  void Clear() {
    s_.resize(s_.capacity());
    WipeMemory(s_.data(), s_.size());
    s_.clear();
  }
  void Append(std::string_view bytes) { s_.append(bytes); }
  void Append(std::size_t n, char c) { s_.append(n, c); }
  WipedBytes& operator+=(std::string_view bytes) {
    s_.append(bytes);
    return *this;
  }
  WipedBytes& operator+=(char c) {
    s_.push_back(c);
    return *this;
  }
  void Replace(std::size_t at, std::size_t n, std::string_view bytes) { s_.replace(at, n, bytes); }
  void Reserve(std::size_t n) { s_.reserve(n); }

  std::size_t size() const { return s_.size(); }
  bool empty() const { return s_.empty(); }
  const char* data() const { return s_.data(); }
  char* data() { return s_.data(); }
  std::string_view View() const { return std::string_view(s_.data(), s_.size()); }
  operator std::string_view() const { return View(); }

 private:
  String s_;
};
