// Pages per second of the system's PDF writer and of Qt's PDF writer for the
// same invoice-like page (heading, address, 40 item lines with rules, totals),
// each building a complete one-page file in memory; prints the ratio at the end.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "output/pdf_document.h"

namespace {

constexpr int kLines = 40;
constexpr int kLeft = 56;
constexpr int kRight = 539;
constexpr int kRowHeight = 12;

struct Cell {
  int x0, x1;  // in points
  int flags;   // 0 left, 2 right
};
constexpr Cell kColumns[] = {{56, 96, 2}, {101, 360, 0}, {365, 435, 2}, {440, 470, 2}, {475, 539, 2}};

std::vector<std::string> LineTexts(int i) {
  return {std::to_string(i % 7 + 1), "Artikel " + std::to_string(1000 + i) + " Gr\xc3\xb6\xc3\x9f" "e M, Farbe blau",
          std::to_string(10 + i) + ",50 \xe2\x82\xac", "19 %", std::to_string(70 + 7 * i) + ",00 \xe2\x82\xac"};
}

void DrawOwn(CPdfDocument& pdf) {
  pdf.Reset(595, 842);
  pdf.SetFont(1, 14);
  plat::ui::Rect box{kLeft, 60, kRight, 80};
  pdf.TextBlock("Rechnung Nr. 2024-0815", box, CPdfDocument::kSingleLine);
  pdf.SetFont(0, 10);
  box = {kLeft, 100, 300, 160};
  pdf.TextBlock("Frau Erika Musterfrau\nHauptstra\xc3\x9f" "e 5\n50667 K\xc3\xb6ln", box, CPdfDocument::kWordBreak);
  for (int i = 0; i < kLines; ++i) {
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
  pdf.EndPage();
  pdf.WriteDocument();
}

// The same page through QPainter on a QPdfWriter at 72 dots per inch (points).
void DrawQt(QByteArray& bytes) {
  bytes.clear();
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setResolution(72);
  QPainter p(&writer);
  QFont bold("Helvetica", 14, QFont::Bold);
  QFont normal("Helvetica", 10);
  p.setFont(bold);
  p.drawText(QRect(kLeft, 60, kRight - kLeft, 20), Qt::AlignLeft | Qt::TextSingleLine, "Rechnung Nr. 2024-0815");
  p.setFont(normal);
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
  p.end();
}

void BM_OwnWriter(benchmark::State& state) {
  CPdfDocument pdf;
  for (auto _ : state) {
    DrawOwn(pdf);
    benchmark::DoNotOptimize(pdf.Buffer().data());
  }
  state.counters["pages/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["bytes"] = static_cast<double>(pdf.Buffer().size());
}
BENCHMARK(BM_OwnWriter)->Unit(benchmark::kMicrosecond);

void BM_QtWriter(benchmark::State& state) {
  QByteArray bytes;
  for (auto _ : state) {
    DrawQt(bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["pages/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_QtWriter)->Unit(benchmark::kMicrosecond);

// Console output as usual, and the pages per second of each run kept for the ratio.
class RateReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      auto it = run.counters.find("pages/s");
      if (it != run.counters.end()) rates[run.benchmark_name()] = it->second.value;
    }
  }
  std::map<std::string, double> rates;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RateReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  auto own = reporter.rates.find("BM_OwnWriter");
  auto qt = reporter.rates.find("BM_QtWriter");
  if (own != reporter.rates.end() && qt != reporter.rates.end() && qt->second > 0) {
    std::printf("CPdfDocument %.0f pages/s, QPdfWriter %.0f pages/s, ratio %.1f\n", own->second, qt->second,
                own->second / qt->second);
  }
  return 0;
}
