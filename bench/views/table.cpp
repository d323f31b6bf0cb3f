// Formatting and judging the table's lines. A figure without runs (its program
// failed) shows as "no runs" and misses its target.
#include "table.h"

#include <cstdio>

namespace viewsbench {

std::string Spread(const Figure& f, double scale, const char* unit) {
  if (f.runs.empty()) return "no runs";
  char text[96];
  std::snprintf(text, sizeof text, "%.1f %s (%.1f-%.1f)", f.Median() * scale, unit, f.Min() * scale, f.Max() * scale);
  return text;
}

std::string Times(double ratio) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2fx", ratio);
  return text;
}

// Without runs on either side the row returns early, with an empty ratio and met still false, so
// no median of nothing is divided. Medians of 0.30 s and 0.12 s give "2.50x", which meets a limit
// of 3. The unrounded ratio is judged: 2.004 prints as "2.00x" yet misses a limit of 2.
Row RatioRow(const std::string& work, const Figure& f, const Figure& ref, double limit, const std::string& target) {
  Row row{work, Spread(f, 1000, "ms"), Spread(ref, 1000, "ms"), "", target};
  if (f.runs.empty() || ref.runs.empty()) return row;
  const double ratio = f.Median() / ref.Median();
  row.ratio = Times(ratio);
  row.met = ratio <= limit;
  return row;
}

Row BoundRow(const std::string& work, const Figure& f, double limit, const std::string& target, bool every_run) {
  Row row{work, Spread(f, 1000, "ms"), "", "", target};
  // Runs of 10, 12 and 25 ms against 0.020 meet it by their median, but miss it with every_run.
  row.met = !f.runs.empty() && (every_run ? f.Max() : f.Median()) <= limit;
  return row;
}

Row WithRead(Row row, const Figure& mb, const Figure& file_mb, double files, const char* file) {
  if (mb.runs.empty() || file_mb.runs.empty()) {
    row.read = "no runs";
    row.met = false;
    return row;
  }
  char text[96];
  std::snprintf(text, sizeof text, "%.0f MB (%.0f-%.0f), %.2fx %s", mb.Median(), mb.Min(), mb.Max(),
                mb.Median() / file_mb.Median(), file);
  row.read = text;
  // A row that already missed stays missed. With files 1 and a file of 100 MB the median may reach
  // 116 MB; with files 0 only the 16 MB remain.
  row.met = row.met && mb.Median() <= files * file_mb.Median() + 16;
  return row;
}

void PrintTable(const std::string& heading, const std::vector<Row>& rows) {
  // The widths are minimums, so a longer text widens its line instead of being cut. Each dash run
  // below is its column's width plus the two spaces around it, 58 + 2 = 60 for the first, and must
  // change with it.
  const char* format = "| %-58s | %-28s | %-36s | %-28s | %-7s | %-48s | %-6s |\n";
  std::printf("\n%s\n", heading.c_str());
  std::printf(format, "row", "figure (median, min-max)", "read (median, min-max)", "reference", "ratio", "target", "");
  std::printf("|%s|%s|%s|%s|%s|%s|%s|\n", std::string(60, '-').c_str(), std::string(30, '-').c_str(),
              std::string(38, '-').c_str(), std::string(30, '-').c_str(), std::string(9, '-').c_str(),
              std::string(50, '-').c_str(), std::string(8, '-').c_str());
  for (const Row& r : rows)
    std::printf(format, r.work.c_str(), r.figure.c_str(), r.read.c_str(), r.reference.c_str(), r.ratio.c_str(),
                r.target.c_str(), r.met ? "met" : "missed");
  std::fflush(stdout);
}

}  // namespace viewsbench
