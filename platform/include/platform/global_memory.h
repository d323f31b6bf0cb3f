// Memory handed across a library boundary: one library allocates a block that the
// caller later frees, so both must use the same heap. The block comes from this
// shared platform library, and so does its free call.
#pragma once

#include <cstddef>

namespace plat {

// A zero-filled block of size bytes; nullptr when memory runs out (or size is 0).
void* GlobalAllocZeroed(std::size_t size);
// Frees a block of GlobalAllocZeroed; nullptr is allowed.
void GlobalFree(void* block);

}  // namespace plat
