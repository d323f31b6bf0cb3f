// Process start to the first paint of the main window: the program on a data
// folder of 10,000 customers against a minimal maximised Qt window, each a
// fresh process per iteration, in the same run (median, min and max of five).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/process.h"
#include "startup_folder.h"
#include "testsupport/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// The program folder with its picture, the VAT reminder already seen and the customers.
const std::string& ProgramFolder() {
  static const std::string folder = [] {
    const fs::path dir = testsupport::MakeTempFolder("startup-bench-");
    benchdata::WriteStartupFolder(dir, STARTUP_ART_DIR "/bg0.jpg");
    return dir.string();
  }();
  return folder;
}

void Run(benchmark::State& state, const char* program) {
  const std::string folder = ProgramFolder();
  const std::string path = std::string(STARTUP_BIN_DIR) + "/" + program;
  for (auto _ : state) {
    int code = -1;
    std::string error;
    if (!plat::StartProcess(path, {}, {folder, true}, &code, &error) || code != 0) {
      state.SkipWithError((program + std::string(": ") + error + " exit " + std::to_string(code)).c_str());
      return;
    }
  }
}

void BM_MinimalQtWindow(benchmark::State& state) { Run(state, "startup_minimal_qt"); }
void BM_RechnungStartScreen(benchmark::State& state) { Run(state, "startup_rechnung"); }

double MinOf(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double MaxOf(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// Five runs of ten starts each, reported as median, min and max per start.
#define STARTS(bm)                                                                                     \
  BENCHMARK(bm)->Iterations(10)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond) \
      ->UseRealTime()->ComputeStatistics("min", MinOf)->ComputeStatistics("max", MaxOf)
STARTS(BM_MinimalQtWindow);
STARTS(BM_RechnungStartScreen);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove_all(ProgramFolder(), ec);
  return 0;
}
