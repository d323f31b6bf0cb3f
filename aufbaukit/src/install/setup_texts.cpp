// The formatter of the installer's texts.
#include "install/setup_texts.h"

// Copies the pattern in one pass. "%s" and "%d" both take the next string as it is, surplus values
// are dropped, and any other "%" is copied unchanged.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string> values) {
  std::string out;
  auto next = values.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool place = pattern[i] == '%' && i + 1 < pattern.size();
    if (place && (pattern[i + 1] == 's' || pattern[i + 1] == 'd')) {
      if (next != values.end()) out += *next++;
      ++i;
    } else if (place && pattern[i + 1] == '%') {
      out += '%';
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}
