// Making the data folder at start-up.
#include "app/data_folder.h"

#include "core/data_path.h"
#include "core/message_sink.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "platform/msgbox_flags.h"

bool EnsureDataFolder() {
  const std::string folder = GetProgramDir() + "daten";
  if (plat::DirectoryExists(folder) || plat::CreatePath(folder)) return true;
  ShowStandardMessage("Der Datenordner " + folder + " konnte nicht angelegt werden. Daten können nicht gespeichert werden.",
                      plat::kMbOk | plat::kMbIconError);
  return false;
}
