// The program's start-up as rechnung runs it, ending once a widget of its shown
// main window has been painted (the start screen) instead of entering the event
// loop: a window is painted only once the screen has exposed it, so this waits
// for that as the minimal window's first paint does. With --paint-time it prints
// the steady clock's seconds at that point ("paint") and the main window's size
// ("width", "height").
#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "app/main_frame.h"
#include "app/rechnung_app.h"
#include "platform/ui/app.h"

namespace {

// Notes the first paint of a widget in an exposed window.
class PaintWatch : public QObject {
 public:
  bool painted = false;

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* widget = qobject_cast<QWidget*>(target);
      QWindow* handle = widget ? widget->window()->windowHandle() : nullptr;
      painted = painted || (handle && handle->isExposed());
    }
    return false;
  }
};

bool AwaitPaint(const PaintWatch& watch) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  plat::ui::ProcessPendingEvents();
  while (!watch.painted && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    plat::ui::ProcessPendingEvents();
  }
  return watch.painted;
}

}  // namespace

int main(int argc, char** argv) {
  bool paint_time = false;
  for (int i = 1; i < argc; ++i) paint_time = paint_time || std::strcmp(argv[i], "--paint-time") == 0;
  plat::ui::InitApplication(argc, argv);
  PaintWatch watch;
  qApp->installEventFilter(&watch);
  CRechnungApp app;
  if (!app.InitInstance({})) return 1;
  // A paint before the start screen was in place does not count.
  watch.painted = false;
  app.MainFrame()->UpdateNow();
  const bool painted = AwaitPaint(watch);
  if (paint_time && painted) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const plat::ui::Rect r = app.MainFrame()->Geometry();
    std::printf("paint %.6f\nwidth %d\nheight %d\n", std::chrono::duration<double>(now).count(), r.Width(), r.Height());
    std::fflush(stdout);
  }
  qApp->removeEventFilter(&watch);
  const int code = app.ExitInstance();
  return painted ? code : 1;
}
