// The half of printing that needs Qt's print support and CUPS. It lives in
// libplatform_print.so, which the layer loads at the first printer call, so
// that a program start does not load and bind those libraries and the many
// they pull in. Both sides are built together; the entry refuses another
// interface version.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/printing.h"

class QPaintDevice;
class QWidget;

namespace plat::ui {

// One opened printer (a print system queue or a PDF file).
class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;
  // What a painter begins on.
  virtual QPaintDevice* PaintDevice() = 0;
  virtual DeviceCaps Caps() const = 0;
  virtual void SetDocumentName(const std::string& name) = 0;
  // Moves on to a new page of the document being painted.
  virtual bool NewPage() = 0;
  // Stops the job being painted: nothing reaches the print system.
  virtual void Abort() = 0;
};

class PrintBackend {
 public:
  virtual std::vector<std::string> PrinterNames() = 0;
  virtual std::string DefaultPrinterName() = 0;
  // The device for the setup, or nullptr with the print system's cause in *error.
  virtual std::unique_ptr<PrinterDevice> Open(const PrinterSetup& setup, std::uint32_t* error) = 0;
  // Runs the standard print dialog over parent (may be null); nullptr when cancelled.
  virtual std::unique_ptr<PrinterDevice> RunPrintDialog(QWidget* parent, bool landscape) = 0;

 protected:
  ~PrintBackend() = default;
};

inline constexpr int kPrintBackendVersion = 1;
inline constexpr char kPrintBackendFile[] = "libplatform_print.so";
inline constexpr char kPrintBackendEntry[] = "PlatPrintBackend";

}  // namespace plat::ui

// The entry of libplatform_print.so: its backend, or nullptr for another version.
extern "C" plat::ui::PrintBackend* PlatPrintBackend(int version);
