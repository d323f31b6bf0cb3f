// One row of the view benchmarks as the user meets it, in a process of its own:
// the program starts on the cached data folder (views_data.h) with its main
// window, opens the view through the main window's module switch and paints it;
// the figures are printed as "name value" lines (seconds, MB or rows).
//   views_window <folder> prime          start and end once (the data-version migration)
//   views_window <folder> raw <file>...  the reference: the files read as they are
//   views_window <folder> journal        opening on this month, month step, filter change
//   views_window <folder> jahr           the journal set to this year through its period
//                                        dialog: from the dialog's OK to the list painted
//   views_window <folder> adressen       opening, and each of 20 steps to the next customer
//   views_window <folder> mahnung        opening, and the memory it took above start-up
//   views_window <folder> kundenliste    the customer list's first opening
//   views_window <folder> nummer         a new invoice's number check, first in the
//                                        program and after another copy appended
//   views_window <folder> append         that other copy: appends one new invoice
//   views_window <folder> editor         the editor of a new invoice for a customer, from
//                                        the call until the dialog is shown, first and again
//   views_window <folder> ohne_zaehler   where no count file can be used: the number
//                                        check, first and again, and the editor's opening
//   views_window <folder> folge          a new invoice saved right after another: the
//                                        save, then the number check, the next invoice's
//                                        editor and its save right after it; the same
//                                        once 3 seconds have passed since the last save;
//                                        3 seconds later one more check, as a program
//                                        that goes on working leaves the folder
// A picture file named after the row gets what the screen shows of the main
// window at the row's end.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
  const double before = PeakMb();
  Print("open", p.Open(6));
  Print("memory_mb", PeakMb() - before);
  return 0;
}

int Kundenliste(Program& p) {
  Print("open", p.OpenList(11, viewsbench::kCustomers));
  Print("rows", p.ListRows());
  return 0;
}

// One number check of a new invoice's number, as the editor makes it at OK.
double CheckNumber() {
  CRechnung self;
  self.Extern = 900000;
  const auto start = Clock::now();
  IsRechnungsnummerVergeben(self.Extern, self);
  return viewsbench::Seconds(start);
}

// The other copy is a second program that appends a new invoice as the editor
// does; its number is one no run used before.
int Nummer(const std::string& self_path, const std::string& folder) {
  Print("first", CheckNumber());
  Print("warm", CheckNumber());
  const std::string other = self_path + " " + folder + " append >/dev/null 2>&1";
  if (std::system(other.c_str()) != 0) return 1;
  Print("after_other_append", CheckNumber());
  return 0;
}

// A new invoice stored as the editor's OK stores it: its number checked and the
// document appended under the guard. The number is one no run used before.
bool AppendNew(std::int32_t kunde) {
  static std::int32_t next = 0;
  CRechnung neu;
  neu.Extern = 910000 + static_cast<std::int32_t>(getpid() % 8000) * 10 + next++;
  neu.iKundennummer = kunde;
  neu.Date = CDatum(2, 1, 2025);
  return AppendNeueRechnung(neu) != 0;
}

int Append() { return AppendNew(1) ? 0 : 1; }

// Seconds for the save of a new invoice for customer 5000; -1 when it failed.
double SaveNew() {
  const auto start = Clock::now();
  return AppendNew(5000) ? viewsbench::Seconds(start) : -1;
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

// Where no count file can be used (a folder lies in its place, as where the
// file system cannot share one), nothing proves the document index current: the
// number check reads rechnung.dat. The count file is put back at the end.
int OhneZaehler(const std::string& folder) {
  namespace fs = std::filesystem;
  const fs::path count = fs::path(folder) / "daten" / "rechnung.dat.zaehler";
  const fs::path aside = fs::path(folder) / "daten" / "rechnung.dat.zaehler.beiseite";
  std::error_code ec;
  fs::rename(count, aside, ec);
  if (ec || !fs::create_directory(count, ec)) return 1;
  Print("check_first", CheckNumber());
  Print("check_again", CheckNumber());
  Print("editor", OpenEditor());
  fs::remove(count, ec);
  fs::rename(aside, count, ec);
  return ec ? 1 : 0;
}

int Folge() {
  const double first = SaveNew();
  Print("check_after_save", CheckNumber());
  Print("editor_after_save", OpenEditor());
  const double second = SaveNew();
  Print("save_after_save", second);
  sleep(3);
  Print("check_later", CheckNumber());
  Print("check_later_again", CheckNumber());
  Print("editor_later", OpenEditor());
  const double later = SaveNew();
  Print("save_later", later);
  // As a program that goes on working leaves the folder: once the saves lie
  // behind, a look-up writes the side file the next run's first opening takes.
  sleep(3);
  CheckNumber();
  return first < 0 || second < 0 || later < 0 ? 1 : 0;
}

int Raw(int argc, char** argv) {
  std::vector<std::string> files(argv + 3, argv + argc);
  Print("raw", viewsbench::RawRead(files));
  return 0;
}

int RunRow(const std::string& row, Program& p, const std::string& folder) {
  const Months months = viewsbench::MonthsOf(folder);
  if (row == "journal") return Journal(p, months);
  if (row == "jahr") return JournalYear(p, months);
  if (row == "adressen") return Adressen(p);
  if (row == "mahnung") return Mahnung(p);
  if (row == "kundenliste") return Kundenliste(p);
  if (row == "nummer") return Nummer(std::string(VIEWS_BENCH_BIN) + "/views_window", folder);
  if (row == "append") return Append();
  if (row == "editor") return Editor();
  if (row == "ohne_zaehler") return OhneZaehler(folder);
  if (row == "folge") return Folge();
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
