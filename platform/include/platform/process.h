// Starting other programs: always with an argument vector, never through a shell,
// so no argument is ever interpreted. And keeping this process's memory to itself.
#pragma once

#include <string>
#include <vector>

namespace plat {

struct ProcessOptions {
  std::string working_dir;  // empty: the current folder
  bool wait = false;        // wait for the program to end and report its exit code
};

// Starts program (an absolute path, or a bare name looked up in PATH) with the
// arguments, which it receives exactly as given. Returns false (with *error) when it
// cannot be started; with wait, *exit_code gets its exit code (128 + the signal
// number when a signal ended it). A program not waited for is reaped in the
// background.
bool StartProcess(const std::string& program, const std::vector<std::string>& args,
                  const ProcessOptions& options, int* exit_code = nullptr, std::string* error = nullptr);

// Makes this process leave no core dump and keeps other processes of the user from
// attaching to it (and reading a PIN from its memory). Programs that handle PINs
// call it first thing at start. False when the system refused.
bool DisableCoreDumps();

// Whether the program runs with the administrator's (root's) rights.
bool IsSuperUser();

}  // namespace plat
