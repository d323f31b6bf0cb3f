// Large memory blocks: each at a multiple of the block size and whole to its
// last byte, and arrays that grow from the heap into blocks keep what they hold.
#include "platform/memory_block.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

bool Aligned(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % plat::kMemoryBlockBytes == 0; }

TEST(MemoryBlock, BlocksLieAtMultiplesOfTheirSizeAndAreWhole) {
  for (const std::size_t blocks : {1u, 3u}) {
    const std::size_t bytes = blocks * plat::kMemoryBlockBytes;
    auto* p = static_cast<unsigned char*>(plat::AllocateMemoryBlock(bytes));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(Aligned(p)) << blocks;
    std::memset(p, 0x5A, bytes);
    EXPECT_EQ(p[bytes - 1], 0x5A);
    plat::FreeMemoryBlock(p, bytes);
  }
}

TEST(MemoryBlock, ArraysGrowFromTheHeapIntoBlocks) {
  std::vector<std::uint64_t, plat::BlockAllocator<std::uint64_t>> values;
  for (std::uint64_t i = 0; i < 1'000'000; ++i) values.push_back(i * 7);  // far beyond half a block
  EXPECT_TRUE(Aligned(values.data()));
  for (std::uint64_t i = 0; i < values.size(); i += 999) ASSERT_EQ(values[i], i * 7) << i;
  values.resize(10);
  values.shrink_to_fit();  // back on the heap
  EXPECT_EQ(values.back(), 63u);
}

}  // namespace
