// BM_AsTheUserMeetsIt: every row of the speed table as the user meets it, each
// program a fresh process pinned to cores 0 and 1 beside its reference in the
// same run, interleaved run by run, on the screen of display.h; then the
// table with the load average, every row judged against its target, once for
// the folder whose months lie together and once for the one whose months are
// spread through the file (views_data.h), their runs interleaved as well.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "child_run.h"
#include "display.h"
#include "startup_folder.h"
#include "table.h"
#include "tool_rows.h"
#include "views_data.h"

namespace {

using namespace viewsbench;

constexpr int kRuns = 5;
constexpr int kStartsPerRun = 4;

// Runs the work in a child of its own: a process keeps the program folder of
// its first data access, so each folder is written by a child and this process
// takes none. False when the child failed.
bool InChild(const std::function<void()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    work();
    _exit(0);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The start-up folder under the build folder, written once.
std::string UseStartupFolder() {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(VIEWS_BENCH_CACHE) / "startup-10k";
  if (fs::exists(dir / "complete")) return dir.string();
  const bool written = InChild([&] {
    fs::remove_all(dir);
    benchdata::WriteStartupFolder(dir, STARTUP_ART_DIR "/bg0.jpg");
    g_AdressDatei.Reset();
    std::ofstream((dir / "complete").string()) << benchdata::kStartupCustomers << "\n";
  });
  return written ? dir.string() : std::string();
}

// The views' data folder of the layout, written once.
std::string UseViewsFolder(Months months) {
  return InChild([months] { UseDataFolder(months); }) ? DataFolderPath(months) : std::string();
}

std::string LoadAverage() {
  double load[3] = {-1, -1, -1};
  getloadavg(load, 3);
  char text[64];
  std::snprintf(text, sizeof text, "%.2f %.2f %.2f", load[0], load[1], load[2]);
  return text;
}

// The figures of one run after another, by row and name.
struct Session {
  std::vector<std::string> env;
  std::string folder, startup;
  std::map<std::string, Figures> got;
  bool ok = true;

  void Window(const std::string& row, std::vector<std::string> args) {
    args.insert(args.begin(), {std::string(VIEWS_BENCH_BIN) + "/views_window", folder});
    ok = RunFigures({args, ""}, env, got[row]) && ok;
  }
  // Start to first paint, from the moment of the start to the paint's time the program prints.
  void Start(const std::string& row, const char* program) {
    Figures f;
    double started = 0;
    ok = RunFigures({{program, "--paint-time"}, startup}, env, f, &started) && ok;
    if (f["paint"].empty()) return;
    got[row]["start"].push_back(f["paint"].front() - started);
    got[row]["width"] = f["width"];
    got[row]["height"] = f["height"];
  }
  void Run() {
    Window("raw_both", {"raw", "adress.dat", "rechnung.dat"});
    Window("journal", {"journal"});
    Window("jahr", {"jahr"});
    Window("raw_documents", {"raw", "rechnung.dat"});
    Window("adressen", {"adressen"});
    Window("mahnung", {"mahnung"});
    Window("kundenliste", {"kundenliste"});
    Window("nummer", {"nummer"});
    Window("ohne_zaehler", {"ohne_zaehler"});
    Window("folge", {"folge"});
    for (int i = 0; i < kStartsPerRun; ++i) {
      Start("minimal", STARTUP_MINIMAL_BIN);
      Start("startup", STARTUP_RECHNUNG_BIN);
    }
  }
  Figure Of(const std::string& row, const std::string& name) { return Figure{got[row][name]}; }
  // " (7500 rows)", or " (1920x1080)" of a window's size.
  std::string Count(const std::string& row, const std::string& name) {
    const std::vector<double>& v = got[row][name];
    return v.empty() ? "" : " (" + std::to_string(static_cast<long>(v.front())) + " rows)";
  }
  std::string Size(const std::string& row) {
    const std::vector<double>&w = got[row]["width"], &h = got[row]["height"];
    if (w.empty() || h.empty()) return "";
    return " (" + std::to_string(static_cast<int>(w.front())) + "x" + std::to_string(static_cast<int>(h.front())) + ")";
  }
};

std::vector<Row> WindowRows(Session& s) {
  const Figure both = s.Of("raw_both", "raw"), documents = s.Of("raw_documents", "raw");
  const Figure both_mb = s.Of("raw_both", "raw_mb"), documents_mb = s.Of("raw_documents", "raw_mb");
  const std::string raw_both = "raw adress.dat+rechnung.dat";
  // A step of a new invoice: its time against a bound, and its read against
  // `files` reads of rechnung.dat.
  const auto step = [&](const std::string& work, const std::string& row, const std::string& name, double limit,
                        const std::string& target, double files) {
    return WithRead(BoundRow(work, s.Of(row, name), limit, target), s.Of(row, name + "_mb"), documents_mb, files,
                    "rechnung.dat");
  };
  // The editor 3 s after a save and its OK read rechnung.dat once together.
  Figure later_both = s.Of("folge", "later_editor_mb");
  const Figure later_ok = s.Of("folge", "later_ok_mb");
  for (std::size_t i = 0; i < later_both.runs.size() && i < later_ok.runs.size(); ++i)
    later_both.runs[i] += later_ok.runs[i];
  std::vector<Row> rows = {
      RatioRow("journal open, one month" + s.Count("journal", "rows"), s.Of("journal", "open"), both, 3,
               "<= 3x " + raw_both),
      RatioRow("journal month step", s.Of("journal", "step"), both, 1, "<= 1x " + raw_both),
      RatioRow("journal filter change", s.Of("journal", "filter"), both, 1, "<= 1x " + raw_both),
      BoundRow("journal one year, period dialog" + s.Count("jahr", "year_rows"), s.Of("jahr", "year"), 1, "<= 1 s"),
      RatioRow("address view open", s.Of("adressen", "open"), documents, 2, "<= 2x raw rechnung.dat"),
      BoundRow("address view step (max: slowest single step)", s.Of("adressen", "step"), 0.020,
               "<= 20 ms every step (judged on max)", true),
      BoundRow("customer list, first opening" + s.Count("kundenliste", "rows"), s.Of("kundenliste", "open"), 0.5,
               "<= 0.5 s"),
      step("new invoice: editor, first in a program", "nummer", "first_editor", 0.5, "<= 0.5 s, no read", 0),
      step("new invoice: OK, first in a program", "nummer", "first_ok", 0.05, "<= 50 ms, no read", 0),
      step("new invoice: editor, right after another copy appended", "nummer", "after_other_append_editor", 0.5,
           "<= 0.5 s, one read", 1),
      step("new invoice: OK, right after another copy appended", "nummer", "after_other_append_ok", 0.5,
           "<= 0.5 s, one read", 1),
      step("new invoice: editor, no count file usable", "ohne_zaehler", "new_editor", 0.5, "<= 0.5 s, one read", 1),
      step("new invoice: OK, no count file usable", "ohne_zaehler", "new_ok", 0.5, "<= 0.5 s, one read", 1),
      step("next invoice: editor, right after a save", "folge", "after_save_editor", 0.5, "<= 0.5 s, one read", 1),
      step("next invoice: OK, right after a save", "folge", "after_save_ok", 0.5, "<= 0.5 s, one read", 1),
      step("next invoice: editor, 3 s after a save", "folge", "later_editor", 0.5, "<= 0.5 s", 1),
      step("next invoice: OK, 3 s after the editor opened", "folge", "later_ok", 0.05, "<= 50 ms, no read", 0),
      WithRead({"next invoice, 3 s after a save: editor and OK together", "", "", "", "one read together", true},
               later_both, documents_mb, 1, "rechnung.dat"),
      WithRead(RatioRow("dunning view open, 200k documents", s.Of("mahnung", "open"), both, 3, "<= 3x " + raw_both),
               s.Of("mahnung", "open_mb"), both_mb, 1, "both files"),
      WithRead(RatioRow("dunning view open, right after a save", s.Of("folge", "mahnung_after_save"), both, 3,
                        "<= 3x " + raw_both + ", each once"),
               s.Of("folge", "mahnung_after_save_mb"), both_mb, 1, "both files"),
  };
  const Figure memory = s.Of("mahnung", "memory_mb");
  rows.push_back({"dunning view memory above start-up", Spread(memory, 1, "MB"), "", "", "<= 100 MB",
                  !memory.runs.empty() && memory.Median() <= 100});
  rows.push_back(RatioRow("start-up to first paint, 10k customers" + s.Size("startup"), s.Of("startup", "start"),
                          s.Of("minimal", "start"), 2, "<= 2x minimal maximised Qt window" + s.Size("minimal")));
  return rows;
}

void Append(std::vector<Row>& rows, const std::vector<Row>& more) { rows.insert(rows.end(), more.begin(), more.end()); }

void BM_AsTheUserMeetsIt(benchmark::State& state) {
  const std::string start_load = LoadAverage();
  const std::string startup = UseStartupFolder();
  if (startup.empty()) {
    state.SkipWithError("the start-up folder could not be written");
    return;
  }
  Session together, spread;
  together.folder = UseViewsFolder(Months::kTogether);
  spread.folder = UseViewsFolder(Months::kSpread);
  if (together.folder.empty() || spread.folder.empty()) {
    state.SkipWithError("a data folder could not be written");
    return;
  }
  const Display display;
  for (Session* s : {&together, &spread}) {
    s->startup = startup;
    s->env = display.Environment();
    // The data-version migration of the folders runs here, before any run.
    s->Window("prime", {"prime"});
  }
  std::string out;
  bool ok = RunText({{STARTUP_RECHNUNG_BIN}, startup}, together.env, out);
  std::string pdf;
  for (auto _ : state) {
    for (int run = 0; run < kRuns; ++run) {
      together.Run();
      spread.Run();
    }
    ok = RunText({{PDF_BENCH_BIN, "--benchmark_enable_random_interleaving=true"}, ""}, together.env, pdf) && ok;
  }
  const std::string heading = std::to_string(kRuns) + " runs, every program pinned to cores " + BenchCores() + ", " +
                              display.Name() + ", load average (1, 5, 15 min) " + start_load + " at start, " +
                              LoadAverage() + " at end";
  // The last rows read no data folder: the same figures stand in both tables.
  for (Session* s : {&together, &spread}) {
    std::vector<Row> rows = WindowRows(*s);
    Append(rows, PdfRows(pdf));
    const char* months = s == &together ? "each month's documents together" : "months spread through the file";
    PrintTable("Speed as the user meets it, " + std::string(months) + ": " + heading, rows);
    ok = s->ok && ok;
  }
  if (!ok) state.SkipWithError("a program of the table failed");
}
BENCHMARK(BM_AsTheUserMeetsIt)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
