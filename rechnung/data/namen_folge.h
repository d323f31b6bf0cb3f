// The order of the customer index: names compared without regard to case,
// character by character by their folded 1252 values, a name before every
// longer one that begins with it. For names that 1252 can hold this is the
// order of plat::CompareNoCase.
#pragma once

#include <span>
#include <string_view>

// Folds 1252 bytes in place (plat::Lower1252 of each).
void FalteNamen1252(std::span<char> bytes);

// <0, 0 or >0 as the 1252 name a comes before, with or after b.
int VergleicheNamen1252(std::string_view a, std::string_view b);
