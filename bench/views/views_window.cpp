// One row of the view benchmarks as the user meets it, in a process of its own:
// the program starts on the cached data folder (views_data.h) with its main
// window, opens the view through the main window's module switch and paints it;
// the figures are printed as "name value" lines (seconds, or MB).
//   views_window <folder> prime          start and end once (the data-version migration)
//   views_window <folder> raw <file>...  the reference: the files read as they are
//   views_window <folder> journal        opening, month step, filter change
//   views_window <folder> adressen       opening, and each of 20 steps to the next customer
//   views_window <folder> mahnung        opening, and the memory it took above start-up
//   views_window <folder> nummer         a new invoice's number check, first in the
//                                        program and after another copy appended
//   views_window <folder> append         that other copy: appends one new invoice
//   views_window <folder> editor         the editor of a new invoice for a customer, from
//                                        the call until the dialog is shown, first and again
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "app/rechnung_app.h"
#include "data/rechnung.h"
#include "editor/rechnung_nummer.h"
#include "platform/folders.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/app.h"
#include "platform/ui/modal_watch.h"
#include "ui/main_child_frame.h"
#include "views/adressen/adress_ids.h"
#include "views/journal/journal_ids.h"
#include "views_data.h"

namespace {

namespace pui = plat::ui;
using Clock = std::chrono::steady_clock;

double PeakMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Print(const char* name, double value) { std::printf("%s %.6f\n", name, value); }

// The main window as rechnung shows it: maximised to the screen of the tester.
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
  // Seconds of the work and the paint after it.
  template <class Work>
  double Time(Work work) {
    const auto start = Clock::now();
    work();
    Paint();
    return viewsbench::Seconds(start);
  }
  double Open(int module, int record = -1) {
    return Time([&] { frame->ShowModule(module, record); });
  }
  double Command(int id) {
    return Time([&] { pui::PostCommand(View(), id); });
  }
};

int Journal(Program& p) {
  Print("open", p.Open(3));
  pui::Notification step;
  step.code = pui::Notify::kDeltaPos;
  step.id = IDC_JOURNAL_MONAT;
  step.delta = 1;
  Print("step", p.Time([&] { p.View().OnNotify(step); }));
  Print("filter", p.Command(ID_J_OFFENE));
  Print("filter", p.Command(ID_J_ALLE));
  return 0;
}

int Adressen(Program& p) {
  Print("open", p.Open(1, 5000));
  for (int i = 0; i < 20; ++i) Print("step", p.Command(ID_VORBLAETTERN));
  return 0;
}

int Mahnung(Program& p) {
  const double before = PeakMb();
  Print("open", p.Open(6));
  Print("memory_mb", PeakMb() - before);
  return 0;
}

// The other copy is a second program that appends a new invoice as the editor
// does; its number is one no run used before.
int Nummer(Program&, const std::string& self_path, const std::string& folder) {
  CRechnung self;
  self.Extern = 900000;
  const auto check = [&] {
    const auto start = Clock::now();
    IsRechnungsnummerVergeben(self.Extern, self);
    return viewsbench::Seconds(start);
  };
  Print("first", check());
  Print("warm", check());
  const std::string other = self_path + " " + folder + " append >/dev/null 2>&1";
  if (std::system(other.c_str()) != 0) return 1;
  Print("after_other_append", check());
  return 0;
}

int Append() {
  CRechnung neu;
  neu.Extern = 910000 + static_cast<std::int32_t>(getpid() % 80000);
  neu.iKundennummer = 1;
  neu.Date = CDatum(2, 1, 2025);
  return AppendNeueRechnung(neu) ? 0 : 1;
}

// A new invoice for customer 5000 as the address view starts it; the editor is
// cancelled as soon as it is shown.
double OpenEditor() {
  CRechnung r;
  r.Clear();
  r.Bruttopreise = 0;
  r.StampMwstSaetze();
  r.iKundennummer = 5000;
  const auto start = Clock::now();
  double seconds = -1;
  pui::WhenModal([&](const pui::ModalWindow& m) {
    if (!m.window) return false;
    m.window->UpdateNow();
    seconds = viewsbench::Seconds(start);
    pui::PostCommand(*m.window, plat::kIdCancel);
    return true;
  });
  r.Edit(nullptr);
  return seconds;
}

int Editor() {
  Print("first", OpenEditor());
  Print("again", OpenEditor());
  return 0;
}

int Raw(int argc, char** argv) {
  std::vector<std::string> files(argv + 3, argv + argc);
  Print("raw", viewsbench::RawRead(files));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  viewsbench::FixToday();
  plat::SetCurrentDir(argv[1]);
  const std::string row = argv[2];
  if (row == "raw") return Raw(argc, argv);
  pui::InitApplication(argc, argv);
  Program p;
  if (!p.Start()) return 1;
  int code = 0;
  if (row == "journal") code = Journal(p);
  else if (row == "adressen") code = Adressen(p);
  else if (row == "mahnung") code = Mahnung(p);
  else if (row == "nummer") code = Nummer(p, std::string(VIEWS_BENCH_BIN) + "/views_window", argv[1]);
  else if (row == "append") code = Append();
  else if (row == "editor") code = Editor();
  else if (row != "prime") code = 2;
  std::fflush(stdout);
  p.app.ExitInstance();
  return code;
}
