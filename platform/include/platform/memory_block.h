// Large blocks of memory for large arrays and for many small pieces that are
// made and given back together, as the rows of a long list: each block lies at
// a multiple of the block size, so a piece finds its block from its own
// address, and the system maps a block in huge pages where it offers them, so
// that filling it costs one page fault instead of one per 4 KB page. Fresh
// memory costs a large list more than the work on it: on a virtual machine a
// page fault can take 10 to 30 microseconds.
#pragma once

#include <cstddef>
#include <new>

namespace plat {

// The block size and alignment.
constexpr std::size_t kMemoryBlockBytes = std::size_t{2} << 20;

// bytes (a multiple of kMemoryBlockBytes) of memory at a multiple of
// kMemoryBlockBytes. Throws std::bad_alloc when memory runs out.
void* AllocateMemoryBlock(std::size_t bytes);
// Gives back a block of AllocateMemoryBlock with its size.
void FreeMemoryBlock(void* block, std::size_t bytes);

// The allocator of large arrays (std::vector<T, BlockAllocator<T>>): an array
// of half a block or more lies in blocks of its own, a smaller one on the heap.
template <class T>
class BlockAllocator {
 public:
  using value_type = T;

  BlockAllocator() noexcept = default;
  template <class U>
  BlockAllocator(const BlockAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n > kMaxCount) throw std::bad_array_new_length();
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kMemoryBlockBytes / 2) return static_cast<T*>(::operator new(bytes, std::align_val_t{alignof(T)}));
    return static_cast<T*>(AllocateMemoryBlock(Blocks(bytes)));
  }
  void deallocate(T* p, std::size_t n) noexcept {
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kMemoryBlockBytes / 2) ::operator delete(p, std::align_val_t{alignof(T)});
    else FreeMemoryBlock(p, Blocks(bytes));
  }
  friend bool operator==(const BlockAllocator&, const BlockAllocator&) noexcept { return true; }

 private:
  static constexpr std::size_t kMaxCount = (std::size_t{1} << 48) / sizeof(T);
  static std::size_t Blocks(std::size_t bytes) {
    return (bytes + kMemoryBlockBytes - 1) / kMemoryBlockBytes * kMemoryBlockBytes;
  }
};

}  // namespace plat
