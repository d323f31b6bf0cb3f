// Row memory cut from counted blocks.
#include "dialogs/liste/row_blocks.h"

#include <atomic>
#include <cstdint>
#include <new>

#include "platform/memory_block.h"

namespace views {

namespace {

constexpr std::size_t kBlock = plat::kMemoryBlockBytes;

// The head of a block: the pieces in it (and the hold of the thread filling it)
// and its size.
struct Block {
  std::atomic<std::size_t> pieces;
  std::size_t bytes;
};
constexpr std::size_t kHead = sizeof(Block);

Block* NewBlock(std::size_t bytes) { return new (plat::AllocateMemoryBlock(bytes)) Block{{1}, bytes}; }

void Release(Block* block) {
  if (block->pieces.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  const std::size_t bytes = block->bytes;
  block->~Block();
  plat::FreeMemoryBlock(block, bytes);
}

// The block this thread cuts pieces from, held until the next one is begun.
struct Filling {
  Block* block = nullptr;
  std::size_t used = 0;
  ~Filling() {
    if (block) Release(block);
  }
};
thread_local Filling filling;

}  // namespace

char* AllocateRowBytes(std::size_t n) {
  if (n > kBlock / 4) {
    Block* own = NewBlock((kHead + n + kBlock - 1) / kBlock * kBlock);  // counts this piece
    return reinterpret_cast<char*>(own) + kHead;
  }
  Filling& f = filling;
  if (!f.block || kBlock - f.used < n) {
    Block* next = NewBlock(kBlock);  // counts the thread's hold
    if (f.block) Release(f.block);
    f.block = next;
    f.used = kHead;
  }
  f.block->pieces.fetch_add(1, std::memory_order_relaxed);
  char* piece = reinterpret_cast<char*>(f.block) + f.used;
  f.used += n;
  return piece;
}

// A piece lies within the first block size of its block, whose head begins at
// the multiple of the block size below it.
void FreeRowBytes(char* bytes) {
  if (!bytes) return;
  const std::uintptr_t head = reinterpret_cast<std::uintptr_t>(bytes) & ~(std::uintptr_t{kBlock} - 1);
  Release(reinterpret_cast<Block*>(head));
}

}  // namespace views
