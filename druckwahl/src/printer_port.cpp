// The platform layer's printers behind the dialog's printer port.
#include "printer_port.h"

#include "platform/ui/printing.h"

namespace druckwahl {
namespace {

// Passes the dialog's requests on to the platform layer, through one object that PlatformPrinters
// creates on its first call and shares afterwards. CreateContext packs its arguments into a
// PrinterSetup and asks for the platform's last error only when the context is 0.
class PlatformPrinterPort : public IPrinterPort {
 public:
  std::vector<std::string> Names() override { return plat::ui::PrinterNames(); }
  std::string DefaultName() override { return plat::ui::DefaultPrinterName(); }
  std::int32_t CreateContext(const std::string& printer, bool landscape, int copies, std::uint32_t* error) override {
    plat::ui::PrinterSetup setup;
    setup.printer = printer;
    setup.landscape = landscape;
    setup.copies = copies;
    const std::int32_t dc = plat::ui::CreatePrinterContext(setup);
    *error = dc != 0 ? 0 : plat::ui::LastPrinterError();
    return dc;
  }
};

}  // namespace

IPrinterPort& PlatformPrinters() {
  static PlatformPrinterPort port;
  return port;
}

}  // namespace druckwahl
