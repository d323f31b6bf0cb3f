// The memory of the packed rows (row_cells.h): pieces cut one behind the other
// from large blocks of the platform (platform/memory_block.h), each block
// counting the pieces in it and given back with its last one. A list of
// 200,000 rows then takes a dozen blocks instead of 200,000 allocations, with
// no bookkeeping bytes per row, and few page faults. A piece of more than a
// quarter block gets a block of its own. Any thread may give back a piece.
#pragma once

#include <cstddef>

namespace views {

// Room for n bytes (n > 0), to be given back with FreeRowBytes.
char* AllocateRowBytes(std::size_t n);
// Gives back a piece of AllocateRowBytes; nullptr is allowed.
void FreeRowBytes(char* bytes);

struct RowBytesFree {
  void operator()(char* bytes) const { FreeRowBytes(bytes); }
};

}  // namespace views
