// Making the data folder at start-up, checking that it can be written and
// finishing a stopped restore in it.
#include "app/data_folder.h"

#include "app/shell_ports.h"
#include "core/data_path.h"
#include "core/message_sink.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "platform/msgbox_flags.h"
#include "platform/shared_folder.h"

namespace {

// Creates the data folder, completes an interrupted restore in it and checks write access, telling
// the user in German when something went wrong. Creation and the write check use the path built
// here, while the recovery uses GetDataPath. Recovering and reporting are separate steps: the
// result of RecoverDataFolder is handed to TellDataFolderRecovery, which shows the message.
std::string DataFolder() { return GetProgramDir() + "daten"; }

}  // namespace

bool EnsureDataFolder() {
  const std::string folder = DataFolder();
  // An existing folder ends the test early, so CreatePath and its mode 0700 apply only to a
  // missing one.
  if (plat::DirectoryExists(folder) || plat::CreatePath(folder, 0700)) return true;
  ShowStandardMessage("Der Datenordner " + folder + " konnte nicht angelegt werden. Daten können nicht gespeichert werden.",
                      plat::kMbOk | plat::kMbIconError);
  return false;
}

RestoreRecovery RecoverDataFolder() { return RecoverRestore(GetDataPath("")); }

void TellDataFolderRecovery(RestoreRecovery recovery) {
  // Only these two results are reported; for others the user sees nothing.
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

bool CheckDataFolderWritable() {
  const std::string folder = DataFolder();
  // A missing folder also returns true here, because it is the business of EnsureDataFolder, which
  // reports its own failure; the message about groups would make no sense for it.
  if (!plat::DirectoryExists(folder) || plat::CanWriteFolder(folder)) return true;
  // The group is read from the folder itself, so the adduser hint names the one that owns it on
  // this machine.
  const std::string group = plat::FolderGroup(folder);
  ShowStandardMessage("Sie dürfen im Datenordner " + folder +
                          " nicht schreiben: Kunden, Rechnungen und Einstellungen können nicht gespeichert werden.\n\n"
                          "Mit dem Programm arbeiten dürfen die Mitglieder der Gruppe \"" + group +
                          "\". Bitten Sie Ihren Administrator, Sie in diese Gruppe aufzunehmen (adduser NAME " + group +
                          "), und melden Sie sich danach neu an.",
                      plat::kMbOk | plat::kMbIconError);
  return false;
}
