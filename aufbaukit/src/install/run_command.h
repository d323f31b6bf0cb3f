// Starting outside programs for the installer and the package builder: always
// an argument vector, never a shell, and the exit code is looked at.
#pragma once

#include <string>
#include <vector>

struct CommandLine {
  std::string program;  // an absolute path or a name looked up in PATH
  std::vector<std::string> args;
  std::string working_dir;  // empty: the current folder
};

// The command as a person reads it in a message (program and arguments, blank-separated).
std::string CommandText(const CommandLine& command);

// A command setting ("gpg --detach-sign") as program and arguments: split at
// blanks, double quotes group an argument with blanks. Empty for an empty setting.
CommandLine SplitCommandSetting(const std::string& setting);

// Runs the command and waits for it; true when it started and ended with exit
// code 0. Says nothing; *error gets a German description otherwise.
bool RunQuietly(const CommandLine& command, std::string* error = nullptr);

// Starts the command; with wait, waits for it. 1 when it started (with wait:
// and ended with exit code 0); otherwise shows a message naming the command and
// returns 0.
int RunCommandLine(const CommandLine& command, bool wait);
