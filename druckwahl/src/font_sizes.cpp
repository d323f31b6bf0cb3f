// Finds a font size in the offered list.
#include "font_sizes.h"

#include <algorithm>

namespace druckwahl {

int FontSizeIndex(int points) {
  auto it = std::find(kFontSizes.begin(), kFontSizes.end(), points);
  if (it == kFontSizes.end()) it = std::find(kFontSizes.begin(), kFontSizes.end(), 10);
  return static_cast<int>(it - kFontSizes.begin());
}

}  // namespace druckwahl
