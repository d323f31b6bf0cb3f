// The application: posted messages and commands, run-on-UI-thread from a
// worker with a modal dialog, key translation and the numeric locale.
#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QThread>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <clocale>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/msgbox_flags.h"
#include "platform/ui/app.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/std_dialogs.h"
#include "platform/ui/ui_wait.h"
#include "ui_test_env.h"

namespace plat::ui {
namespace {

using test::OnModal;
using test::RunUntil;

class Recorder : public CustomWindow {
 public:
  std::vector<std::string> log;
  bool OnMessage(unsigned msg, std::intptr_t wparam, std::intptr_t, std::intptr_t& result) override {
    log.push_back("msg " + std::to_string(msg) + ":" + std::to_string(wparam));
    if (msg == kMsgUser) {  // the handler posts more while it runs
      PostMessageTo(*this, kMsgListSelChange, 1, 0);
      PostCommand(*this, 32776);
      PostMessageTo(*this, kMsgListSelChange, 2, 0);
      log.push_back("handler done");
    }
    result = 42;
    return true;
  }
  bool OnCommand(int id) override {
    log.push_back("cmd " + std::to_string(id));
    return true;
  }
};

TEST(Messages, PostedArriveInOrderAfterTheCurrentHandler) {
  Recorder w;
  EXPECT_EQ(SendMessageTo(w, kMsgUser, 0, 0), 42);
  EXPECT_EQ(w.log.back(), "handler done");
  ProcessPendingEvents();
  const std::vector<std::string> expected = {"msg 1024:0", "handler done", "msg 1126:1", "cmd 32776", "msg 1126:2"};
  EXPECT_EQ(w.log, expected);
}

TEST(Messages, NothingArrivesForADestroyedWindow) {
  auto w = std::make_unique<Recorder>();
  PostMessageTo(*w, kMsgListSelChange, 1, 0);
  w.reset();
  ProcessPendingEvents();  // must not touch the destroyed window
  SUCCEED();
}

class SelfClosing : public CustomWindow {
 public:
  explicit SelfClosing(std::unique_ptr<SelfClosing>& owner, bool& destroyed) : owner_(owner), destroyed_(destroyed) {}
  bool OnCommand(int) override {
    DestroyWindowLater(std::move(owner_));
    Text();  // the object is still alive until the handler has returned
    return true;
  }
  void OnDestroy() override { destroyed_ = true; }

 private:
  std::unique_ptr<SelfClosing>& owner_;
  bool& destroyed_;
};

TEST(Messages, AWindowCanBeDestroyedFromItsOwnHandler) {
  bool destroyed = false;
  std::unique_ptr<SelfClosing> view;
  view = std::make_unique<SelfClosing>(view, destroyed);
  Window* raw = view.get();
  SendMessageTo(*raw, kMsgCommand, 5, 0);
  EXPECT_EQ(view, nullptr);
  EXPECT_FALSE(destroyed);
  ProcessPendingEvents();
  EXPECT_TRUE(destroyed);
}

TEST(RunOnUiThread, ShowsAModalDialogFromAWorker) {
  Module mod("t");
  mod.AddDialog({5, "PIN", 100, 40, "MS Sans Serif", 8, 0, {{ControlKind::kEdit, 10, "", 5, 5, 60, 12, kEditPassword, 0, 0}}});
  std::atomic<bool> done{false};
  int result = 0;
  bool on_ui_thread = true;
  OnModal([](QWidget* modal) {
    QTest::keyClick(modal, Qt::Key_Return);
    return true;
  });
  std::thread worker([&] {
    on_ui_thread = IsUiThread();
    RunOnUiThread([&] {
      Dialog dlg(mod, 5, nullptr);
      result = dlg.DoModal();
    });
    done = true;
  });
  EXPECT_TRUE(RunUntil([&] { return done.load(); }));
  worker.join();
  EXPECT_FALSE(on_ui_thread);
  EXPECT_EQ(result, kIdOk);
}

TEST(RunOnUiThread, MessageBoxFromAWorkerGivesItsResult) {
  std::atomic<bool> done{false};
  int result = 0;
  OnModal([](QWidget* modal) {
    for (QAbstractButton* b : modal->findChildren<QAbstractButton*>())
      if (b->text() == "&Nein") b->click();
    return true;
  });
  std::thread worker([&] {
    RunOnUiThread([&] { result = MessageBox(nullptr, "Weiter?", "Frage", kMbYesNo | kMbIconQuestion); });
    done = true;
  });
  EXPECT_TRUE(RunUntil([&] { return done.load(); }));
  worker.join();
  EXPECT_EQ(result, kIdNo);
}

// Each kind of dialog of the layer called straight from a worker (a dialog object
// even made and destroyed there) runs on the UI thread, its widgets living there.
// (The open and print dialogs go the same way; their toolkit's own helper threads
// are not followed by the thread checker, so they are left out here.)
TEST(RunOnUiThread, DialogsCalledFromAWorkerRunThemselvesOnTheUiThread) {
  Module mod("t");
  mod.AddDialog({6, "Daten", 100, 40, "MS Sans Serif", 8, 0, {{ControlKind::kEdit, 10, "", 5, 5, 60, 12, 0, 0, 0}}});
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"Meldung", [] { MessageBox(nullptr, "Text", "Meldung", kMbOk); }},
      {"Speichern", [] { SaveFileDialog(nullptr, FileDialogOptions()); }},
      {"Daten", [&mod] {
         Dialog dlg(mod, 6, nullptr);
         dlg.DoModal();
       }},
  };
  for (const auto& [title, show] : cases) {
    bool shown_on_ui = false, lives_on_ui = false;
    OnModal([&](QWidget* modal) {
      shown_on_ui = QThread::currentThread() == qApp->thread();
      lives_on_ui = modal->thread() == qApp->thread();
      for (QWidget* child : modal->findChildren<QWidget*>()) lives_on_ui = lives_on_ui && child->thread() == qApp->thread();
      static_cast<QDialog*>(modal)->reject();
      return true;
    });
    std::atomic<bool> done{false};
    std::thread worker([&] {
      show();
      done = true;
    });
    EXPECT_TRUE(RunUntil([&] { return done.load(); })) << title;
    worker.join();
    EXPECT_TRUE(shown_on_ui) << title;
    EXPECT_TRUE(lives_on_ui) << title;
  }
}

