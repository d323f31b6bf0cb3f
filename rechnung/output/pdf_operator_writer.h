// Operators of a page and objects of the file written piece by piece into a
// buffer on the stack and appended to their text in one step.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "output/pdf_format.h"

namespace pdf {

// Pieces of an operator gathered in a buffer on the stack and appended to the
// string in one step, so that an operator with its numbers and text costs one
// copy instead of one append per piece; a piece that does not fit any more
// sends the buffer ahead. The rest is appended when the writer goes out of scope.
class OperatorWriter {
 public:
  explicit OperatorWriter(std::string& out) : out_(out) {}
  ~OperatorWriter() { Flush(); }
  OperatorWriter(const OperatorWriter&) = delete;
  OperatorWriter& operator=(const OperatorWriter&) = delete;

  OperatorWriter& Put(std::string_view text) {
    if (text.size() > Left()) {
      Flush();
      if (text.size() > kSize) {
        out_.append(text);
        return *this;
      }
    }
    std::memcpy(p_, text.data(), text.size());
    p_ += text.size();
    return *this;
  }
  OperatorWriter& Put(char c) {
    if (Left() < 1) Flush();
    *p_++ = c;
    return *this;
  }
  OperatorWriter& Int(std::int64_t value) {
    if (Left() < 20) Flush();
    p_ = PutDecimal(p_, value);
    return *this;
  }
  // Text for a string literal (see AppendEscaped).
  OperatorWriter& Escaped(std::string_view text) {
    for (;;) {
      const std::size_t n = std::min(text.size(), Left() / 2);
      p_ = PutEscaped(p_, text.substr(0, n));
      text.remove_prefix(n);
      if (text.empty()) return *this;
      Flush();
    }
  }

 private:
  static constexpr std::size_t kSize = 256;
  std::size_t Left() const { return static_cast<std::size_t>(buf_ + kSize - p_); }
  void Flush() {
    out_.append(buf_, p_);
    p_ = buf_;
  }

  std::string& out_;
  char buf_[kSize];
  char* p_ = buf_;
};

}  // namespace pdf
