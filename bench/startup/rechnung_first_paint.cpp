// The program's start-up as rechnung runs it, ending once the main window has
// painted the start screen instead of entering the event loop.
#include "app/main_frame.h"
#include "app/rechnung_app.h"
#include "platform/ui/app.h"

int main(int argc, char** argv) {
  plat::ui::InitApplication(argc, argv);
  CRechnungApp app;
  if (!app.InitInstance({})) return 1;
  plat::ui::ProcessPendingEvents();
  app.MainFrame()->UpdateNow();
  return app.ExitInstance();
}
