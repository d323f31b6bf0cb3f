// Reads the figures that bench_pdf prints; a figure that is not found leaves its
// row without runs (missed).
#include "tool_rows.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace viewsbench {
namespace {

// The seconds per page of each "R pages/s (min-max)" of the line, in order.
std::vector<Figure> SecondsPerPage(const std::string& line) {
  std::vector<Figure> figures;
  const std::string mark = " pages/s (";
  for (std::size_t at = line.find(mark); at != std::string::npos; at = line.find(mark, at + mark.size())) {
    const std::size_t start = line.rfind(' ', at - 1) + 1;
    const double rate = std::strtod(line.c_str() + start, nullptr);
    double low = 0, high = 0;
    if (rate <= 0 || std::sscanf(line.c_str() + at + mark.size(), "%lf-%lf", &low, &high) != 2 || low <= 0) continue;
    figures.push_back(Figure{{1 / high, 1 / rate, 1 / low}});
  }
  return figures;
}

}  // namespace

std::vector<Row> PdfRows(const std::string& output) {
  std::vector<Row> rows;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    // "10 pages: ..." (direct writer calls), "10 invoice pages: ..." (a real
    // invoice) or "10 saved invoice pages: ..." (a real invoice saved to a file).
    int pages = 0, used = 0;
    const std::size_t colon = line.find(':');
    if (std::sscanf(line.c_str(), "%d %n", &pages, &used) != 1 || pages != 10 || colon == std::string::npos)
      continue;
    const std::string what = line.substr(static_cast<std::size_t>(used), colon - used);
    const bool saved = what.rfind("saved ", 0) == 0;
    const double limit = saved ? 20 : 100;
    const std::vector<Figure> writers = SecondsPerPage(line);
    const std::size_t ratio_at = line.rfind("ratio ");
    Row row{"PDF per page, 10 " + what + " (bench_pdf)", "", "", "",
            saved ? ">= 20x Qt's PDF writer saving to a file" : ">= 100x Qt's PDF writer (pages/s)"};
    if (writers.size() == 2) {
      row.figure = Spread(writers[0], 1e6, "us");
      row.reference = Spread(writers[1], 1e6, "us");
    }
    if (ratio_at != std::string::npos) {
      const double ratio = std::strtod(line.c_str() + ratio_at + 6, nullptr);
      row.ratio = Times(ratio);
      row.met = ratio >= limit;
    }
    rows.push_back(row);
  }
  if (rows.empty()) rows.push_back(Row{"PDF per page, 10 pages (bench_pdf)", "no runs", "", "", ">= 100x Qt's PDF writer"});
  return rows;
}

}  // namespace viewsbench
