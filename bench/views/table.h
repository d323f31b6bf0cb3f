// The lines of the table that BM_AsTheUserMeetsIt prints: what was done, its
// figure as median (min-max), the reference beside it, their ratio, the target
// and whether it was met.
#pragma once

#include <string>
#include <vector>

#include "views_data.h"

namespace viewsbench {

struct Row {
  std::string work, figure, reference, ratio, target;
  bool met = false;
  std::string read = "";  // what the step read, when measured
};

// "12.3 ms (10.1-15.0)": the runs scaled (1000 for seconds as ms).
std::string Spread(const Figure& f, double scale, const char* unit);
// "2.41x".
std::string Times(double ratio);

// A time against a reference time: met when the median ratio is at most limit.
Row RatioRow(const std::string& work, const Figure& f, const Figure& ref, double limit, const std::string& target);
// A time (seconds) against a bound: met when the median, or with every_run the
// slowest run, is at most limit seconds.
Row BoundRow(const std::string& work, const Figure& f, double limit, const std::string& target, bool every_run = false);

// What the step read (MB) beside the size of the file it reads: the row also
// misses its target when the median read is above `files` times the file, with
// 16 MB for the side and settings files a step may read besides.
Row WithRead(Row row, const Figure& mb, const Figure& file_mb, double files, const char* file);

// The table as Markdown, under its heading.
void PrintTable(const std::string& heading, const std::vector<Row>& rows);

}  // namespace viewsbench
