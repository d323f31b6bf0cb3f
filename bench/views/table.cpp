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
  row.met = !f.runs.empty() && (every_run ? f.Max() : f.Median()) <= limit;
  return row;
}

void PrintTable(const std::string& heading, const std::vector<Row>& rows) {
  const char* format = "| %-52s | %-28s | %-28s | %-7s | %-48s | %-6s |\n";
  std::printf("\n%s\n", heading.c_str());
  std::printf(format, "row", "figure (median, min-max)", "reference", "ratio", "target", "");
  std::printf("|%s|%s|%s|%s|%s|%s|\n", std::string(54, '-').c_str(), std::string(30, '-').c_str(),
              std::string(30, '-').c_str(), std::string(9, '-').c_str(), std::string(50, '-').c_str(),
              std::string(8, '-').c_str());
  for (const Row& r : rows)
    std::printf(format, r.work.c_str(), r.figure.c_str(), r.reference.c_str(), r.ratio.c_str(), r.target.c_str(),
                r.met ? "met" : "missed");
  std::fflush(stdout);
}

}  // namespace viewsbench
