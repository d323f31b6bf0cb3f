// The printers the dialog offers: at most 20 names in the order the print system
// lists them, and which of them is preselected.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace druckwahl {

inline constexpr int kMaxPrinters = 20;

struct PrinterList {
  std::vector<std::string> names;
  int default_index = 0;  // the default printer, found without regard to case; 0 when it is not offered
};

PrinterList OfferedPrinters(const std::vector<std::string>& all, std::string_view default_name);

}  // namespace druckwahl
