// The global heap of the platform: blocks that cross a library boundary.
#include "platform/global_memory.h"

#include <cstdlib>

namespace plat {

void* GlobalAllocZeroed(std::size_t size) { return size == 0 ? nullptr : std::calloc(1, size); }

void GlobalFree(void* block) { std::free(block); }

}  // namespace plat
