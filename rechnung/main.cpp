// The program "rechnung": runs the application object's start-up and then the
// event loop until the main window closes.
#include <string>
#include <vector>

#include "app/rechnung_app.h"
#include "app/version_switch.h"
#include "core/data_path.h"
#include "platform/process.h"
#include "platform/ui/app.h"

int main(int argc, char** argv) {
  // The program may hold the banking PIN in memory: no core dump, no attaching.
  plat::DisableCoreDumps();
  // Started by its path from another folder, the program works in the folder of
  // its installation when that holds the data; before anything names a path.
  EnterProgramFolder();
  const std::vector<std::string> args(argv + 1, argv + argc);
  CRechnungApp app;
  // The "/version" request needs no display.
  if (!HasVersionSwitch(args)) plat::ui::InitApplication(argc, argv);
  if (!app.InitInstance(args)) return app.ExitInstance();
  const int code = plat::ui::RunApplication();
  app.ExitInstance();
  return code;
}
