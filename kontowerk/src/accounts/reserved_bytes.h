// Reserved runs of a stored record: written as zeros, skipped when read.
#pragma once

#include <vector>

#include "core/record_stream.h"

inline void ExchangeReserved(CRecordStream& stream, int n) {
  std::vector<unsigned char> zeros(static_cast<std::size_t>(n), 0);
  stream.ExchangeBytes(zeros.data(), n);
}
