// Secret wiping through libsodium's guaranteed overwrite.
#include "platform/secure_wipe.h"

#include <sodium.h>

namespace plat {

void SecureWipe(void* p, std::size_t n) {
  if (p && n) sodium_memzero(p, n);
}

void SecureWipe(std::string& s) {
  s.resize(s.capacity());
  SecureWipe(s.data(), s.size());
  s.clear();
}

}  // namespace plat
