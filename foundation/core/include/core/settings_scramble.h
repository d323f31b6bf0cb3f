// The reversible scrambling of a few stored settings (banking user and customer
// id): letters and digits are shifted by their position through a second alphabet.
// Not a protection of secrets, only a way to keep the values from being read at a
// glance; the stored files depend on the alphabet, so it never changes.
#pragma once

#include <string>
#include <string_view>

// Lower-cases the text, then replaces the character at position i with plain index
// s (a-z 0..25, 0-9 26..35) by the character at (s + i) mod 36 of the second
// alphabet; every other character stays.
std::string ScrambleText(std::string_view text);

// The inverse of ScrambleText; the result is in lower case.
std::string UnscrambleText(std::string_view text);
