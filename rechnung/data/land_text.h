// Where the address texts find the name of a country: the country list registers
// its lookup here when it is loaded, so the records need not know the list.
#pragma once

#include <functional>
#include <string>

using LandTextSource = std::function<std::string(int index)>;

// Replaces the lookup; an empty function removes it.
void SetLandTextSource(LandTextSource source);
// The name of the country with that index; empty without a lookup.
std::string GetLandText(int index);
