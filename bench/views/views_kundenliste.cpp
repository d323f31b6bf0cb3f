// Opens the customer-list view once on the cached data folder (views_data.h) in
// a window of its own and prints the seconds it took, the peak memory (KB)
// after the program's start-up and after the view was open.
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
  const auto start = std::chrono::steady_clock::now();
  auto* view = new CListeDlg(host);
  if (view->CreateView(IDD_LISTE, IDR_LISTE_MENU, host) != 1) return 1;
  view->Move({0, 0, 1000, 640});
  plat::ui::ProcessPendingEvents();
  const double seconds = viewsbench::Seconds(start);
  std::printf("%.6f %ld %ld\n", seconds, start_kb, PeakKb());
  view->CloseView();
  plat::ui::ProcessPendingEvents();
  return 0;
}
