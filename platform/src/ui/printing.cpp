// Printers through Qt's print support (CUPS), printer contexts as int32
// handles owned by the layer, and document/page control without a blank first page.
#include <QFile>
#include <QPainter>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <map>
#include <memory>

#include "canvas_state.h"
#include "platform/ui/app.h"
#include "platform/ui/printing.h"
#include "qt_glue.h"
#include "window_impl.h"

namespace plat::ui {
namespace {

struct PrinterContext {
  std::unique_ptr<QPrinter> printer;
  std::unique_ptr<QPainter> painter;
  std::unique_ptr<Canvas> canvas;
  std::string pdf_file;
  int pages_started = 0;
  bool page_open = false;
};

std::map<std::int32_t, std::unique_ptr<PrinterContext>> g_contexts;
std::uint32_t g_last_error = 0;
std::int32_t g_next_handle = 0x2000;

PrinterContext* Find(std::int32_t handle) {
  auto it = g_contexts.find(handle);
  return it == g_contexts.end() ? nullptr : it->second.get();
}

std::int32_t Issue(std::unique_ptr<PrinterContext> ctx) {
  const std::int32_t h = g_next_handle;
  g_next_handle += 4;
  g_contexts[h] = std::move(ctx);
  return h;
}

DeviceCaps CapsOf(const QPrinter& printer) {
  const QPageLayout layout = printer.pageLayout();
  const int dpi = printer.resolution();
  const QRect paint = layout.paintRectPixels(dpi);
  const QRect full = layout.fullRectPixels(dpi);
  DeviceCaps c;
  c.width = paint.width();
  c.height = paint.height();
  c.dpi_x = c.dpi_y = dpi;
  c.offset_x = paint.left() - full.left();
  c.offset_y = paint.top() - full.top();
  c.physical_width = full.width();
  c.physical_height = full.height();
  return c;
}

// CUPS' answer for a printer Qt cannot open: its last IPP status after
// looking the destination up; "not found" when it names no cause.
std::uint32_t CupsErrorFor(const std::string& printer) {
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.c_str(), nullptr);
  const auto status = static_cast<std::uint32_t>(cupsLastError());
  if (dest) cupsFreeDests(1, dest);
  return status != 0 ? status : static_cast<std::uint32_t>(IPP_STATUS_ERROR_NOT_FOUND);
}

}  // namespace

std::uint32_t LastPrinterError() { return g_last_error; }

std::vector<std::string> PrinterNames() {
  std::vector<std::string> out;
  for (const QString& n : QPrinterInfo::availablePrinterNames()) out.push_back(FromQ(n));
  return out;
}

std::string DefaultPrinterName() { return FromQ(QPrinterInfo::defaultPrinterName()); }

std::int32_t CreatePrinterContext(const PrinterSetup& setup) {
  auto ctx = std::make_unique<PrinterContext>();
  if (setup.pdf_file.empty()) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(ToQ(setup.printer));
    if (info.isNull()) {
      g_last_error = CupsErrorFor(setup.printer);
      return 0;
    }
    ctx->printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!ctx->printer->isValid() || ctx->printer->printerState() == QPrinter::Error) {
      const auto state = static_cast<std::uint32_t>(ctx->printer->printerState());
      g_last_error = state != 0 ? state : CupsErrorFor(setup.printer);
      return 0;
    }
  } else {
    ctx->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    ctx->printer->setOutputFormat(QPrinter::PdfFormat);
    ctx->printer->setOutputFileName(ToQ(setup.pdf_file));
    ctx->printer->setResolution(600);
    ctx->pdf_file = setup.pdf_file;
  }
  ctx->printer->setPageOrientation(setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  ctx->printer->setCopyCount(std::max(setup.copies, 1));
  g_last_error = 0;
  return Issue(std::move(ctx));
}

void DeletePrinterContext(std::int32_t handle) {
  if (PrinterContext* c = Find(handle); c && c->painter && c->painter->isActive()) AbortDocument(handle);
  g_contexts.erase(handle);
}

bool IsPrinterContext(std::int32_t handle) { return Find(handle) != nullptr; }

bool StartDocument(std::int32_t handle, std::string_view name) {
  PrinterContext* c = Find(handle);
  if (!c || c->painter) return false;
  c->printer->setDocName(ToQ(name));
  c->painter = std::make_unique<QPainter>();
  if (!c->painter->begin(c->printer.get())) {
    c->painter.reset();
    return false;
  }
  c->canvas = std::make_unique<Canvas>(PrinterCanvasState(c->painter.get(), CapsOf(*c->printer)));
  c->pages_started = 0;
  return true;
}

bool StartPage(std::int32_t handle) {
  PrinterContext* c = Find(handle);
  if (!c || !c->painter || c->page_open) return false;
  // The document opens on page 1; every later page is a new one.
  if (c->pages_started > 0 && !c->printer->newPage()) return false;
  ++c->pages_started;
  c->page_open = true;
  return true;
}

bool EndPage(std::int32_t handle) {
  PrinterContext* c = Find(handle);
  if (!c || !c->page_open) return false;
  c->page_open = false;
  return true;
}

bool EndDocument(std::int32_t handle) {
  PrinterContext* c = Find(handle);
  if (!c || !c->painter) return false;
  c->canvas.reset();
  const bool ok = c->painter->end();
  c->painter.reset();
  c->page_open = false;
  return ok;
}

void AbortDocument(std::int32_t handle) {
  PrinterContext* c = Find(handle);
  if (!c || !c->painter) return;
  c->canvas.reset();
  c->printer->abort();
  c->painter->end();
  c->painter.reset();
  c->page_open = false;
  if (!c->pdf_file.empty()) QFile::remove(ToQ(c->pdf_file));
}

DeviceCaps PrinterCaps(std::int32_t handle) {
  PrinterContext* c = Find(handle);
  return c ? CapsOf(*c->printer) : DeviceCaps{};
}

Canvas* PrinterCanvas(std::int32_t handle) {
  PrinterContext* c = Find(handle);
  return c ? c->canvas.get() : nullptr;
}

// Called from another thread, the dialog runs on the UI thread while the caller waits.
std::int32_t ShowPrintDialog(Window* owner, bool landscape) {
  std::int32_t handle = 0;
  RunOnUiThread([&] {
    auto ctx = std::make_unique<PrinterContext>();
    ctx->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    ctx->printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintDialog dlg(ctx->printer.get(), owner && owner->impl().widget ? owner->impl().widget->window() : nullptr);
    dlg.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    if (dlg.exec() == QDialog::Accepted) handle = Issue(std::move(ctx));
  });
  return handle;
}

}  // namespace plat::ui
