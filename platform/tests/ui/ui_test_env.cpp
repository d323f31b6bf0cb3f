// The test environment: one offscreen application for the whole test program.
#include "ui_test_env.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "platform/ui/app.h"
#include "window_impl.h"

namespace plat::ui::test {
namespace {

// Creates the application before the first test and gives the tests their means of working with
// the event loop. RunUntil pumps events itself, whereas OnModal only starts a timer and returns,
// so its function runs later from whatever loop is then active, usually that of a blocking dialog.
class UiEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // Has to be set before the application is created, as Qt chooses its platform then. A value
    // already set wins, so the tests can also run on a visible display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because Qt needs the arguments for as long as the application lives.
    static char name[] = "platform_ui_tests";
    static char* argv[] = {name, nullptr};
    InitApplication(1, argv);
  }
};

// Registered during static initialisation, before the tests run; GoogleTest owns and deletes the
// object.
const auto* const g_env = ::testing::AddGlobalTestEnvironment(new UiEnvironment);

}  // namespace

bool RunUntil(const std::function<bool()>& done) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > 30000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

void OnModal(std::function<bool(QWidget*)> fn) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(10);
  // The timer owns a copy of fn, so the caller's function object may be gone by the time it runs;
  // variables captured by reference still have to be alive.
  QObject::connect(timer, &QTimer::timeout, timer, [timer, fn] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    timer->stop();  // fn may run a nested event loop; no second call meanwhile
    if (!fn(modal)) {
      timer->start();
      return;
    }
    timer->deleteLater();
  });
  timer->start();
}

QWidget* WidgetOf(const Window& w) { return w.impl().widget; }

}  // namespace plat::ui::test