// A UI thread waiting for a worker serves the worker's calls meanwhile and
// nothing else: the worker, itself waiting for the UI thread, can finish.
TEST(RunOnUiThread, WaitingForAWorkerServesItsCalls) {
  std::atomic<bool> finished{false};
  Recorder target;
  int calls = 0;
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i) RunOnUiThread([&] { ++calls; });
    finished = true;
  });
  PostMessageTo(target, kMsgUser + 1, 0, 0);
  WaitServingUiCalls([&] { return finished.load(); });
  worker.join();
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(target.log.empty());  // the posted message waits for the event loop
  ProcessPendingEvents();
  EXPECT_FALSE(target.log.empty());
}

// Plain (not atomic) data crosses the hand-off both ways; an error thrown on the UI
// thread reaches the worker that asked.
TEST(RunOnUiThread, WorkersSeeWhatTheCallWroteAndItsError) {
  constexpr int kWorkers = 3, kCalls = 20;
  int on_ui = 0;
  int seen[kWorkers] = {};
  bool caught[kWorkers] = {};
  std::atomic<int> finished{0};
  std::vector<std::thread> workers;
  for (int w = 0; w < kWorkers; ++w)
    workers.emplace_back([&, w] {
      int asked = 0, total = 0;
      for (int i = 0; i < kCalls; ++i) {
        ++asked;
        RunOnUiThread([&] { total = on_ui += asked; });
        seen[w] = total;
      }
      try {
        RunOnUiThread([] { throw std::runtime_error("Fehler"); });
      } catch (const std::runtime_error&) {
        caught[w] = true;
      }
      ++finished;
    });
  EXPECT_TRUE(RunUntil([&] { return finished.load() == kWorkers; }));
  for (std::thread& t : workers) t.join();
  EXPECT_EQ(on_ui, kWorkers * kCalls * (kCalls + 1) / 2);
  for (int w = 0; w < kWorkers; ++w) {
    EXPECT_GE(seen[w], kCalls * (kCalls + 1) / 2);
    EXPECT_TRUE(caught[w]);
  }
}

TEST(KeyTranslation, TranslatorsSeeKeysBeforeTheFocusedControl) {
  Edit edit;
  QWidget* w = test::WidgetOf(edit);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  edit.SetFocus();
  const std::vector<Accelerator> table = {{kKeyF1 + 4, 0, 32800}, {'N', kModCtrl, 32801}};
  std::vector<int> commands;
  const int id = AddKeyTranslator([&](const KeyPress& k) {
    const int cmd = FindAccelerator(table, k);
    // A focused edit keeps its plain keys.
    if (cmd == 0 || (k.focus == &edit && k.modifiers == 0 && k.key < kKeyF1)) return false;
    commands.push_back(cmd);
    return true;
  });
  QTest::keyClick(w, Qt::Key_F5);
  QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
  QTest::keyClick(w, Qt::Key_N);
  RemoveKeyTranslator(id);
  QTest::keyClick(w, Qt::Key_F5);
  EXPECT_EQ(commands, (std::vector<int>{32800, 32801}));
  EXPECT_EQ(edit.Text(), "n");
}

TEST(Application, NumbersStayInTheCLocale) {
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  EXPECT_STREQ(std::localeconv()->decimal_point, ".");
}

}  // namespace
}  // namespace plat::ui
