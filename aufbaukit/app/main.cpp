// aufbaukit: installs a product from the unpacked package in the current
// folder, or, with "/creator", opens the package builder.
#include <string>
#include <vector>

#include "core/message_sink.h"
#include "platform/folders.h"
#include "platform/ui/app.h"
#include "ui/setup_app.h"

int main(int argc, char** argv) {
  plat::ui::InitApplication(argc, argv);
  CSetupMessageSink sink;
  SetMessageSink(&sink);
  const std::vector<std::string> args(argv + 1, argv + argc);
  CSetupApp app;
  const int code = app.Run(args, plat::CurrentDir(), CurrentInstallMode());
  SetMessageSink(nullptr);
  return code;
}
