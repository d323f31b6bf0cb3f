// The print job's document and page steps on a printer context of the platform.
#include "ui/print_job.h"

#include "platform/ui/printing.h"
#include "print_job_library.h"

namespace ui {

CPrintJob::CPrintJob() { print_job::AttachJob(); }

CPrintJob::~CPrintJob() {
  if (dc_ != 0) Abandon();
  print_job::DetachJob();
}

plat::ui::Canvas* CPrintJob::Canvas() const { return dc_ != 0 ? plat::ui::PrinterCanvas(dc_) : nullptr; }

int CPrintJob::BeginDoc(const std::string& name, int orientation) {
  doc_name = name;
  const bool landscape = orientation == 1;
  std::int32_t dc = 0;
  if (PrintDialogFunction* dialog = print_job::DialogExport()) {
    PrintDialogParams params{};
    params.orientation = landscape ? 1 : 0;
    params.show_font_size = show_font_size;
    params.font_size = font_size;
    params.auto_shrink = auto_shrink;
    params.copies = copies;
    if (dialog(&params) == 0) return 0;
    dc = params.printer_dc;
    font_size = params.font_size;
    auto_shrink = params.auto_shrink;
  } else {
    dc = print_job::Binding().standard_dialog(landscape);
  }
  if (dc == 0) return 0;
  if (!plat::ui::StartDocument(dc, doc_name)) {
    plat::ui::DeletePrinterContext(dc);
    return 0;
  }
  dc_ = dc;
  const plat::ui::DeviceCaps caps = plat::ui::PrinterCaps(dc_);
  page_rect = {0, 0, caps.width, caps.height};
  return 1;
}

int CPrintJob::NewPage() {
  if (dc_ == 0) return 0;
  if (!Canvas()) {  // the printer's document is gone
    Abandon();
    return 0;
  }
  // Page changes may reset the device; the font in use carries over to the new page.
  const plat::ui::Font font = Canvas()->CurrentFont();
  if (page_count >= 0 && !plat::ui::EndPage(dc_)) {
    Abandon();
    return 0;
  }
  if (!plat::ui::StartPage(dc_)) {
    Abandon();
    return 0;
  }
  plat::ui::Canvas* canvas = Canvas();
  canvas->SetFont(font);
  ++page_count;
  const plat::ui::Size abq = canvas->TextExtent("Abq");
  line_height = abq.cy;
  char_width = abq.cx / 3;
  columns = char_width > 0 ? page_rect.Width() / char_width : 0;
  lines = line_height > 0 ? page_rect.Height() / line_height : 0;
  return 1;
}

int CPrintJob::EndDoc() {
  if (dc_ == 0) return 0;
  if (page_count >= 0 && !plat::ui::EndPage(dc_)) {
    Abandon();
    return 0;
  }
  const bool ended = plat::ui::EndDocument(dc_);
  plat::ui::DeletePrinterContext(dc_);
  dc_ = 0;
  return ended ? 1 : 0;
}

// Aborts the document and gives the context back, so nothing is left half printed.
void CPrintJob::Abandon() {
  plat::ui::AbortDocument(dc_);
  plat::ui::DeletePrinterContext(dc_);
  dc_ = 0;
}

}  // namespace ui
