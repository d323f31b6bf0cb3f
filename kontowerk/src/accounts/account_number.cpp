// Account numbers of statement lines and their comparison.
#include "accounts/account_number.h"

#include "platform/codec.h"

namespace {

// A text made only of skipped characters gives an empty view, because substr(npos) would throw.
std::string_view SkipLeading(std::string_view text, std::string_view chars) {
  const std::size_t first = text.find_first_not_of(chars);
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

}  // namespace

std::string StatementAccountNumber(std::string_view number) {
  // Two passes in this order: "00 0123" becomes " 0123", then "0123".
  return plat::CutChars(SkipLeading(SkipLeading(number, "0"), " "), 10);
}

bool SameAccountNumber(std::string_view a, std::string_view b) {
  // Numbers holding only zeros and blanks match an empty one.
  return SkipLeading(a, "0 ") == SkipLeading(b, "0 ");
}
