// Printers and printer contexts. A context is an int32 handle that the layer
// issues and owns, so it can cross library boundaries; 0 means none.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/canvas.h"

namespace plat::ui {

class Window;

// Printer names in the order the print system lists them; the default printer ("" for none).
std::vector<std::string> PrinterNames();
std::string DefaultPrinterName();

struct PrinterSetup {
  std::string printer;      // a name of PrinterNames()
  bool landscape = false;
  int copies = 1;
  std::string pdf_file;     // when set: print into this PDF file instead
};

// A context for the printer, or 0 when it cannot be opened.
std::int32_t CreatePrinterContext(const PrinterSetup& setup);
// Why the last CreatePrinterContext gave 0: the print system's code (CUPS'
// last IPP status, else the Qt printer's state); 0 after a context was made.
std::uint32_t LastPrinterError();
void DeletePrinterContext(std::int32_t handle);
bool IsPrinterContext(std::int32_t handle);

// Document and pages; each returns false on failure. Page 1 starts with the document,
// so the first StartPage adds no blank page.
bool StartDocument(std::int32_t handle, std::string_view name);
bool StartPage(std::int32_t handle);
bool EndPage(std::int32_t handle);
bool EndDocument(std::int32_t handle);
void AbortDocument(std::int32_t handle);
DeviceCaps PrinterCaps(std::int32_t handle);
// The canvas of the current page (nullptr outside a document).
Canvas* PrinterCanvas(std::int32_t handle);

// The standard print dialog; a context for the chosen printer or 0 when cancelled.
std::int32_t ShowPrintDialog(Window* owner, bool landscape);

}  // namespace plat::ui
