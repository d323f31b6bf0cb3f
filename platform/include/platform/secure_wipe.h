// Overwriting secrets in memory (PIN, TAN) so that the stores survive the
// optimiser, before their storage is reused or given back.
#pragma once

#include <cstddef>
#include <string>

namespace plat {

// Overwrites n bytes at p with zeros.
void SecureWipe(void* p, std::size_t n);
// Overwrites the string's whole storage, then empties it.
void SecureWipe(std::string& s);

}  // namespace plat
