// Width tables of Helvetica and Helvetica-Bold for the codes 32 ... 122, from
// the standard font metrics of both Type 1 fonts.
#include "output/pdf_fonts.h"

namespace pdf {
namespace {

// Looks up character widths for text measurement in two tables that start at code 32, so a code's
// index is code - kFirst. Codes outside the tables count as 500, and any font number other than
// kHelveticaBold uses the regular table.
constexpr int kFirst = 32;
constexpr int kLast = 122;

constexpr int kHelveticaWidths[kLast - kFirst + 1] = {
    278, 278, 355, 556, 556, 889, 667, 222, 333, 333, 389, 584, 278,
    333, 278, 278, 556, 556, 556, 556, 556, 556, 556, 556, 556, 556,
    278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667, 611,
    778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667,
    611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556, 222,
    556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833,
    556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500,
};

// The rows run parallel to the regular table and need the same 91 entries. Code 65, "A", has index
// 33 and gives 722 here against 667 there.
constexpr int kHelveticaBoldWidths[kLast - kFirst + 1] = {
    278, 333, 474, 556, 556, 889, 722, 278, 333, 333, 389, 584, 278,
    333, 278, 278, 556, 556, 556, 556, 556, 556, 556, 556, 556, 556,
    333, 333, 584, 584, 584, 611, 975, 722, 722, 722, 722, 667, 611,
    778, 722, 278, 556, 722, 611, 833, 722, 778, 667, 778, 722, 667,
    611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556, 278,
    556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889,
    611, 611, 611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500,
};

}  // namespace

int CharWidth(int code, int font) {
  // This test has to come before the lookup, which does no bounds check.
  if (code < kFirst || code > kLast) return 500;
  const int* table = font == kHelveticaBold ? kHelveticaBoldWidths : kHelveticaWidths;
  return table[code - kFirst];
}

}  // namespace pdf
