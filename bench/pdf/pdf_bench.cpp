// Pages per second of the system's PDF writer and of Qt's PDF writer for the
// same invoice-like pages (heading, address, 40 item lines with rules, totals),
// drawn with direct writer calls, each building a complete file of 1 or 10
// pages in memory; invoice_bench.cpp adds the same for a real invoice through
// the document renderer, in memory and saved to a file. Prints for each length
// the median, min and max of five runs and the ratio of the medians.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "output/pdf_document.h"

namespace {

// Draws one fixed page layout through CPdfDocument and through QPdfWriter and compares their page
// rates. Both page functions take the columns and texts from the same tables but spell out the
// heading, address and total themselves, so a change to those must be made on both sides to keep
// the ratio fair. During the run the reporter collects the rate of each repetition; main prints
// the ratios afterwards, including those of the invoice benchmarks.
constexpr int kLines = 40;
constexpr int kLeft = 56;
constexpr int kRight = 539;
constexpr int kRowHeight = 12;

struct Cell {
  int x0, x1;  // in points
  int flags;   // 0 left, 2 right
};
// The outer edges equal kLeft and kRight, and 5 points stay free between neighbouring columns, as
// from 96 to 101. The flags go straight into TextBlock on one side and are translated to a Qt
// alignment on the other.
constexpr Cell kColumns[] = {{56, 96, 2}, {101, 360, 0}, {365, 435, 2}, {440, 470, 2}, {475, 539, 2}};

// Returns one text per column, in the order of kColumns. The drawing loops index kColumns by the
// position of the text, so there must not be more texts than columns. Row 0 gives 1, Artikel 1000,
// 10,50, 19 % and 70,00.
std::vector<std::string> LineTexts(int i) {
  return {std::to_string(i % 7 + 1), "Artikel " + std::to_string(1000 + i) + " Gr\xc3\xb6\xc3\x9f" "e M, Farbe blau",
          std::to_string(10 + i) + ",50 \xe2\x82\xac", "19 %", std::to_string(70 + 7 * i) + ",00 \xe2\x82\xac"};
}

void DrawOwnPage(CPdfDocument& pdf) {
  pdf.SetFont(1, 14);
  plat::ui::Rect box{kLeft, 60, kRight, 80};
  pdf.TextBlock("Rechnung Nr. 2024-0815", box, CPdfDocument::kSingleLine);
  pdf.SetFont(0, 10);
  box = {kLeft, 100, 300, 160};
  pdf.TextBlock("Frau Erika Musterfrau\nHauptstra\xc3\x9f" "e 5\n50667 K\xc3\xb6ln", box, CPdfDocument::kWordBreak);
  for (int i = 0; i < kLines; ++i) {
    // The last row, i = 39, starts at 200 + 39 * 12 = 668 and has its rule at 680, which keeps it
    // clear of the total at 700.
    const int top = 200 + i * kRowHeight;
    std::vector<std::string> texts = LineTexts(i);
    for (std::size_t c = 0; c < texts.size(); ++c) {
      box = {kColumns[c].x0, top, kColumns[c].x1, top + kRowHeight};
      pdf.TextBlock(texts[c], box, kColumns[c].flags | CPdfDocument::kSingleLine);
    }
    pdf.Line(kLeft, top + kRowHeight, kRight, top + kRowHeight, 1);
  }
  pdf.SetFont(1, 10);
  box = {365, 700, kRight, 712};
  pdf.TextBlock("Summe: 4.390,00 \xe2\x82\xac", box, CPdfDocument::kSingleLine | CPdfDocument::kRight);
  // Each page is closed here, so DrawOwn needs no page break between two calls.
  pdf.EndPage();
}

void DrawOwn(CPdfDocument& pdf, int pages) {
  // The same object serves all iterations, so each document starts with a reset. 595 by 842 points
  // is A4, the size the Qt side sets by name.
  pdf.Reset(595, 842);
  for (int page = 0; page < pages; ++page) DrawOwnPage(pdf);
  pdf.WriteDocument();
}

// The same page through QPainter on a QPdfWriter at 72 dots per inch (points).
void DrawQtPage(QPainter& p) {
  QFont bold("Helvetica", 14, QFont::Bold);
  QFont normal("Helvetica", 10);
  p.setFont(bold);
  p.drawText(QRect(kLeft, 60, kRight - kLeft, 20), Qt::AlignLeft | Qt::TextSingleLine, "Rechnung Nr. 2024-0815");
  p.setFont(normal);
  // QRect takes a width and a height where plat::ui::Rect takes edges: 300 - 56 gives 244 and 160
  // - 100 gives 60.
  p.drawText(QRect(kLeft, 100, 244, 60), Qt::AlignLeft | Qt::TextWordWrap,
             QString::fromUtf8("Frau Erika Musterfrau\nHauptstra\xc3\x9f" "e 5\n50667 K\xc3\xb6ln"));
  for (int i = 0; i < kLines; ++i) {
    const int top = 200 + i * kRowHeight;
    std::vector<std::string> texts = LineTexts(i);
    for (std::size_t c = 0; c < texts.size(); ++c) {
      Qt::Alignment align = kColumns[c].flags == 2 ? Qt::AlignRight : Qt::AlignLeft;
      p.drawText(QRect(kColumns[c].x0, top, kColumns[c].x1 - kColumns[c].x0, kRowHeight),
                 align | Qt::AlignTop | Qt::TextSingleLine, QString::fromStdString(texts[c]));
    }
    p.drawLine(kLeft, top + kRowHeight, kRight, top + kRowHeight);
  }
  p.setFont(QFont("Helvetica", 10, QFont::Bold));
  p.drawText(QRect(365, 700, kRight - 365, 12), Qt::AlignRight | Qt::TextSingleLine,
             QString::fromUtf8("Summe: 4.390,00 \xe2\x82\xac"));
}

void DrawQt(QByteArray& bytes, int pages) {
  bytes.clear();
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  // Page size, margins and resolution are set before the painter starts, as it takes its
  // coordinates from them. With no margins and 72 dots per inch, the numbers of DrawOwnPage hold
  // here unchanged.
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setResolution(72);
  QPainter p(&writer);
  for (int page = 0; page < pages; ++page) {
    // The writer begins with a page of its own, so a new one is needed only before the second and
    // later pages.
    if (page > 0) writer.newPage();
    DrawQtPage(p);
  }
  // Ending the painter completes the PDF, so the bytes are whole when the caller reads them.
  p.end();
}

// Gives the total of pages drawn, such as 10000 for 1000 iterations of 10 pages; the kIsRate flag
// of the counter then divides it by the measured time.
double PagesRate(benchmark::State& state, int pages) {
  return static_cast<double>(state.iterations()) * pages;
}

void BM_OwnWriter(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  CPdfDocument pdf;
  for (auto _ : state) {
    DrawOwn(pdf, pages);
    benchmark::DoNotOptimize(pdf.Buffer().data());
  }
  state.counters["pages/s"] = benchmark::Counter(PagesRate(state, pages), benchmark::Counter::kIsRate);
  state.counters["bytes"] = static_cast<double>(pdf.Buffer().size());
}
// The arguments are the page counts, and they end up in the run names that PrintRatios looks up,
// so its list of lengths has to match them.
BENCHMARK(BM_OwnWriter)->Unit(benchmark::kMicrosecond)->Arg(1)->Arg(10)->Repetitions(5);

void BM_QtWriter(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  QByteArray bytes;
  for (auto _ : state) {
    DrawQt(bytes, pages);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["pages/s"] = benchmark::Counter(PagesRate(state, pages), benchmark::Counter::kIsRate);
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_QtWriter)->Unit(benchmark::kMicrosecond)->Arg(1)->Arg(10)->Repetitions(5);

struct Spread {
  double median = 0, min = 0, max = 0;
};

// Works on its own copy, so the caller's order stays. Five values give the one at index 2 as the
// median; an even count gives the upper of the two middle ones. The vector must not be empty,
// which holds for the entries in rates, as each is created by adding a value.
Spread SpreadOf(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v[v.size() / 2], v.front(), v.back()};
}

// Console output as usual, and the pages per second of every repetition kept
// by writer and length.
class RateReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Repetitions also yield aggregate rows such as mean and standard deviation, which would
      // distort the median if they were counted as runs.
      if (run.run_type != Run::RT_Iteration) continue;
      auto it = run.counters.find("pages/s");
      // The key is built from function name and argument, as in BM_OwnWriter/10. The real_time
      // suffix that the saved-file benchmarks show in the console is not part of it.
      if (it != run.counters.end()) rates[run.run_name.function_name + "/" + run.run_name.args].push_back(it->second.value);
    }
  }
  // "<n> <what>: CPdfDocument ... ratio r" for 1 and 10 pages, when both ran.
  void PrintRatios(const std::string& own_name, const std::string& qt_name, const char* what) const {
    for (const char* pages : {"1", "10"}) {
      auto own = rates.find(own_name + pages);
      auto qt = rates.find(qt_name + pages);
      // A filter on the command line can leave one side out, and then there is nothing to compare.
      if (own == rates.end() || qt == rates.end()) continue;
      const Spread a = SpreadOf(own->second), b = SpreadOf(qt->second);
      // A ratio above 1 means that CPdfDocument is faster: 6000 against 2000 pages/s prints 3.0.
      std::printf("%s %s: CPdfDocument %.0f pages/s (%.0f-%.0f), QPdfWriter %.0f pages/s (%.0f-%.0f), ratio %.1f\n",
                  pages, what, a.median, a.min, a.max, b.median, b.min, b.max, a.median / b.median);
    }
  }
  std::map<std::string, std::vector<double>> rates;
};

}  // namespace

int main(int argc, char** argv) {
  // Has to be set before the QGuiApplication is built, which picks its platform then. Qt's font
  // handling needs that object, so it exists before any benchmark runs.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RateReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // The names end with a slash because PrintRatios appends the page count to them.
  reporter.PrintRatios("BM_OwnWriter/", "BM_QtWriter/", "pages");
  reporter.PrintRatios("BM_OwnInvoice/", "BM_QtInvoice/", "invoice pages");
  reporter.PrintRatios("BM_OwnSavedInvoice/", "BM_QtSavedInvoice/", "saved invoice pages");
  return 0;
}
