// One named value of an HBCI dialog, also used as one component of a parsed
// segment: text or binary, with the escaping HBCI applies to its separators.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "hbci/wiped_bytes.h"

class MemFile;

// HBCI release-character escaping: "?" before each of ? + : ' @.
std::string HbciEscape(std::string_view text);
// The exact inverse of HbciEscape: "?" takes the next character literally.
std::string HbciUnescape(std::string_view text);
// The leading integer of a text, as atoi reads it (0 when there is none; clamped
// to the int32 range).
int32_t HbciTextToInt(std::string_view text);
// The text in Windows-1252 with the release character before each separator. The
// conversion comes first, so that the "?" standing for a character 1252 lacks is
// escaped like any other and never releases the separator after it.
WipedBytes HbciEscape1252(std::string_view utf8);
// Whether every character of the UTF-8 text exists in Windows-1252.
bool FitsCp1252(std::string_view utf8);

class CHbciVariable {
 public:
  enum Kind : int { kText = 0, kBinary = 1, kUnset = 2 };

  CHbciVariable() = default;
  ~CHbciVariable() { Clear(); }
  CHbciVariable(const CHbciVariable&) = default;
  CHbciVariable& operator=(const CHbciVariable&) = default;

  const std::string& Name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  int Element() const { return element_; }
  void SetElement(int element) { element_ = element; }
  int Kind() const { return kind_; }
  const std::string& Text() const { return text_; }
  const std::string& Binary() const { return binary_; }
  int32_t IntValue() const { return HbciTextToInt(text_); }

  void SetText(std::string_view text);
  void SetInt(int32_t value);
  // The value becomes n plus the numeric value of the old text.
  void AddInt(int32_t n);
  void SetUnescaped(std::string_view escaped);
  // Reads n bytes from the file's current position as the binary value; false
  // (value unchanged) when the file holds fewer.
  bool SetBinary(MemFile& file, std::size_t n);
  void SetBinary(std::string_view bytes);
  // Empties the value (wiping its bytes); the variable holds the empty text.
  void Clear();
  // Empties the value and marks it as not there: what look-ups return for a miss.
  void MakeUnset();
  // Empties name, value and element number: a free slot.
  void Free();

  // The text as it goes into a message: in 1252, escaped.
  WipedBytes GetEscaped() const { return HbciEscape1252(text_); }
  // "@n@" and the bytes when the binary value has at least one byte; 1 then.
  int WriteEncoded(MemFile& file) const;
  void WriteBinary(MemFile& file) const;
  void CopyBinaryTo(MemFile& file) const;

 private:
  std::string name_;
  int element_ = 0;
  int kind_ = kUnset;
  std::string text_;
  std::string binary_;
};
