// What every export needs: the C linkage and visibility of an exported function,
// the library's one last-error text, and the blocks' text fields read and written
// within their widths (Windows-1252 outside, UTF-8 inside).
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

#include "kontowerk/hbci_blocks.h"

#define KONTOWERK_EXPORT extern "C" __attribute__((visibility("default")))

class CHbciKonto;

// The last-error text of the library: empty when it is loaded.
extern std::string g_strLastError;

// The text of a field of width bytes, up to its zero or the field's end.
std::string ReadField(const char* field, std::size_t width);
// A secret (PIN, TAN) the same way; no copy of it is left behind but in *out.
void ReadSecret(const char* field, std::size_t width, std::string* out);
// Writes at most max_chars characters and zero-fills the rest of the field.
void WriteField(char* field, std::size_t width, const std::string& utf8, std::size_t max_chars);

template <std::size_t N>
std::string ReadField(const char (&field)[N]) {
  return ReadField(field, N);
}
template <std::size_t N>
void WriteField(char (&field)[N], const std::string& utf8, std::size_t max_chars = N - 1) {
  WriteField(field, N, utf8, max_chars);
}

// Reads the account block into *account (the holder too when asked) and checks
// it; false for a null block or one that fails the check.
bool ReadKonto(const HbciKontoInfo* block, bool with_holder, CHbciKonto* account);

// The blocks' pointer fields are unaligned: read and written byte-wise.
template <class T>
T* ReadPointer(const void* field) {
  T* p = nullptr;
  std::memcpy(&p, field, sizeof p);
  return p;
}
template <class T>
void WritePointer(void* field, T* p) {
  std::memcpy(field, &p, sizeof p);
}
