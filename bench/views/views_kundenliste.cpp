// Opens the customer-list view once on the cached data folder (views_data.h) in
// a window of its own and prints the seconds it took, the peak memory (KB)
// after the program's start-up and after the view was open, and the processor
// seconds of the opening (beside the wall time they show how loaded the machine was).
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

#include "platform/ui/app.h"
#include "platform/ui/window.h"
#include "res/rechnung_module.h"
#include "ui/theme.h"
#include "views/kundenliste/liste_dlg.h"
#include "views_data.h"

namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto sec = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return sec(usage.ru_utime) + sec(usage.ru_stime);
}

long PeakKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

class Host : public plat::ui::CustomWindow {
 public:
  Host() {
    Move({0, 0, 1000, 640});
    Show(true);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  plat::ui::InitApplication(argc, argv);
  ui::SetResourceModule(&RechnungModule());
  viewsbench::UseDataFolder();
  Host host;
  plat::ui::ProcessPendingEvents();
  const long start_kb = PeakKb();
  const double start_cpu = CpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  auto* view = new CListeDlg(host);
  if (view->CreateView(IDD_LISTE, IDR_LISTE_MENU, host) != 1) return 1;
  view->Move({0, 0, 1000, 640});
  plat::ui::ProcessPendingEvents();
  const double seconds = viewsbench::Seconds(start);
  std::printf("%.6f %ld %ld %.6f\n", seconds, start_kb, PeakKb(), CpuSeconds() - start_cpu);
  view->CloseView();
  plat::ui::ProcessPendingEvents();
  return 0;
}
