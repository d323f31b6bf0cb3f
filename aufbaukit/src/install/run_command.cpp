// Outside commands with their exit codes checked.
#include "install/run_command.h"

#include "core/message_sink.h"
#include "install/setup_texts.h"
#include "platform/process.h"

// For messages only: arguments are joined without quotes, so one with a space looks like two. The
// process gets the list itself.
std::string CommandText(const CommandLine& command) {
  std::string text = command.program;
  for (const std::string& a : command.args) text += " " + a;
  return text;
}

// Quotes group words and are dropped: "/opt/my app/x" -a in a setting, with the path quoted, gives
// the program /opt/my app/x and the argument -a. An unclosed quote runs to the end.
CommandLine SplitCommandSetting(const std::string& setting) {
  std::vector<std::string> words;
  std::string word;
  // any marks a word as begun even without characters, so a quoted empty argument is kept while
  // repeated blanks add nothing.
  bool quoted = false, any = false;
  for (char c : setting) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (any) words.push_back(word);
  CommandLine command;
  // A blank setting leaves program empty, which Run reports as not started.
  if (words.empty()) return command;
  command.program = words.front();
  command.args.assign(words.begin() + 1, words.end());
  return command;
}

namespace {

// Empty when the command ran and ended well, else the German message.
std::string Run(const CommandLine& command, bool wait) {
  if (command.program.empty()) return FormatText(setup_text::kCommandNotStarted, {CommandText(command)});
  plat::ProcessOptions options;
  options.working_dir = command.working_dir;
  options.wait = wait;
  int exit_code = 0;
  if (!plat::StartProcess(command.program, command.args, options, &exit_code, nullptr))
    return FormatText(setup_text::kCommandNotStarted, {CommandText(command)});
  // Without waiting, a started command counts as success whatever its later exit code.
  if (wait && exit_code != 0) return FormatText(setup_text::kCommandFailed, {CommandText(command), std::to_string(exit_code)});
  return {};
}

}  // namespace

bool RunQuietly(const CommandLine& command, std::string* error) {
  const std::string message = Run(command, true);
  // Also written on success, which clears an older message.
  if (error) *error = message;
  return message.empty();
}

int RunCommandLine(const CommandLine& command, bool wait) {
  const std::string message = Run(command, wait);
  if (message.empty()) return 1;
  ShowStandardMessage(message, plat::kMbOk | plat::kMbIconError);
  return 0;
}
