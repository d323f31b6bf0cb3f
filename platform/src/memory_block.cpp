// Large aligned blocks from anonymous mappings, advised for huge pages. Under
// AddressSanitizer they come from the heap, so that the sanitizer sees them.
#include "platform/memory_block.h"

#include <sys/mman.h>

#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define PLAT_BLOCKS_FROM_HEAP
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLAT_BLOCKS_FROM_HEAP
#endif
#endif

namespace plat {

#ifdef PLAT_BLOCKS_FROM_HEAP

void* AllocateMemoryBlock(std::size_t bytes) { return ::operator new(bytes, std::align_val_t{kMemoryBlockBytes}); }
void FreeMemoryBlock(void* block, std::size_t) { ::operator delete(block, std::align_val_t{kMemoryBlockBytes}); }

#else

// One block more is mapped than asked for, and what lies before the first
// aligned address and behind the block is unmapped again.
void* AllocateMemoryBlock(std::size_t bytes) {
  const std::size_t mapped = bytes + kMemoryBlockBytes;
  void* raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = (start + kMemoryBlockBytes - 1) & ~(std::uintptr_t{kMemoryBlockBytes} - 1);
  if (aligned > start) munmap(raw, aligned - start);
  const std::uintptr_t end = aligned + bytes;
  if (start + mapped > end) munmap(reinterpret_cast<void*>(end), start + mapped - end);
  void* block = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
  madvise(block, bytes, MADV_HUGEPAGE);  // a system without them maps small pages
#endif
  return block;
}

void FreeMemoryBlock(void* block, std::size_t bytes) {
  if (block) munmap(block, bytes);
}

#endif

}  // namespace plat
