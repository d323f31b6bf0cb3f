// Reads a balance from an HBCI answer: credit/debit mark and a decimal amount with
// a comma, into signed cents.
#pragma once

#include <cstdint>
#include <string_view>

// Sign "C"/"c" keeps the amount, "D"/"d" negates it; amount digits with at most two
// decimals after ","; other bytes are ignored. 0 for any other sign, more than two
// decimals or an amount beyond the int32 range.
int ParseBalanceAmount(std::string_view sign, std::string_view amount, int32_t* cents);
