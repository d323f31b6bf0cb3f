// One row of the view benchmarks as the user meets it, in a process of its own:
// the program starts on the cached data folder (views_data.h) with its main
// window, opens the view through the main window's module switch and paints it;
// the figures are printed as "name value" lines (seconds, MB or rows). A step's
// "<name>_mb" is what the process read from files meanwhile (/proc/self/io,
// rchar: what the kernel copied out, page cache or disk).
//   views_window <folder> prime          start and end once (the data-version migration)
//   views_window <folder> raw <file>...  the reference: the files read as they are
//   views_window <folder> journal        opening on this month, month step, filter change
//   views_window <folder> jahr           the journal set to this year through its period
//                                        dialog: from the dialog's OK to the list painted
//   views_window <folder> adressen       opening, and each of 20 steps to the next customer
//   views_window <folder> mahnung        opening, and the memory it took above start-up
//   views_window <folder> kundenliste    the customer list's first opening
//   views_window <folder> nummer         a new invoice made in the address view (below),
//                                        first in the program and right after another copy
//                                        appended one
//   views_window <folder> append         that other copy: appends one new invoice
//   views_window <folder> ohne_zaehler   where no count file can be used: a new invoice
//   views_window <folder> folge          a new invoice right after another; the next one
//                                        3 seconds later, with 3 seconds before its OK; the
//                                        dunning view right after that save; 3 seconds
//                                        later one more look-up, as a program that goes on
//                                        working leaves the folder
// A new invoice is made as the user makes it: the address view shows customer
// 5000, "Neue Rechn." opens the editor with its number proposal ("editor": from
// the command to the editor painted), OK stores it ("ok": from the press to the
// address view painted with the new row).
// A picture file named after the row gets what the screen shows of the main
// window at the row's end.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/rechnung.h"
#include "dialogs/zeitraum/zeitraum_dlg.h"
#include "editor/rechnung_nummer.h"
#include "platform/folders.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/modal_watch.h"
#include "platform/ui/snapshot.h"
#include "views/adressen/adress_ids.h"
#include "views/journal/journal_ids.h"
#include "views_program.h"

