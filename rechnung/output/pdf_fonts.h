// Character widths of the two standard fonts the PDF writer uses (Helvetica and
// Helvetica-Bold, not embedded), for measuring text during layout.
#pragma once

namespace pdf {

enum : int { kHelvetica = 0, kHelveticaBold = 1 };

// Width of a 1252 character code in thousandths of the font size: the Type 1
// metrics for the codes 32 ... 122 (39 and 96 as the single quotes), 500 for
// every other code.
int CharWidth(int code, int font);

}  // namespace pdf
