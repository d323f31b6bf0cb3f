// The German text for a file that is not read because of its kind or size.
#include "core/refused_file.h"

bool IsRefusal(plat::ReadFault fault) {
  return fault == plat::ReadFault::NotRegular || fault == plat::ReadFault::TooLarge;
}

std::string RefusedFileText(const std::string& path, plat::ReadFault fault, std::int64_t limit) {
  if (!IsRefusal(fault)) return std::string();
  const std::string what = fault == plat::ReadFault::NotRegular
                               ? " ist keine gewöhnliche Datei"
                               : " ist größer als " + std::to_string(limit >> 20) + " MB";
  return "Die Datei " + path + what + " und wird nicht gelesen.";
}
