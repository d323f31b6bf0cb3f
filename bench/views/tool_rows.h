// The table's rows from other benchmarks' output: append then save from
// records_bench's JSON, the PDF writer's pages from bench_pdf's summary lines.
#pragma once

#include <string>
#include <vector>

#include "table.h"

namespace viewsbench {

// From the JSON of records_bench's BM_AppendThenSave: 10,000 appends each with a
// save against 10,000 plain numbered appends (its reference), and the growth
// from 1,000 to 10,000.
std::vector<Row> AppendSaveRows(const std::string& json);

// From bench_pdf's lines "10 <what>: <own writer> R pages/s (min-max), <Qt's
// writer> R pages/s (min-max), ratio X", one row per line of 10 pages: met at
// 20x for a file saved to disk ("saved ..."), at 100x for a file in memory.
std::vector<Row> PdfRows(const std::string& output);

}  // namespace viewsbench
