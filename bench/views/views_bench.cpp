// The views of a business after some years (views_data.h), each figure beside
// its reference in the same run, as the median of seven runs with min and max:
// the invoice journal's opening, month step and filter change against a raw read
// of "adress.dat" and "rechnung.dat"; the address view's opening against a raw
// read of "rechnung.dat" and its steps to the next customer; one new invoice's
// number check and append; the customer list's opening and peak memory in a
// process of its own (views_kundenliste) against a raw read of "adress.dat".
//
// BM_AsTheUserMeetsIt (user_table.cpp) prints the whole speed table as the user
// meets it: every row through the program's main window in a fresh process
// (views_window, startup_rechnung), beside its reference, pinned to two cores
// under Xvfb at 1920x1080 (offscreen without Xvfb), with records_bench's append
// then save and bench_pdf's pages per second. The one command, from the worktree:
//
//   cmake --build build/bench -j3 --target views_bench &&
//     build/bench/bin/views_bench --benchmark_filter=BM_AsTheUserMeetsIt
//
// It takes a few minutes; the first run on a new build folder writes the data
// folders under build/bench/bench-data (copying views-100k-200k-v2 from another
// build folder saves that).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "data/rechnung.h"
#include "editor/rechnung_nummer.h"
#include "views/adressen/adress_ids.h"
#include "views/adressen/adress_view_model.h"
#include "views/journal/journal_model.h"
#include "views_data.h"

