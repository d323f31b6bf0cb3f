// The program as views_window runs it: rechnung's application object with its
// main window at the tester's screen size, and the timing of work done in it
// up to the paint that shows the result.
#pragma once

#include <chrono>
#include <thread>

#include "app/main_frame.h"
#include "app/rechnung_app.h"
#include "platform/ui/app.h"
#include "platform/ui/list_view.h"
#include "ui/main_child_frame.h"
#include "views_data.h"

namespace viewsbench {

namespace pui = plat::ui;

// The report list of the journal and of the customer list.
constexpr int kViewList = 1023;

struct Program {
  CRechnungApp app;
  CMainFrame* frame = nullptr;

  bool Start() {
    if (!app.InitInstance({})) return false;
    frame = app.MainFrame();
    frame->Move({0, 0, 1920, 1080});
    Paint();
    return true;
  }
  void Paint() {
    pui::ProcessPendingEvents();
    frame->UpdateNow();
  }
  pui::Window& View() { return *frame->ChildFrame()->View()->ViewWindow(); }
  // The rows the view's report list shows; -1 when it has none.
  int ListRows() {
    auto* list = View().Child<pui::ListView>(kViewList);
    return list ? list->ItemCount() : -1;
  }
  // Handles events until the view's list shows at least n rows (a view may
  // fill its list in steps), at most a minute.
  void AwaitRows(int n) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    pui::ProcessPendingEvents();
    while (ListRows() < n && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      pui::ProcessPendingEvents();
    }
  }
  // Seconds of the work and the paint after it.
  template <class Work>
  double Time(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    Paint();
    return Seconds(start);
  }
  double Open(int module, int record = -1) {
    return Time([&] { frame->ShowModule(module, record); });
  }
  // The opening of a module whose list is to show n rows.
  double OpenList(int module, int n) {
    return Time([&] {
      frame->ShowModule(module, -1);
      AwaitRows(n);
    });
  }
  double Command(int id) {
    return Time([&] { pui::PostCommand(View(), id); });
  }
  // Seconds of a command in the open view and of painting what it changed, as
  // the event loop paints it (the list lays its rows out on a timer, hence the
  // second pass), without painting the whole window again.
  double Step(int id) {
    const auto start = std::chrono::steady_clock::now();
    pui::PostCommand(View(), id);
    pui::ProcessPendingEvents();
    pui::ProcessPendingEvents();
    return Seconds(start);
  }
};

}  // namespace viewsbench
