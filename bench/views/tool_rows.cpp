// Reads the figures that records_bench and bench_pdf print; a figure that is
// not found leaves its row without runs (missed).
#include "tool_rows.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace viewsbench {
namespace {

// The number after "key": in benchmark JSON; false when the key is missing.
bool JsonNumber(const std::string& json, const std::string& key, double& value) {
  const std::string quoted = "\"" + key + "\":";
  const std::size_t at = json.find(quoted);
  if (at == std::string::npos) return false;
  value = std::strtod(json.c_str() + at + quoted.size(), nullptr);
  return true;
}

// A figure of seconds from a counter's median, min and max ("name_s", "name_min_s", "name_max_s").
Figure JsonFigure(const std::string& json, const std::string& name) {
  double median = 0, min = 0, max = 0;
  if (!JsonNumber(json, name + "_s", median) || !JsonNumber(json, name + "_min_s", min) ||
      !JsonNumber(json, name + "_max_s", max))
    return {};
  return Figure{{min, median, max}};
}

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

std::vector<Row> AppendSaveRows(const std::string& json) {
  const Figure thousand = JsonFigure(json, "append_save_1k"), ten = JsonFigure(json, "append_save_10k"),
               plain = JsonFigure(json, "plain_append_10k");
  Row save{"10k append then save (records_bench)", Spread(ten, 1000, "ms"), Spread(plain, 1000, "ms"), "",
           "<= 0.5 s; reference: 10k plain numbered appends"};
  if (!ten.runs.empty() && !plain.runs.empty()) {
    save.ratio = Times(ten.Median() / plain.Median());
    save.met = ten.Median() <= 0.5;
  }
  Row growth = RatioRow("append then save, 10k against 1k (linear: 10x)", ten, thousand, 12,
                        "<= 12x the 1k figure (linear)");
  return {save, growth};
}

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
