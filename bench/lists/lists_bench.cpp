// Sorting a report list of 10,000 rows by a text column and by a number
// column (each sort starts from the other column's order), the platform list
// view reordering by a plain parameter comparison, and as the reference
// std::sort of the same texts in memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/ui/app.h"
#include "ui/list_ctrl_ex.h"
#include "ui/list_ctrl_ex_sort.h"

namespace {

// Fills a two-column list with generated names and amounts and times how long one sort of it
// takes. Data() builds the texts once and shares them, FilledList() puts them into a new list for
// each list benchmark, and the reference benchmark sorts a plain copy of the names. Because the
// lists are controls, main sets up the platform application before the benchmarks run.
constexpr int kRows = 10000;

struct Rows {
  std::vector<std::string> names, amounts;
  Rows() {
    const char* first[] = {"Müller", "Schäfer", "Becker", "Öztürk", "Wagner", "Zimmermann", "Albers", "Übel"};
    // The fixed seed gives the same rows on each run of a build, so its timings can be compared.
    std::mt19937 rng(42);
    for (int i = 0; i < kRows; ++i) {
      names.push_back(std::string(first[rng() % 8]) + " " + std::to_string(rng() % 100000));
      // Adding 10 keeps the part after the point at two digits: 0 becomes 10 and 89 becomes 99.
      amounts.push_back(std::to_string(rng() % 100000) + "." + std::to_string(10 + rng() % 90) + " EUR");
    }
  }
};

const Rows& Data() {
  static const Rows rows;
  return rows;
}

std::unique_ptr<CListCtrlEx> FilledList() {
  auto list = std::make_unique<CListCtrlEx>();
  list->SetColumnCount(2);
  list->SetColumn(0, "Name", plat::ui::ColumnAlign::kLeft, ui::kSortText);
  list->SetColumn(1, "Betrag", plat::ui::ColumnAlign::kRight, ui::kSortNumber);
  for (int i = 0; i < kRows; ++i) {
    // The row number i goes in as the item's parameter, which BM_ListViewReorder compares.
    const int item = list->InsertItem(Data().names[static_cast<std::size_t>(i)], i);
    list->SetItemText(item, 1, Data().amounts[static_cast<std::size_t>(i)]);
  }
  return list;
}

void BM_ListSortByText(benchmark::State& state) {
  auto list = FilledList();
  for (auto _ : state) {
    // Without this untimed sort, the timed one would start from the order that the previous
    // iteration left.
    state.PauseTiming();
    list->SortItems(1);
    state.ResumeTiming();
    list->SortItems(0);
  }
}

void BM_ListSortByNumber(benchmark::State& state) {
  auto list = FilledList();
  for (auto _ : state) {
    state.PauseTiming();
    list->SortItems(0);
    state.ResumeTiming();
    list->SortItems(1);
  }
}

// The platform view alone: reversing the rows by their parameter.
void BM_ListViewReorder(benchmark::State& state) {
  auto list = FilledList();
  bool down = false;
  for (auto _ : state) {
    // Turning the direction each time leaves every pass a full reversal to do. For the parameters
    // 3 and 7 the comparison gives 4 when down is set, so 7 comes first, and -4 on the next pass.
    down = !down;
    // The qualified name calls the base class's sort directly and bypasses the column sort of
    // CListCtrlEx.
    list->plat::ui::ListView::SortItems([down](std::intptr_t a, std::intptr_t b) {
      return static_cast<int>(down ? b - a : a - b);
    });
  }
}

void BM_ReferenceStdSortTexts(benchmark::State& state) {
  for (auto _ : state) {
    // Sorting needs a fresh copy each time, as the shared texts must stay unsorted; the copying is
    // part of the measured time.
    std::vector<std::string> v = Data().names;
    std::sort(v.begin(), v.end());
    benchmark::DoNotOptimize(v.data());
  }
}

BENCHMARK(BM_ListSortByText)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ListSortByNumber)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ListViewReorder)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReferenceStdSortTexts)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  // Must come before InitApplication, since Qt reads the variable when the application object is
  // made. A value that is already set wins.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  plat::ui::InitApplication(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
