// What the dialog needs of the print system: the printers, the default one and
// a context for a chosen printer. The library uses the platform's; tests their own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace druckwahl {

class IPrinterPort {
 public:
  virtual ~IPrinterPort() = default;
  virtual std::vector<std::string> Names() = 0;
  virtual std::string DefaultName() = 0;
  // A context for the printer with orientation and copies; 0 when none can be
  // made, with *error the print system's error code (0 when it gives none).
  virtual std::int32_t CreateContext(const std::string& printer, bool landscape, int copies, std::uint32_t* error) = 0;
};

// The printers of the platform layer.
IPrinterPort& PlatformPrinters();

}  // namespace druckwahl