namespace {

using viewsbench::ListedDocuments;
using viewsbench::Months;
using viewsbench::Program;
using Clock = std::chrono::steady_clock;
namespace pui = plat::ui;

// The months of the data folder (0: January 2025) that the journal shows.
constexpr int kThisMonth = 23;
constexpr int kLastMonth = 22;
constexpr int kThisYear = 12;

double PeakMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Print(const char* name, double value) { std::printf("%s %.6f\n", name, value); }

// What this process has read from files so far, in MB.
double ReadMb() {
  std::ifstream io("/proc/self/io");
  std::string key;
  double bytes = 0;
  while (io >> key >> bytes)
    if (key == "rchar:") return bytes / 1e6;
  return -1;
}

int Journal(Program& p, Months months) {
  Print("open", p.OpenList(3, ListedDocuments(kThisMonth, kThisMonth, months)));
  Print("rows", p.ListRows());
  pui::Notification step;
  step.code = pui::Notify::kDeltaPos;
  step.id = IDC_JOURNAL_MONAT;
  step.delta = 1;
  Print("step", p.Time([&] {
    p.View().OnNotify(step);
    p.AwaitRows(ListedDocuments(kLastMonth, kLastMonth, months));
  }));
  Print("filter", p.Command(ID_J_OFFENE));
  Print("filter", p.Command(ID_J_ALLE));
  return 0;
}

// The period command opens the real dialog; the user's part, typing the two
// dates and pressing OK, is done here, and the time runs from that OK.
int JournalYear(Program& p, Months months) {
  p.Open(3);
  Clock::time_point ok;
  bool answered = false;
  pui::WhenModal([&](const pui::ModalWindow& m) {
    if (!m.window) return false;
    m.window->FindChild(IDC_ZEITRAUM_VON)->SetText("01.01.2026");
    m.window->FindChild(IDC_ZEITRAUM_BIS)->SetText("31.12.2026");
    answered = true;
    ok = Clock::now();
    m.window->OnCommand(plat::kIdOk);
    return true;
  });
  pui::PostCommand(p.View(), ID_J_ZEITRAUM);
  p.AwaitRows(ListedDocuments(kThisYear, kThisMonth, months));
  p.Paint();
  if (!answered) return 1;
  Print("year", viewsbench::Seconds(ok));
  Print("year_rows", p.ListRows());
  return 0;
}

int Adressen(Program& p) {
  Print("open", p.Open(1, 5000));
  for (int i = 0; i < 20; ++i) Print("step", p.Step(ID_VORBLAETTERN));
  return 0;
}

int Mahnung(Program& p) {
  const double before = PeakMb(), read = ReadMb();
  Print("open", p.Open(6));
  Print("open_mb", ReadMb() - read);
  Print("memory_mb", PeakMb() - before);
  return 0;
}

int Kundenliste(Program& p) {
  Print("open", p.OpenList(11, viewsbench::kCustomers));
  Print("rows", p.ListRows());
  return 0;
}

// The seconds of a step and what it read.
struct Step {
  double seconds = -1, mb = -1;
  void Print(const std::string& name) const {
    ::Print(name.c_str(), seconds);
    ::Print((name + "_mb").c_str(), mb);
  }
};

struct NewInvoice {
  Step editor, ok;
  void Print(const std::string& name) const {
    editor.Print(name + "_editor");
    ok.Print(name + "_ok");
  }
};

constexpr std::int32_t kKunde = 5000;

// A new invoice for the customer the address view shows, the editor's OK
// pressed `pause` seconds after it was painted.
NewInvoice MakeNewInvoice(Program& p, unsigned pause) {
  NewInvoice n;
  const int rows = p.ListRows();
  const auto start = Clock::now();
  const double start_mb = ReadMb();
  Clock::time_point ok;
  double ok_mb = 0;
  bool shown = false;
  pui::WhenModal([&](const pui::ModalWindow& m) {
    if (!m.window) return false;
    m.window->UpdateNow();
    n.editor = {viewsbench::Seconds(start), ReadMb() - start_mb};
    if (pause > 0) sleep(pause);
    shown = true;
    ok = Clock::now();
    ok_mb = ReadMb();
    m.window->OnCommand(plat::kIdOk);
    return true;
  });
  pui::PostCommand(p.View(), ID_RECHNUNG_NEU);
  p.AwaitRows(rows + 1);
  p.Paint();
  if (shown && p.ListRows() == rows + 1) n.ok = {viewsbench::Seconds(ok), ReadMb() - ok_mb};
  return n;
}

bool Made(const NewInvoice& n) { return n.ok.seconds >= 0; }

// The other copy is a second program that appends a new invoice as the editor
// does; its number is one no run used before.
int Nummer(Program& p, const std::string& self_path, const std::string& folder) {
  p.Open(1, kKunde);
  const NewInvoice first = MakeNewInvoice(p, 0);
  first.Print("first");
  const std::string other = self_path + " " + folder + " append >/dev/null 2>&1";
  if (std::system(other.c_str()) != 0) return 1;
  const NewInvoice after = MakeNewInvoice(p, 0);
  after.Print("after_other_append");
  return Made(first) && Made(after) ? 0 : 1;
}

// A new invoice stored as the editor's OK stores it, without the editor: its
// number checked and the document appended under the guard. The number is one
// no run used before.
int Append() {
  CRechnung neu;
  neu.Extern = 910000 + static_cast<std::int32_t>(getpid() % 8000) * 10;
  neu.iKundennummer = 1;
  neu.Date = CDatum(2, 1, 2025);
  return AppendNeueRechnung(neu) != 0 ? 0 : 1;
}

// Where no count file can be used (a folder lies in its place, as where the
// file system cannot share one), nothing proves the document index current: the
// editor's proposal and the number check at OK read rechnung.dat. The count file
// is put back at the end.
int OhneZaehler(Program& p, const std::string& folder) {
  namespace fs = std::filesystem;
  const fs::path count = fs::path(folder) / "daten" / "rechnung.dat.zaehler";
  const fs::path aside = fs::path(folder) / "daten" / "rechnung.dat.zaehler.beiseite";
  std::error_code ec;
  fs::rename(count, aside, ec);
  if (ec || !fs::create_directory(count, ec)) return 1;
  p.Open(1, kKunde);
  const NewInvoice n = MakeNewInvoice(p, 0);
  n.Print("new");
  fs::remove(count, ec);
  fs::rename(aside, count, ec);
  return ec || !Made(n) ? 1 : 0;
}

int Folge(Program& p) {
  p.Open(1, kKunde);
  const NewInvoice first = MakeNewInvoice(p, 0);
  const NewInvoice second = MakeNewInvoice(p, 0);
  second.Print("after_save");
  sleep(3);
  const NewInvoice later = MakeNewInvoice(p, 3);
  later.Print("later");
  const double before = ReadMb();
  Step dunning;
  dunning.seconds = p.Open(6);
  dunning.mb = ReadMb() - before;
  dunning.Print("mahnung_after_save");
  // As a program that goes on working leaves the folder: once the saves lie
  // behind, a look-up writes the side file the next run's first opening takes.
  sleep(3);
  p.Open(1, kKunde);
  return Made(first) && Made(second) && Made(later) ? 0 : 1;
}

int Raw(int argc, char** argv) {
  std::vector<std::string> files(argv + 3, argv + argc);
  const double before = ReadMb();
  Print("raw", viewsbench::RawRead(files));
  Print("raw_mb", ReadMb() - before);
  return 0;
}

int RunRow(const std::string& row, Program& p, const std::string& folder) {
  const Months months = viewsbench::MonthsOf(folder);
  if (row == "journal") return Journal(p, months);
  if (row == "jahr") return JournalYear(p, months);
  if (row == "adressen") return Adressen(p);
  if (row == "mahnung") return Mahnung(p);
  if (row == "kundenliste") return Kundenliste(p);
  if (row == "nummer") return Nummer(p, std::string(VIEWS_BENCH_BIN) + "/views_window", folder);
  if (row == "append") return Append();
  if (row == "ohne_zaehler") return OhneZaehler(p, folder);
  if (row == "folge") return Folge(p);
  return row == "prime" ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  viewsbench::FixToday();
  plat::SetCurrentDir(argv[1]);
  const std::string row = argv[2];
  if (row == "raw") return Raw(argc, argv);
  pui::InitApplication(argc, argv);
  Program p;
  if (!p.Start()) return 1;
  int code = RunRow(row, p, argv[1]);
  if (code == 0 && argc > 3) {
    p.Paint();
    if (!pui::ScreenSnapshot(*p.frame).SavePng(argv[3])) code = 1;
  }
  std::fflush(stdout);
  p.app.ExitInstance();
  return code;
}
