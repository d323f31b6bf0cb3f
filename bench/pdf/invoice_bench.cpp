// Pages per second of a real invoice through the program's document renderer:
// letterhead 0 with the sample logo, sender line, address, header boxes, 40
// lines, totals and terms on one A4 page. The program's way is RenderPdf into
// CPdfDocument and WriteDocument; Qt's way is the same layout drawn with
// QPainter on a QPdfWriter. Each file is built in memory, or saved: the
// program's file written as "Als PDF-Dokument speichern" writes it, Qt's
// writer given the path of its file; both in the temporary program folder,
// each overwriting its own file, as an invoice saved again. A saved file's
// pages per second count the time that passed, the disk's share included.
//
// A file of n pages holds the invoice n times, one layout after the other on
// one target, as the pages of one long document (a document holds at most 40
// lines). On both sides a file is one output job: the target reads the
// settings, labels, closing text and letterhead once a file; every invoice is
// measured, laid out and drawn on its own.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QPageSize>
#include <filesystem>
#include <system_error>

#include "data/settings_cache.h"
#include "invoice_folder.h"
#include "output/document_layout.h"
#include "output/pdf_document.h"
#include "output/pdf_target.h"
#include "output/picture_loader.h"
#include "qt_invoice_target.h"
#include "views/adressen/adress_view_model.h"

namespace pdfbench {
namespace {

InvoiceFolder& Folder() {
  static InvoiceFolder folder;
  return folder;
}

// One page is what saving an invoice as PDF does before the file is written:
// RenderPdf and WriteDocument. More pages are laid out as RenderPdf lays out
// the one.
int RenderOwn(CPdfDocument& pdf, CRechnung& r, const CAdresse& kunde, int pages) {
  if (pages == 1) {
    if (!r.RenderPdf(&kunde, 0, pdf)) return 0;
  } else {
    pdf.Reset(595, 842);
    pdf.SetPictureLoader(LoadPdfPicture);
    CPdfTarget target(r, pdf);
    for (int i = 0; i < pages; ++i) LayOutDocument(r, kunde, false, target.AddressColumn(), target);
  }
  return pdf.WriteDocument() ? pdf.PageCount() : 0;
}

// Then the file: its folder made when missing and the file written whole, as
// the command does after its save dialog.
int SaveOwn(CPdfDocument& pdf, CRechnung& r, const CAdresse& kunde, int pages, const std::string& path) {
  if (RenderOwn(pdf, r, kunde, pages) != pages) return 0;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  return pdf.SaveToFile(path) ? pages : 0;
}

// The pages on an A4 writer at 72 dots per inch (points), ended with the painter.
int RenderQt(QPdfWriter& writer, CRechnung& r, const CAdresse& kunde, int pages) {
  CBriefpapier letterhead;
  letterhead.Load(DocumentLetterhead(r));
  const QImage logo(QString::fromStdString(letterhead.Logo));
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setResolution(72);
  QPainter painter(&writer);
  QtInvoiceTarget target(r, writer, painter, letterhead, logo);
  for (int i = 0; i < pages; ++i) {
    if (i > 0) writer.newPage();
    LayOutDocument(r, kunde, false, 0, target);
  }
  return painter.end() ? target.Pages() : 0;
}

int RenderQtInMemory(QByteArray& bytes, CRechnung& r, const CAdresse& kunde, int pages) {
  bytes.clear();
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  return RenderQt(writer, r, kunde, pages);
}

// The writer opens the file, and closes it when its painter ends.
int SaveQt(CRechnung& r, const CAdresse& kunde, int pages, const std::string& path) {
  QPdfWriter writer(QString::fromStdString(path));
  return RenderQt(writer, r, kunde, pages);
}

void Rates(benchmark::State& state, int pages, double bytes) {
  state.counters["pages/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * pages, benchmark::Counter::kIsRate);
  state.counters["bytes"] = bytes;
}

double FileSize(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  return ec ? 0 : static_cast<double>(size);
}

void BM_OwnInvoice(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  if (!Folder().ok()) return state.SkipWithError("the program folder could not be made");
  CRechnung r = FortyLineInvoice();
  const CAdresse kunde = InvoiceCustomer();
  CPdfDocument pdf;
  for (auto _ : state) {
    if (RenderOwn(pdf, r, kunde, pages) != pages) return state.SkipWithError("wrong number of pages");
    benchmark::DoNotOptimize(pdf.Buffer().data());
  }
  Rates(state, pages, static_cast<double>(pdf.Buffer().size()));
}
BENCHMARK(BM_OwnInvoice)->Unit(benchmark::kMicrosecond)->Arg(1)->Arg(10)->Repetitions(5);

void BM_QtInvoice(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  if (!Folder().ok()) return state.SkipWithError("the program folder could not be made");
  CRechnung r = FortyLineInvoice();
  const CAdresse kunde = InvoiceCustomer();
  QByteArray bytes;
  for (auto _ : state) {
    if (RenderQtInMemory(bytes, r, kunde, pages) != pages) return state.SkipWithError("wrong number of pages");
    benchmark::DoNotOptimize(bytes.data());
  }
  Rates(state, pages, static_cast<double>(bytes.size()));
}
BENCHMARK(BM_QtInvoice)->Unit(benchmark::kMicrosecond)->Arg(1)->Arg(10)->Repetitions(5);

void BM_OwnSavedInvoice(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  if (!Folder().ok()) return state.SkipWithError("the program folder could not be made");
  CRechnung r = FortyLineInvoice();
  const CAdresse kunde = InvoiceCustomer();
  const std::string path = GetPdfPath(PdfFileName(r));
  CPdfDocument pdf;
  for (auto _ : state) {
    if (SaveOwn(pdf, r, kunde, pages, path) != pages) return state.SkipWithError("the file was not saved");
  }
  Rates(state, pages, FileSize(path));
}
BENCHMARK(BM_OwnSavedInvoice)->Unit(benchmark::kMicrosecond)->UseRealTime()->Arg(1)->Arg(10)->Repetitions(5);

void BM_QtSavedInvoice(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  if (!Folder().ok()) return state.SkipWithError("the program folder could not be made");
  CRechnung r = FortyLineInvoice();
  const CAdresse kunde = InvoiceCustomer();
  const std::string path = GetPdfPath("qt-" + PdfFileName(r));
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  for (auto _ : state) {
    if (SaveQt(r, kunde, pages, path) != pages) return state.SkipWithError("the file was not saved");
  }
  Rates(state, pages, FileSize(path));
}
BENCHMARK(BM_QtSavedInvoice)->Unit(benchmark::kMicrosecond)->UseRealTime()->Arg(1)->Arg(10)->Repetitions(5);

}  // namespace
}  // namespace pdfbench
