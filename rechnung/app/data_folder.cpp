// Making the data folder at start-up and finishing a stopped restore in it.
#include "app/data_folder.h"

#include "app/shell_ports.h"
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

RestoreRecovery RecoverDataFolder() { return RecoverRestore(GetDataPath("")); }

void TellDataFolderRecovery(RestoreRecovery recovery) {
  if (recovery == RestoreRecovery::kFinished) {
    ShellTextMessage("<strong>Wiederherstellung abgeschlossen</strong><br>Das Wiederherstellen der Daten war "
                     "unterbrochen worden. Es wurde jetzt abgeschlossen: Alle Daten sind die der Sicherung.",
                     plat::kMbIconInformation);
  } else if (recovery == RestoreRecovery::kFailed) {
    ShellTextMessage("<strong>Wiederherstellung nicht abgeschlossen</strong><br>Das unterbrochene "
                     "Wiederherstellen der Daten konnte nicht abgeschlossen werden. Es wird beim nächsten Start "
                     "erneut versucht.",
                     plat::kMbIconError);
  }
}
