// The fields the sheet "Setup zusammenstellen" edits, held apart from the
// record until the sheet closes with OK: the product's names and folders, the
// subfolder names, the entries and the options (the reserved flag bit and text
// travel along unchanged).
#pragma once

#include <array>
#include <string>

#include "creator/info_entries.h"
#include "setup/setup_info.h"

struct CSetupInfoEdit {
  void Load(const CSetupInfo& info);
  // Writes the fields back with their lengths cut (39 or 199 characters, ZIP
  // name 8, extension 4); the entries close up.
  void StoreInto(CSetupInfo& info) const;

  // Page 1.
  std::string programmname, quellverzeichnis, installationsverzeichnis;
  std::array<std::string, CSetupInfo::kSubfolders> subfolders;
  // Page 2 (its subfolder names follow page 1's when the page opens).
  CInfoEntries entries;
  // Page 3.
  std::string bild, zip_name, endung, dll;
  int autostart = 0, dateiendung_registrieren = 0;
  int reserved_bit1 = 0;
  std::array<unsigned char, CSetupInfo::kReservedTextBytes> reserved_text{};
};
