// The UI application: event loop, idle hook, posted and sent messages,
// blocking calls onto the UI thread and key translation before dispatch.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QThread>
#include <QTranslator>

#include <chrono>
#include <clocale>
#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "image_data.h"
#include "key_repeat_guard.h"
#include "platform/ui/app.h"
#include "platform/ui/ui_wait.h"
#include "qt_glue.h"
#include "window_impl.h"

namespace plat::ui {
namespace {

// Never destroyed: tearing Qt down during static destruction crashes its platform plugins.
QApplication* g_app = nullptr;
std::function<void()> g_idle;
CommandTarget* g_app_target = nullptr;
std::map<int, KeyTranslator> g_translators;
int g_next_translator = 1;

// Offers every key press to the translators before the focused widget gets it.
class KeyFilter : public QObject {
 public:
  bool eventFilter(QObject* obj, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || g_translators.empty()) return false;
    QWidget* focus = QApplication::focusWidget();
    if (obj != focus && !(focus == nullptr && obj == QApplication::activeWindow())) return false;
    auto* e = static_cast<QKeyEvent*>(event);
    KeyPress kp{KeyCodeOf(e->key()), ModifiersOf(e->modifiers()), WindowOfWidget(focus)};
    if (kp.key == 0) return false;
    auto copy = g_translators;
    for (auto& [id, fn] : copy)
      if (fn(kp)) return true;
    return false;
  }
};

// QApplication keeps a reference to argc; it must outlive the application.
int g_argc = 1;
char g_arg0[] = "suite";
char* g_argv[] = {g_arg0, nullptr};

// Functions that workers hand to the UI thread. The queue is guarded by a
// std::mutex and the worker waits on a std::condition_variable, so that thread
// checkers see both ways of the hand-off: what the worker wrote before is
// visible to the function, and what the function wrote is visible to the worker
// after it. Nothing the worker allocates passes through Qt's own event queue.
struct HandedJob {
  const std::function<void()>* fn;
  std::exception_ptr error;
  bool done = false;
};
QAbstractEventDispatcher* g_ui_dispatcher = nullptr;
std::mutex g_jobs_mutex;
std::condition_variable g_jobs_done;
std::condition_variable g_jobs_arrived;
std::deque<HandedJob*> g_jobs;

// Runs the handed jobs one at a time on the UI thread; the modal loop of one job
// runs the jobs that arrive meanwhile.
void RunHandedJobs() {
  for (;;) {
    HandedJob* job = nullptr;
    {
      std::lock_guard lock(g_jobs_mutex);
      if (g_jobs.empty()) return;
      job = g_jobs.front();
      g_jobs.pop_front();
    }
    try {
      (*job->fn)();
    } catch (...) {
      job->error = std::current_exception();
    }
    {
      std::lock_guard lock(g_jobs_mutex);
      job->done = true;
    }
    g_jobs_done.notify_all();
  }
}

void Deliver(std::uint64_t serial, unsigned msg, std::intptr_t wparam, std::intptr_t lparam) {
  Window* w = LiveWindow(serial);
  if (!w) return;
  if (msg == kMsgCommand) {
    DeliverCommand(*w, static_cast<int>(wparam));
    return;
  }
  std::intptr_t result = 0;
  w->OnMessage(msg, wparam, lparam, result);
}

}  // namespace

void InitApplication(int argc, char** argv) {
  if (QCoreApplication::instance()) return;
  if (argc > 0 && argv) {
    g_argc = 1;
    g_argv[0] = argv[0];
  }
  (void)argc;
  g_app = new QApplication(g_argc, g_argv);
  std::setlocale(LC_NUMERIC, "C");
  // The toolkit's own dialogs (file dialog, its buttons, file type names) speak
  // German like the program, whatever the system's locale.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  auto* german = new QTranslator(g_app);
  if (german->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) g_app->installTranslator(german);
  g_app->installEventFilter(new KeyFilter);
  InstallKeyRepeatGuard(*g_app);
  g_ui_dispatcher = QAbstractEventDispatcher::instance();
  QObject::connect(g_ui_dispatcher, &QAbstractEventDispatcher::awake, g_app, RunHandedJobs);
  QObject::connect(g_ui_dispatcher, &QAbstractEventDispatcher::aboutToBlock, g_app, [] {
    RunHandedJobs();
    if (g_idle) g_idle();
  });
}

int RunApplication() { return QApplication::exec(); }
void QuitApplication(int code) { QApplication::exit(code); }

void ProcessPendingEvents() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool IsUiThread() {
  return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

Size ScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  return {screen->size().width(), screen->size().height()};
}

void SetApplicationIcon(const Image& icon) { QApplication::setWindowIcon(QIcon(QPixmap::fromImage(ImageOf(icon)))); }

void SetIdleHook(std::function<void()> hook) { g_idle = std::move(hook); }
void SetApplicationTarget(CommandTarget* target) { g_app_target = target; }
CommandTarget* ApplicationTarget() { return g_app_target; }

void PostMessageTo(Window& target, unsigned msg, std::intptr_t wparam, std::intptr_t lparam) {
  const std::uint64_t serial = target.impl().serial;
  QMetaObject::invokeMethod(qApp, [serial, msg, wparam, lparam] { Deliver(serial, msg, wparam, lparam); },
                            Qt::QueuedConnection);
}

void PostCommand(Window& target, int id) { PostMessageTo(target, kMsgCommand, id, 0); }

std::intptr_t SendMessageTo(Window& target, unsigned msg, std::intptr_t wparam, std::intptr_t lparam) {
  if (msg == kMsgCommand) {
    DeliverCommand(target, static_cast<int>(wparam));
    return 0;
  }
  std::intptr_t result = 0;
  target.OnMessage(msg, wparam, lparam, result);
  return result;
}

void RunOnUiThread(const std::function<void()>& fn) {
  if (IsUiThread() || !g_ui_dispatcher) {
    fn();
    return;
  }
  HandedJob job{&fn, nullptr, false};
  {
    std::lock_guard lock(g_jobs_mutex);
    g_jobs.push_back(&job);
  }
  g_jobs_arrived.notify_all();
  g_ui_dispatcher->wakeUp();
  std::unique_lock lock(g_jobs_mutex);
  g_jobs_done.wait(lock, [&] { return job.done; });
  if (job.error) std::rethrow_exception(job.error);
}

void WaitServingUiCalls(const std::function<bool()>& done) {
  const bool serve = IsUiThread();
  while (!done()) {
    if (!serve) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    RunHandedJobs();
    std::unique_lock lock(g_jobs_mutex);
    g_jobs_arrived.wait_for(lock, std::chrono::milliseconds(10), [] { return !g_jobs.empty(); });
  }
}

int AddKeyTranslator(KeyTranslator translator) {
  const int id = g_next_translator++;
  g_translators[id] = std::move(translator);
  return id;
}

void RemoveKeyTranslator(int id) { g_translators.erase(id); }

int FindAccelerator(const std::vector<Accelerator>& table, const KeyPress& key) {
  for (const Accelerator& a : table)
    if (a.key == key.key && a.modifiers == key.modifiers) return a.command;
  return 0;
}

}  // namespace plat::ui
