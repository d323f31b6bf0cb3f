// The print job with the standard print dialog standing in for a missing
// libdruckwahl.so, the library's lifetime over several jobs, cancelling the
// library's dialog, and a failing page change.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/msgbox_flags.h"
#include "platform/ui/modal_watch.h"
#include "platform/ui/printing.h"
#include "print_output.h"
#include "testsupport/temp_dir.h"
#include "ui/print_job.h"

namespace ui {
namespace {

namespace fs = std::filesystem;

// The tests take a CPrintJob through BeginDoc, NewPage, drawing and EndDoc, and check the returned
// 1 or 0 together with the context left in Dc(). UseStandardDialog names a library that does not
// exist, so BeginDoc falls back to the lambda, which either refuses with 0 or opens a printer
// writing to druck.pdf in the test's folder. The last two tests keep the default binding and work
// with the library itself. The binding outlives a job, so each test sets it before constructing
// one and TearDown resets it.
class PrintJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of this run's own, never shared with a run beside this one.
    folder_ = testsupport::MakeTempFolder(
        "print_job_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-");
    // A fatal failure here skips the test body; with an empty folder the PDF would land in the
    // current folder.
    ASSERT_FALSE(folder_.empty());
  }
  void TearDown() override {
    // The installed lambda captures this test object, so it must not stay behind for the next
    // test.
    SetPrintJobBinding({});
    fs::remove_all(folder_);
  }
  // No library: the standard dialog answers with a PDF-file printer and notes the orientation.
  void UseStandardDialog(bool answer) {
    PrintJobBinding b;
    b.library = "libkeine_druckwahl.so";
    b.standard_dialog = [this, answer](bool landscape) {
      // Noted before the answer is given, so a refused dialog still shows which orientation it was
      // asked for.
      asked_landscape_ = landscape;
      return answer ? plat::ui::CreatePrinterContext({"", landscape, 1, Pdf()}) : 0;
    };
    SetPrintJobBinding(b);
  }
  std::string Pdf() const { return (folder_ / "druck.pdf").string(); }

  fs::path folder_;
  // Empty until the dialog is called, which tells a dialog that never opened from one asked for
  // portrait.
  std::optional<bool> asked_landscape_;
};

TEST_F(PrintJobTest, WithoutTheLibraryTheStandardDialogOpensInTheJobsOrientation) {
  UseStandardDialog(false);
  const std::pair<int, bool> cases[] = {{1, true}, {0, false}, {2, false}};
  for (auto [orientation, landscape] : cases) {
    // Without the reset, orientation 2 would pass on the false left by orientation 0 even if no
    // dialog opened.
    asked_landscape_.reset();
    CPrintJob job;
    EXPECT_FALSE(CPrintJob::LibraryLoaded());
    EXPECT_EQ(job.BeginDoc("Liste", orientation), 0);
    EXPECT_EQ(asked_landscape_, landscape) << orientation;
    EXPECT_EQ(job.Dc(), 0);
  }
}

TEST_F(PrintJobTest, TwoPagesWithGridMetricsAndTheirOwnText) {
  UseStandardDialog(true);
  CPrintJob job;
  ASSERT_EQ(job.BeginDoc("Rechnung 4711", 1), 1);
  const plat::ui::DeviceCaps caps = plat::ui::PrinterCaps(job.Dc());
  EXPECT_EQ(job.page_rect, (plat::ui::Rect{0, 0, caps.width, caps.height}));
  EXPECT_GT(caps.width, caps.height);
  // The count is the zero-based index of the current page, so it is -1 before the first NewPage.
  EXPECT_EQ(job.page_count, -1);
  const char* texts[] = {"Seite eins: Rechnung", "Seite zwei: Summe"};
  for (int i = 0; i < 2; ++i) {
    // Set before NewPage, so that the metrics this call works out are checked with a second font
    // as well.
    if (i == 1) job.Canvas()->SetFont({"Arial", 12});
    ASSERT_EQ(job.NewPage(), 1);
    EXPECT_EQ(job.page_count, i);
    // This and the line height are divisors below, so a zero has to stop the test here.
    ASSERT_GT(job.char_width, 0);
    ASSERT_GT(job.line_height, 0);
    EXPECT_EQ(job.columns, caps.width / job.char_width);
    EXPECT_EQ(job.lines, caps.height / job.line_height);
    if (i == 1) {
      EXPECT_EQ(job.Canvas()->CurrentFont().face, "Arial");  // carried over the page change
    }
    job.Canvas()->TextOut(caps.dpi_x, caps.dpi_y, texts[i]);
  }
  EXPECT_EQ(job.EndDoc(), 1);
  EXPECT_EQ(job.Dc(), 0);
  EXPECT_EQ(print_test::RenderPages(Pdf(), folder_.string()).size(), 2u);
  EXPECT_NE(print_test::PageText(Pdf(), 1, folder_.string()).find(texts[0]), std::string::npos);
  EXPECT_EQ(print_test::PageText(Pdf(), 1, folder_.string()).find("Summe"), std::string::npos);
  EXPECT_NE(print_test::PageText(Pdf(), 2, folder_.string()).find(texts[1]), std::string::npos);
}

TEST_F(PrintJobTest, FailedPageChangeAbandonsTheDocument) {
  UseStandardDialog(true);
  CPrintJob job;
  ASSERT_EQ(job.BeginDoc("Abbruch", 0), 1);
  ASSERT_EQ(job.NewPage(), 1);
  plat::ui::DeletePrinterContext(job.Dc());  // the printer goes away under the job
  // The first failing page change gives up the context, and the calls after it find no document
  // and return 0.
  EXPECT_EQ(job.NewPage(), 0);
  EXPECT_EQ(job.Dc(), 0);
  EXPECT_EQ(job.NewPage(), 0);
  EXPECT_EQ(job.EndDoc(), 0);
}

TEST_F(PrintJobTest, CancelledStandardDialogAndJobsWithoutADocument) {
  UseStandardDialog(false);
  CPrintJob job;
  EXPECT_EQ(job.NewPage(), 0);
  EXPECT_EQ(job.EndDoc(), 0);
  EXPECT_EQ(job.BeginDoc("Nichts", 0), 0);
  EXPECT_EQ(job.Canvas(), nullptr);
}

TEST_F(PrintJobTest, LibraryIsLoadedOnceForAllJobsAndFreedWithTheLast) {
  {
    auto first = std::make_unique<CPrintJob>();
    EXPECT_TRUE(CPrintJob::LibraryLoaded());
    {
      CPrintJob second;
      // The job that loaded the library goes first, so the library must depend on the last living
      // job, not on its loader.
      first.reset();
      EXPECT_TRUE(CPrintJob::LibraryLoaded());
    }
    EXPECT_FALSE(CPrintJob::LibraryLoaded());
  }
  CPrintJob again;
  EXPECT_TRUE(CPrintJob::LibraryLoaded());
}

TEST_F(PrintJobTest, CancellingTheLibrarysDialogLeavesNoContext) {
  std::string caption;
  // Registered before BeginDoc, because that call does not return until the dialog is closed.
  plat::ui::WhenModal([&](const plat::ui::ModalWindow& m) {
    if (!m.window) return false;
    caption = m.title;
    m.window->OnCommand(plat::kIdCancel);
    return true;
  });
  CPrintJob job;
  job.show_font_size = 1;
  job.font_size = 12;
  EXPECT_EQ(job.BeginDoc("Storno", 1), 0);
  EXPECT_EQ(caption, "Drucken");
  EXPECT_EQ(job.Dc(), 0);
  EXPECT_EQ(job.font_size, 12);
}

}  // namespace
}  // namespace ui
