// Real printing: a two-page job through the printer chosen in the dialog
// "Drucken", on CUPS's PDF printer, which writes the PDF below the user's home
// in "PDF/". Skips itself on a machine without that printer.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <thread>

#include "platform/codec.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_watch.h"
#include "platform/ui/printing.h"
#include "print_output.h"
#include "ui/print_job.h"

namespace ui {
namespace {

namespace fs = std::filesystem;

std::string PdfPrinter() {
  for (const std::string& name : plat::ui::PrinterNames())
    if (plat::EqualsNoCase(name, "PDF")) return name;
  return {};
}

std::set<fs::path> PdfFiles(const fs::path& folder) {
  std::set<fs::path> files;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
    if (e.path().extension() == ".pdf") files.insert(e.path());
  return files;
}

// Waits for a new PDF of the printer that renders with two pages; *file is that PDF.
std::vector<std::string> WaitForPages(const fs::path& out, const std::set<fs::path>& before, const fs::path& work,
                                      fs::path* file) {
  for (int tries = 0; tries < 240; ++tries) {
    for (const fs::path& f : PdfFiles(out)) {
      if (before.count(f)) continue;
      fs::remove_all(work);
      fs::create_directories(work);
      std::vector<std::string> pages = print_test::RenderPages(f.string(), work.string());
      if (pages.size() != 2) continue;
      *file = f;
      return pages;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  return {};
}

TEST(CupsPrint, TwoPagesOnThePdfPrinterChosenInTheDialog) {
  const std::string printer = PdfPrinter();
  const char* home = std::getenv("HOME");
  if (printer.empty() || !home) GTEST_SKIP() << "kein PDF-Drucker von CUPS eingerichtet";
  const fs::path out = fs::path(home) / "PDF";
  const std::set<fs::path> before = PdfFiles(out);

  plat::ui::WhenModal([&](const plat::ui::ModalWindow& m) {
    if (!m.window) return false;
    auto* list = m.window->Child<plat::ui::ComboBox>(1000);
    list->SetSelection(list->FindExact(printer));
    auto* sizes = m.window->Child<plat::ui::ComboBox>(1008);
    sizes->SetSelection(sizes->FindExact("8"));
    m.window->Child<plat::ui::Button>(1007)->SetCheck(plat::ui::kUnchecked);
    m.window->OnCommand(plat::kIdOk);
    return true;
  });
  CPrintJob job;
  job.show_font_size = 1;
  job.font_size = 12;
  ASSERT_EQ(job.BeginDoc("Druckprobe", 0), 1);
  EXPECT_EQ(job.font_size, 8);  // the user's choice comes back into the job
  EXPECT_EQ(job.auto_shrink, 0);
  for (const char* text : {"Erste Seite", "Zweite Seite"}) {
    ASSERT_EQ(job.NewPage(), 1);
    job.Canvas()->SetFont({"Arial", 24});
    job.Canvas()->TextOut(job.page_rect.Width() / 10, job.page_rect.Height() / 10, text);
    job.Canvas()->FillRect(plat::ui::Rect::FromSize(job.page_rect.Width() / 10, job.page_rect.Height() / 5, 300, 300), 0);
  }
  ASSERT_EQ(job.EndDoc(), 1);

  const fs::path work = fs::temp_directory_path() / "cups_print_test";
  fs::path pdf;
  const std::vector<std::string> pages = WaitForPages(out, before, work, &pdf);
  ASSERT_EQ(pages.size(), 2u);
  for (const std::string& page : pages) EXPECT_TRUE(print_test::IsInked(page)) << page;
  fs::remove_all(work);
  fs::remove(pdf);
}

}  // namespace
}  // namespace ui
