// The processes of the table that BM_AsTheUserMeetsIt prints: each program runs
// on its own, pinned to two cores with taskset (BenchCores), in the environment of the
// run's display, and its "name value" lines are gathered by name.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace viewsbench {

// Every value a name was printed with, in the order of the runs.
using Figures = std::map<std::string, std::vector<double>>;

struct Child {
  std::vector<std::string> argv;  // the program (a path, or a name looked up in PATH) and its arguments
  std::string dir;                // the working folder; empty: this process's
};

// The cores every child is pinned to: BENCH_CORES ("2,3" say, so that two
// benchmarks can run side by side), else "0,1".
std::string BenchCores();

// Runs the child pinned to the cores of BenchCores() with the environment env (one
// "NAME=value" each), its standard error thrown away, and gives its whole
// standard output. started (when given) gets the steady-clock seconds just
// before the start. False when it could not start or did not end with 0.
bool RunText(const Child& child, const std::vector<std::string>& env, std::string& out, double* started = nullptr);

// The same, adding every "name value" line of the output to into.
bool RunFigures(const Child& child, const std::vector<std::string>& env, Figures& into, double* started = nullptr);

}  // namespace viewsbench
