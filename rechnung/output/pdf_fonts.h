// Character widths of the two standard fonts the PDF writer uses (Helvetica and
// Helvetica-Bold, not embedded), for measuring text during layout.
#pragma once

#include <cstdint>

namespace pdf {

enum : int { kHelvetica = 0, kHelveticaBold = 1 };

// Width of a 1252 character code (0 ... 255) in thousandths of the font size:
// the Type 1 metrics of the glyph that WinAnsiEncoding gives the code.
int CharWidth(int code, int font);
// The 256 widths of a font at once, for measuring a whole text.
const std::uint16_t* CharWidths(int font);

}  // namespace pdf
