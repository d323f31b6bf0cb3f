// Splitting a text at a separator character.
#include "core/split_string.h"

// Cuts a text into at most kMaxParts parts for GetAt; text beyond the last part is dropped. An
// empty text counts as one empty part.
int CSplitString::Split(std::string_view text, char separator) {
  for (auto& p : parts_) p.clear();
  count_ = 0;
  std::size_t pos = 0;
  while (count_ < kMaxParts) {
    const std::size_t at = text.find(separator, pos);
    if (at == std::string_view::npos) {
      parts_[static_cast<std::size_t>(count_++)] = text.substr(pos);
      break;
    }
    parts_[static_cast<std::size_t>(count_++)] = text.substr(pos, at - pos);
    // A separator at the end leaves an empty last part.
    pos = at + 1;
  }
  return count_;
}

std::string CSplitString::GetAt(int i) const {
  if (i < 0 || i >= kMaxParts) return {};
  return parts_[static_cast<std::size_t>(i)];
}
