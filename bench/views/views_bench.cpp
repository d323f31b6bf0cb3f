// The views of a business after some years (views_data.h), each figure beside
// its reference in the same run, as the median of seven runs with min and max:
// the invoice journal's opening, month step and filter change against a raw read
// of "adress.dat" and "rechnung.dat"; the address view's opening against a raw
// read of "rechnung.dat" and its steps to the next customer; one new invoice's
// number check and append, and the opening of its editor; the customer list's
// opening and peak memory in a process of its own (views_kundenliste) against a
// raw read of "adress.dat".
// BM_AsTheUserMeetsIt times the same rows through the program's main window
// (views_window), each side pinned to the same two cores, and prints the table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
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
// first check after a save of another document.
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

// The "name value" lines of one views_window run, pinned to cores 0 and 1.
using Figures = std::map<std::string, std::vector<double>>;
bool RunWindow(const std::string& folder, const std::string& args, Figures& into) {
  const std::string command =
      "taskset -c 0,1 " + std::string(VIEWS_BENCH_BIN) + "/views_window " + folder + " " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return false;
  char name[64];
  double value = 0;
  int lines = 0;
  while (std::fscanf(pipe, "%63s %lf", name, &value) == 2) {
    into[name].push_back(value);
    ++lines;
  }
  return pclose(pipe) == 0 && (lines > 0 || args == "prime");
}

Figure Of(const std::vector<double>& runs) { return Figure{runs.empty() ? std::vector<double>{-1} : runs}; }

// One line of the table: the figure (median, min-max), its reference and the
// ratio when there is one, and the target.
void Row(const char* work, const Figure& f, const Figure* ref, const char* unit, double scale, const char* target) {
  char figure[96], reference[64] = "", ratio[32] = "";
  std::snprintf(figure, sizeof figure, "%.1f %s (%.1f-%.1f)", f.Median() * scale, unit, f.Min() * scale, f.Max() * scale);
  if (ref) {
    std::snprintf(reference, sizeof reference, "%.1f ms", ref->Median() * 1000);
    std::snprintf(ratio, sizeof ratio, "%.2fx", f.Median() / ref->Median());
  }
  std::printf("| %-44s | %-30s | %-10s | %-7s | %-30s |\n", work, figure, reference, ratio, target);
}

// Each run: the references and the views in turn, every one a fresh program on
// the folder that the program opened once before (so its data-version migration
// has run), every process pinned to the same two cores.
void BM_AsTheUserMeetsIt(benchmark::State& state) {
  const std::string folder = viewsbench::UseDataFolder();
  constexpr int kWindowRuns = 5;
  Figures raw_both, raw_documents, journal, adressen, mahnung, nummer, editor;
  if (!RunWindow(folder, "prime", journal)) {
    state.SkipWithError("views_window failed");
    return;
  }
  for (auto _ : state) {
    for (int run = 0; run < kWindowRuns; ++run) {
      bool ok = RunWindow(folder, "raw adress.dat rechnung.dat", raw_both);
      ok = ok && RunWindow(folder, "journal", journal);
      ok = ok && RunWindow(folder, "raw rechnung.dat", raw_documents);
      ok = ok && RunWindow(folder, "adressen", adressen);
      ok = ok && RunWindow(folder, "mahnung", mahnung);
      ok = ok && RunWindow(folder, "nummer", nummer);
      ok = ok && RunWindow(folder, "editor", editor);
      if (!ok) {
        state.SkipWithError("views_window failed");
        return;
      }
    }
  }
  const Figure both = Of(raw_both["raw"]), documents = Of(raw_documents["raw"]);
  double load[1] = {0};
  if (getloadavg(load, 1) != 1) load[0] = -1;
  std::printf("\nViews as the user meets them (%d runs, 2 cores, load average %.2f)\n", kWindowRuns, load[0]);
  std::printf("| %-44s | %-30s | %-10s | %-7s | %-30s |\n", "row", "figure", "reference", "ratio", "target");
  Row("journal open, one month", Of(journal["open"]), &both, "ms", 1000, "<= 3x raw adress.dat+rechnung.dat");
  Row("journal month step", Of(journal["step"]), &both, "ms", 1000, "<= 1x");
  Row("journal filter change", Of(journal["filter"]), &both, "ms", 1000, "<= 1x");
  Row("address view open", Of(adressen["open"]), &documents, "ms", 1000, "<= 2x raw rechnung.dat");
  Row("address view step", Of(adressen["step"]), nullptr, "ms", 1000, "<= 20 ms in every step");
  Row("dunning view open", Of(mahnung["open"]), &both, "ms", 1000, "<= 3x raw adress.dat+rechnung.dat");
  Row("dunning view memory above start-up", Of(mahnung["memory_mb"]), nullptr, "MB", 1, "<= 100 MB");
  Row("number check, first in a program", Of(nummer["first"]), nullptr, "ms", 1000, "<= 5 ms");
  Row("number check, after another copy appended", Of(nummer["after_other_append"]), nullptr, "ms", 1000, "<= 5 ms");
  Row("number check, warm", Of(nummer["warm"]), nullptr, "ms", 1000, "");
  Row("editor of a new invoice, first in a program", Of(editor["first"]), nullptr, "ms", 1000, "");
  Row("editor of a new invoice, again", Of(editor["again"]), nullptr, "ms", 1000, "");
  std::fflush(stdout);
  state.counters["load_avg_1min"] = load[0];
}
BENCHMARK(BM_AsTheUserMeetsIt)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
