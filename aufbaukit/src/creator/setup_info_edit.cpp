// Moving a record's fields into the sheet's copies and back.
#include "creator/setup_info_edit.h"

#include "platform/codec.h"

// Copies a record's fields into the sheet's own fields and back, so a cancelled sheet leaves the
// record alone. Both directions must name the same fields, or an edit would be lost. StoreInto
// leaves other fields, such as ErstelltAm, as they are in the record it is given.
void CSetupInfoEdit::Load(const CSetupInfo& info) {
  programmname = info.GetName();
  quellverzeichnis = info.Quellverzeichnis;
  installationsverzeichnis = info.Installationsverzeichnis;
  subfolders = info.Unterverzeichnis;
  entries.Load(info);
  bild = info.Bild;
  zip_name = info.ZipName;
  endung = info.Endung;
  dll = info.Dll;
  autostart = info.Autostart;
  dateiendung_registrieren = info.DateiendungRegistrieren;
  reserved_bit1 = info.ReservedFlags[1];
  reserved_text = info.ReservedText;
}

void CSetupInfoEdit::StoreInto(CSetupInfo& info) const {
  // Lengths are cut here and not while editing, so the sheet's fields may hold longer text than
  // the record gets.
  info.SetName(plat::CutChars(programmname, 39));
  info.Quellverzeichnis = plat::CutChars(quellverzeichnis, 199);
  info.Installationsverzeichnis = plat::CutChars(installationsverzeichnis, 199);
  for (std::size_t i = 0; i < subfolders.size(); ++i) info.Unterverzeichnis[i] = plat::CutChars(subfolders[i], 39);
  entries.StoreInto(info);
  info.Bild = plat::CutChars(bild, 199);
  info.ZipName = plat::CutChars(zip_name, 8);
  info.ReservedFlags[1] = reserved_bit1;
  info.ReservedText = reserved_text;
  info.Autostart = autostart;
  info.DateiendungRegistrieren = dateiendung_registrieren;
  info.Endung = plat::CutChars(endung, 4);
  info.Dll = plat::CutChars(dll, 39);
}
