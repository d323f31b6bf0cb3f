// The font sizes the dialog offers, in points, in list order.
#pragma once

#include <array>

namespace druckwahl {

inline constexpr std::array<int, 17> kFontSizes = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 30, 36, 48, 76};

// The list index of the size, or that of 10 when the size is not offered.
int FontSizeIndex(int points);

}  // namespace druckwahl
