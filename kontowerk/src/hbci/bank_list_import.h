// Rebuilds the bank directory "finblz.dat" from a ";"-separated bank list (field 1
// bank code, 2 bank name, 8 HBCI version, 15 server address), after asking.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// "3.0" -> 300: a decimal version times 100, cut to a whole number, at least 220.
std::int32_t ParseHbciVersion(std::string_view text);

// choose_file returns the chosen path, or an empty text when the user cancelled.
void ImportBankList(const std::function<std::string()>& choose_file);
