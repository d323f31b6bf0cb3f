// The table's rows from another benchmark's output: the PDF writer's pages from
// bench_pdf's summary lines.
#pragma once

#include <string>
#include <vector>

#include "table.h"

namespace viewsbench {

// From bench_pdf's lines "10 <what>: <own writer> R pages/s (min-max), <Qt's
// writer> R pages/s (min-max), ratio X", one row per line of 10 pages: met at
// 20x for a file saved to disk ("saved ..."), at 100x for a file in memory.
std::vector<Row> PdfRows(const std::string& output);

}  // namespace viewsbench
