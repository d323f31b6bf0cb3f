// Picks the offered printers and the preselected one.
#include "printer_list.h"

#include "platform/codec.h"

namespace druckwahl {

// Copies names in the given order until 20 are taken and searches for the default only among
// these, so a default printer in place 21 leaves default_index at 0, the first entry.
PrinterList OfferedPrinters(const std::vector<std::string>& all, std::string_view default_name) {
  PrinterList list;
  for (const std::string& name : all) {
    if (static_cast<int>(list.names.size()) == kMaxPrinters) break;
    list.names.push_back(name);
  }
  for (int i = 0; i < static_cast<int>(list.names.size()); ++i) {
    if (plat::EqualsNoCase(list.names[static_cast<std::size_t>(i)], default_name)) {
      list.default_index = i;
      break;
    }
  }
  return list;
}

}  // namespace druckwahl
