// The registered country-name lookup.
#include "data/land_text.h"

#include <utility>

namespace {

// Holds one lookup for the whole program in a function-local static, so it exists whenever a
// caller first registers.
LandTextSource& Source() {
  static LandTextSource source;
  return source;
}

}  // namespace

void SetLandTextSource(LandTextSource source) { Source() = std::move(source); }

std::string GetLandText(int index) { return Source() ? Source()(index) : std::string(); }
