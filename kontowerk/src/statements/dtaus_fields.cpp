// The small readers of DTAUS files: the file-name pattern, the document letters
// and fixed-width fields.
#include <algorithm>
#include <cstring>

#include "statements/digit_run.h"
#include "statements/dtaus_reader.h"

namespace {

// Characters [at, at + n) as a number; -1 when they are not all digits.
int DigitsAt(std::string_view text, std::size_t at, std::size_t n) {
  // substr shortens the piece when the text ends early, so the length comparison then yields -1.
  const std::string_view digits = text.substr(at, n);
  if (DigitRunLength(digits) != n) return -1;
  return LeadingDigits(digits).value_or(-1);
}

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

int ParseDtausFileName(std::string_view text, CDatum& date, CUhrzeit& time, int& kind) {
  // The last field ends at index 19; this check also keeps every substr start within the text.
  if (text.size() < 20) return 0;
  const int k = DigitsAt(text, 7, 1), day = DigitsAt(text, 8, 2), month = DigitsAt(text, 10, 2);
  const int year = DigitsAt(text, 12, 4), hour = DigitsAt(text, 16, 2), minute = DigitsAt(text, 18, 2);
  // The -1 of a non-numeric field lies below every lower bound, so it fails here too.
  if (!InRange(k, 0, 4) || !InRange(day, 1, 31) || !InRange(month, 1, 12) || !InRange(year, 1990, 2100) ||
      !InRange(hour, 0, 23) || !InRange(minute, 0, 59)) {
    return 0;
  }
  // Outputs are written only after all checks, so a 0 leaves the caller's values untouched.
  CDatum parsed;
  parsed.Set(day, month, year);
  date = parsed;
  time.Set(hour, minute);
  kind = k;
  return 1;
}

int GetDocumentType(char letter) {
  static constexpr char kLetters[] = "AKVBTXP";
  // strchr would also match the terminating NUL and give 8, hence the test of letter.
  const char* at = letter ? std::strchr(kLetters, letter) : nullptr;
  return at ? static_cast<int>(at - kLetters) + 1 : 0;
}

std::string ExtractField(const char* bytes, std::size_t length, bool trimLeft, bool trimRight) {
  std::string field(bytes, length);
  for (char& c : field) {
    if (c == '\0') c = ' ';
  }
  // For an all-blank field npos is capped to the size, and everything is erased.
  if (trimLeft) field.erase(0, std::min(field.find_first_not_of(' '), field.size()));
  // With no character left but blanks, npos + 1 wraps to 0 and the field becomes empty.
  if (trimRight) field.erase(field.find_last_not_of(' ') + 1);
  return field;
}