namespace {

using viewsbench::Figure;
using viewsbench::RawRead;
using viewsbench::Seconds;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 7;

void Report(benchmark::State& state, const std::string& name, const Figure& f, double scale = 1000) {
  state.counters[name] = f.Median() * scale;
  state.counters[name + "_min"] = f.Min() * scale;
  state.counters[name + "_max"] = f.Max() * scale;
}

template <class Work>
double Time(Work work) {
  const auto start = Clock::now();
  work();
  return Seconds(start);
}

void BM_InvoiceJournal(benchmark::State& state) {
  viewsbench::UseDataFolder();
  Figure raw, open, step, filter;
  std::size_t rows = 0;
  for (auto _ : state) {
    for (int run = 0; run < kRuns; ++run) {
      raw.runs.push_back(RawRead({"adress.dat", "rechnung.dat"}));
      std::unique_ptr<CJournalModel> model;
      open.runs.push_back(Time([&] {
        model = std::make_unique<CJournalModel>(JournalViewPorts{});
        model->Refresh();
      }));
      rows = model->List().rows.size();
      step.runs.push_back(Time([&] { model->Step(run % 2 ? -1 : 1); }));
      filter.runs.push_back(Time([&] { model->SetFilter(CJournalModel::kOffene); }));
      filter.runs.push_back(Time([&] { model->SetFilter(CJournalModel::kAlle); }));
    }
  }
  Report(state, "raw_ms", raw);
  Report(state, "open_ms", open);
  Report(state, "step_ms", step);
  Report(state, "filter_ms", filter);
  state.counters["open_to_raw"] = open.Median() / raw.Median();
  state.counters["step_to_raw"] = step.Median() / raw.Median();
  state.counters["filter_to_raw"] = filter.Median() / raw.Median();
  state.counters["rows_in_month"] = static_cast<double>(rows);
}
BENCHMARK(BM_InvoiceJournal)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_AddressView(benchmark::State& state) {
  viewsbench::UseDataFolder();
  constexpr int kSteps = 20;
  Figure raw, open, step;
  for (auto _ : state) {
    for (int run = 0; run < kRuns; ++run) {
      raw.runs.push_back(RawRead({"rechnung.dat"}));
      std::unique_ptr<CAdressViewModel> model;
      open.runs.push_back(Time([&] {
        model = std::make_unique<CAdressViewModel>();
        model->Preselect(1 + run * 1000);
        model->Start();
      }));
      if (model->Rows().empty()) state.SkipWithError("no documents shown");
      const int command = run % 2 ? ID_ZURUECKBLAETTERN : ID_VORBLAETTERN;
      for (int i = 0; i < kSteps; ++i) step.runs.push_back(Time([&] { model->Run(command, {}); }));
    }
  }
  Report(state, "raw_ms", raw);
  Report(state, "open_ms", open);
  Report(state, "step_ms", step);
  state.counters["open_to_raw"] = open.Median() / raw.Median();
}
BENCHMARK(BM_AddressView)->Iterations(1)->Unit(benchmark::kMillisecond);

// New invoices one after another: the number check as the editor's OK runs it,
// and the append that checks again under the guard (the one before it made the
// store's numbering current); both documents are deleted again. Beside them the
// first check after a write of another kind, which scans the file once.
void BM_NewInvoiceNumber(benchmark::State& state) {
  viewsbench::UseDataFolder();
  Figure check, append, rescan;
  const auto neu = [](std::int32_t nummer) {
    CRechnung r;
    r.Extern = nummer;
    r.iKundennummer = 1;
    return r;
  };
  for (auto _ : state) {
    for (int run = 0; run < kRuns; ++run) {
      CRechnung touched;
      if (!touched.Load(run) || !touched.Save()) state.SkipWithError("no document");
      rescan.runs.push_back(Time([&] { IsRechnungsnummerVergeben(900000, touched); }));
      CRechnung erste = neu(900000), zweite = neu(900001);
      if (!AppendNeueRechnung(erste)) state.SkipWithError("append failed");
      bool vergeben = true;
      check.runs.push_back(Time([&] { vergeben = IsRechnungsnummerVergeben(zweite.Extern, zweite); }));
      if (vergeben) state.SkipWithError("number taken");
      append.runs.push_back(Time([&] {
        if (!AppendNeueRechnung(zweite)) state.SkipWithError("append failed");
      }));
      erste.Delete(-1);
      zweite.Delete(-1);
    }
  }
  Report(state, "check_ms", check);
  Report(state, "append_ms", append);
  Report(state, "first_check_after_other_write_ms", rescan);
}
BENCHMARK(BM_NewInvoiceNumber)->Iterations(1)->Unit(benchmark::kMillisecond);

// views_kundenliste prints "open_s start_kb peak_kb cpu_s" for one opening. The
// processor time and the load average stand beside the wall time: the machine
// may be shared.
void BM_CustomerList(benchmark::State& state) {
  const std::string folder = viewsbench::UseDataFolder();
  Figure raw, open, rss, cpu;
  for (auto _ : state) {
    for (int run = 0; run < kRuns; ++run) {
      raw.runs.push_back(RawRead({"adress.dat"}));
      const std::string command = std::string(VIEWS_BENCH_BIN) + "/views_kundenliste " + folder;
      FILE* pipe = popen(command.c_str(), "r");
      double seconds = -1, start_kb = 0, peak_kb = 0, cpu_s = 0;
      if (!pipe || std::fscanf(pipe, "%lf %lf %lf %lf", &seconds, &start_kb, &peak_kb, &cpu_s) != 4) seconds = -1;
      if (pipe) pclose(pipe);
      if (seconds < 0) {
        state.SkipWithError("views_kundenliste failed");
        return;
      }
      open.runs.push_back(seconds);
      rss.runs.push_back((peak_kb - start_kb) / 1024);
      cpu.runs.push_back(cpu_s);
    }
  }
  double load[1] = {0};
  if (getloadavg(load, 1) == 1) state.counters["load_avg_1min"] = load[0];
  Report(state, "raw_ms", raw);
  Report(state, "open_ms", open);
  Report(state, "open_cpu_ms", cpu);
  Report(state, "peak_above_start_mb", rss, 1);
  state.counters["open_to_raw"] = open.Median() / raw.Median();
}
BENCHMARK(BM_CustomerList)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
