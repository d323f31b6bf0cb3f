// Printer contexts as int32 handles owned by the layer, and document/page
// control without a blank first page. The printers themselves come from
// libplatform_print.so, loaded at the first printer call.
#include <QFile>
#include <QPainter>

#include <map>
#include <memory>

#include "canvas_state.h"
#include "layer_part.h"
#include "platform/ui/app.h"
#include "platform/ui/printing.h"
#include "print_backend.h"
#include "qt_glue.h"
#include "window_impl.h"

namespace plat::ui {
namespace {

// The cause LastPrinterError gives when the printing library cannot be
// loaded: IPP's "service unavailable".
constexpr std::uint32_t kPrintingUnavailable = 0x0503;

// Everything one handle stands for. A non-null painter is the sign of an open document, and the
// canvas exists only along with it. The members are destroyed in reverse order, so the canvas goes
// first, then the painter, then the printer they draw on; keep that order when adding fields.
struct PrinterContext {
  std::unique_ptr<PrinterDevice> printer;
  std::unique_ptr<QPainter> painter;
  std::unique_ptr<Canvas> canvas;
  std::string pdf_file;
  int pages_started = 0;
  bool page_open = false;
};

std::map<std::int32_t, std::unique_ptr<PrinterContext>> g_contexts;
std::uint32_t g_last_error = 0;
// Handles rise in steps of 4 (0x2000, 0x2004, 0x2008), and 0 is what callers get on failure.
std::int32_t g_next_handle = 0x2000;

// The printing library's backend; nullptr when it cannot be loaded.
PrintBackend* Backend() {
  return LayerPartBackend<PrintBackend>(kPrintBackendFile, kPrintBackendEntry, kPrintBackendVersion, nullptr);
}

PrinterContext* Find(std::int32_t handle) {
  auto it = g_contexts.find(handle);
  return it == g_contexts.end() ? nullptr : it->second.get();
}

// Takes ownership of the context; g_contexts keeps it until DeletePrinterContext erases the
// handle.
std::int32_t Issue(std::unique_ptr<PrinterContext> ctx) {
  const std::int32_t h = g_next_handle;
  g_next_handle += 4;
  g_contexts[h] = std::move(ctx);
  return h;
}

}  // namespace

std::uint32_t LastPrinterError() { return g_last_error; }

std::vector<std::string> PrinterNames() {
  PrintBackend* backend = Backend();
  return backend ? backend->PrinterNames() : std::vector<std::string>{};
}

std::string DefaultPrinterName() {
  PrintBackend* backend = Backend();
  return backend ? backend->DefaultPrinterName() : std::string();
}

std::int32_t CreatePrinterContext(const PrinterSetup& setup) {
  PrintBackend* backend = Backend();
  if (!backend) {
    g_last_error = kPrintingUnavailable;
    return 0;
  }
  auto ctx = std::make_unique<PrinterContext>();
  // Open writes its cause straight into the variable that LastPrinterError returns.
  ctx->printer = backend->Open(setup, &g_last_error);
  if (!ctx->printer) return 0;
  ctx->pdf_file = setup.pdf_file;
  return Issue(std::move(ctx));
}

void DeletePrinterContext(std::int32_t handle) {
  // Without the abort, the destructor of an active QPainter would end the document as if it were
  // complete. Erasing an unknown handle does nothing.
  if (PrinterContext* c = Find(handle); c && c->painter && c->painter->isActive()) AbortDocument(handle);
  g_contexts.erase(handle);
}

bool IsPrinterContext(std::int32_t handle) { return Find(handle) != nullptr; }

bool StartDocument(std::int32_t handle, std::string_view name) {
  PrinterContext* c = Find(handle);
  // A context paints one document at a time; EndDocument or AbortDocument must clear the painter
  // before the next can start.
  if (!c || c->painter) return false;
  c->printer->SetDocumentName(std::string(name));
  c->painter = std::make_unique<QPainter>();
  if (!c->painter->begin(c->printer->PaintDevice())) {
    // Dropping the painter returns the context to having no document, so a later StartDocument can
    // try again.
    c->painter.reset();
    return false;
  }
  c->canvas = std::make_unique<Canvas>(PrinterCanvasState(c->painter.get(), c->printer->Caps()));
  c->pages_started = 0;
  return true;
}

bool StartPage(std::int32_t handle) {
  PrinterContext* c = Find(handle);
  if (!c || !c->painter || c->page_open) return false;
  // The document opens on page 1; every later page is a new one.
  if (c->pages_started > 0 && !c->printer->NewPage()) return false;
  // The first call takes the count from 0 to 1 without NewPage(); the second finds 1 and asks for
  // a page. When NewPage() fails, the count and page_open stay as they were.
  ++c->pages_started;
  c->page_open = true;
  return true;
}

bool EndPage(std::int32_t handle) {
  PrinterContext* c = Find(handle);
  if (!c || !c->page_open) return false;
  // Only marks the page as closed. The device moves on in the next StartPage, so the last page is
  // not followed by an empty one.
  c->page_open = false;
  return true;
}

bool EndDocument(std::int32_t handle) {
  PrinterContext* c = Find(handle);
  if (!c || !c->painter) return false;
  // The canvas draws through the painter and has to go first. Pointers obtained from PrinterCanvas
  // are invalid from here on.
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
  // Abort() has to act while the job is still being painted; calling end() first would finish the
  // document.
  c->printer->Abort();
  c->painter->end();
  c->painter.reset();
  c->page_open = false;
  // Removes the partly written PDF. The name is empty for contexts from ShowPrintDialog, which
  // does not set it.
  if (!c->pdf_file.empty()) QFile::remove(ToQ(c->pdf_file));
}

DeviceCaps PrinterCaps(std::int32_t handle) {
  PrinterContext* c = Find(handle);
  return c ? c->printer->Caps() : DeviceCaps{};
}

// Gives nullptr for an unknown handle and also outside a document, since the canvas lives from
// StartDocument to the end or abort.
Canvas* PrinterCanvas(std::int32_t handle) {
  PrinterContext* c = Find(handle);
  return c ? c->canvas.get() : nullptr;
}

// Called from another thread, the dialog runs on the UI thread while the caller waits.
std::int32_t ShowPrintDialog(Window* owner, bool landscape) {
  std::int32_t handle = 0;
  RunOnUiThread([&] {
    PrintBackend* backend = Backend();
    if (!backend) return;
    QWidget* parent = owner && owner->impl().widget ? owner->impl().widget->window() : nullptr;
    auto ctx = std::make_unique<PrinterContext>();
    ctx->printer = backend->RunPrintDialog(parent, landscape);
    if (ctx->printer) handle = Issue(std::move(ctx));
  });
  return handle;
}

}  // namespace plat::ui
