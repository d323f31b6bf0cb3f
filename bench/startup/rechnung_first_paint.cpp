// The program's start-up as rechnung runs it, ending once the main window has
// painted the start screen instead of entering the event loop. With
// --paint-time it prints the steady clock's seconds at that paint ("paint") and
// the main window's size ("width", "height").
#include <chrono>
#include <cstdio>
#include <cstring>

#include "app/main_frame.h"
#include "app/rechnung_app.h"
#include "platform/ui/app.h"

int main(int argc, char** argv) {
  bool paint_time = false;
  for (int i = 1; i < argc; ++i) paint_time = paint_time || std::strcmp(argv[i], "--paint-time") == 0;
  plat::ui::InitApplication(argc, argv);
  CRechnungApp app;
  if (!app.InitInstance({})) return 1;
  plat::ui::ProcessPendingEvents();
  app.MainFrame()->UpdateNow();
  if (paint_time) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const plat::ui::Rect r = app.MainFrame()->Geometry();
    std::printf("paint %.6f\nwidth %d\nheight %d\n", std::chrono::duration<double>(now).count(), r.Width(), r.Height());
    std::fflush(stdout);
  }
  return app.ExitInstance();
}
