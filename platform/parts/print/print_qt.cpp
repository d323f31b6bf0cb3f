// libplatform_print.so: printers through Qt's print support (CUPS) behind the
// layer's printing calls, which keep the contexts, painters and canvases.
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <algorithm>

#include "ui/print_backend.h"

namespace plat::ui {
namespace {

QString ToQ(const std::string& s) { return QString::fromStdString(s); }

// Owns the printer, so the pointer from PaintDevice is valid only as long as this object lives,
// and a painter on it must end before that.
class QtPrinterDevice final : public PrinterDevice {
 public:
  explicit QtPrinterDevice(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}

  QPaintDevice* PaintDevice() override { return printer_.get(); }

  DeviceCaps Caps() const override {
    const QPageLayout layout = printer_->pageLayout();
    const int dpi = printer_->resolution();
    // Both rectangles use the same resolution, so their difference is the unprintable margin in
    // device pixels. At 600 dpi, a page 4960 wide with margins of a quarter inch has offset_x 150,
    // width 4660 and physical_width 4960.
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

  void SetDocumentName(const std::string& name) override { printer_->setDocName(ToQ(name)); }
  bool NewPage() override { return printer_->newPage(); }
  void Abort() override { printer_->abort(); }

 private:
  std::unique_ptr<QPrinter> printer_;
};

// CUPS' answer for a printer Qt cannot open: its last IPP status after
// looking the destination up; "not found" when it names no cause.
std::uint32_t CupsErrorFor(const std::string& printer) {
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.c_str(), nullptr);
  // Read straight after the lookup, because cupsLastError describes the latest CUPS request of
  // this thread.
  const auto status = static_cast<std::uint32_t>(cupsLastError());
  if (dest) cupsFreeDests(1, dest);
  // The result is never 0, since Open uses 0 for success. A queue that CUPS does find leaves the
  // status at 0 and is therefore reported as "not found" too.
  return status != 0 ? status : static_cast<std::uint32_t>(IPP_STATUS_ERROR_NOT_FOUND);
}

std::unique_ptr<QPrinter> OpenQueue(const std::string& name, std::uint32_t* error) {
  const QPrinterInfo info = QPrinterInfo::printerInfo(ToQ(name));
  // Qt gives a null info for a name it does not know, so CUPS is asked for the cause.
  if (info.isNull()) {
    *error = CupsErrorFor(name);
    return nullptr;
  }
  auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  if (!printer->isValid() || printer->printerState() == QPrinter::Error) {
    // Idle is 0 in Qt's printer states, so an invalid but idle printer has no state to report and
    // the CUPS status is taken. Otherwise the caller gets Qt's state number, not an IPP status.
    const auto state = static_cast<std::uint32_t>(printer->printerState());
    *error = state != 0 ? state : CupsErrorFor(name);
    return nullptr;
  }
  return printer;
}

std::unique_ptr<QPrinter> OpenPdf(const std::string& file) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // Set explicitly so that a file name without the ".pdf" ending gives a PDF as well.
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(ToQ(file));
  // Caps reports this value as the dpi, and the page sizes in pixels follow from it.
  printer->setResolution(600);
  return printer;
}

class QtPrintBackend final : public PrintBackend {
 public:
  std::vector<std::string> PrinterNames() override {
    std::vector<std::string> out;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) out.push_back(n.toStdString());
    return out;
  }

  std::string DefaultPrinterName() override { return QPrinterInfo::defaultPrinterName().toStdString(); }

  std::unique_ptr<PrinterDevice> Open(const PrinterSetup& setup, std::uint32_t* error) override {
    // A PDF file name wins over the printer name. OpenPdf does not return null, so a null here
    // comes from OpenQueue, which has then filled in *error.
    std::unique_ptr<QPrinter> printer = setup.pdf_file.empty() ? OpenQueue(setup.printer, error) : OpenPdf(setup.pdf_file);
    if (!printer) return nullptr;
    printer->setPageOrientation(setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Zero or negative counts become one copy.
    printer->setCopyCount(std::max(setup.copies, 1));
    *error = 0;
    return std::make_unique<QtPrinterDevice>(std::move(printer));
  }

  std::unique_ptr<PrinterDevice> RunPrintDialog(QWidget* parent, bool landscape) override {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Set before the dialog is built, so that it opens with this orientation.
    printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintDialog dlg(printer.get(), parent);
    dlg.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    // The dialog writes the user's choices into the printer itself, which then becomes the device.
    // Null here means that the user cancelled, and the printer is freed.
    if (dlg.exec() != QDialog::Accepted) return nullptr;
    return std::make_unique<QtPrinterDevice>(std::move(printer));
  }
};

}  // namespace
}  // namespace plat::ui

extern "C" __attribute__((visibility("default"))) plat::ui::PrintBackend* PlatPrintBackend(int version) {
  static plat::ui::QtPrintBackend backend;
  // Null tells the caller that its interface version does not match. The backend lives as long as
  // the library's statics and stays owned here.
  return version == plat::ui::kPrintBackendVersion ? &backend : nullptr;
}
