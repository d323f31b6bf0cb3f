// Backup and restore of the data folder through the file dialogs.
#include "app/data_backup_commands.h"

#include <cstdint>
#include <string>

#include "app/shell_ports.h"
#include "core/backup.h"
#include "core/data_path.h"
#include "core/int_text.h"
#include "platform/msgbox_flags.h"
#include "res/rechnung_module.h"
#include "ui/file_dialogs.h"

namespace {

enum : int {
  kStrBackupVersion = 102,
  kMsgBackupFailed = 238,
  kMsgBackupDone = 239,
  kMsgRestoreDone = 240,
  kMsgRestoreFailed = 241,
  kMsgRestoreAsk = 242,
  kMsgNotOurBackup = 243,
  kMsgNoBackup = 244,
};

// The caller's value every backup of the program carries (string 102).
std::int32_t BackupVersion() { return LeadingInt(RechnungModule().LoadString(kStrBackupVersion)); }

}  // namespace

void RunBackupCommand() {
  std::string name = "rechnung.bkp";
  std::string path;
  if (!SaveFileDialog("Backup-Datei|*.bkp||", "", "", name, path)) return;
  CBackup backup;
  if (backup.Create(GetDataPath(""), path, BackupVersion())) ShellMessage(kMsgBackupDone, plat::kMbIconInformation, path);
  else ShellMessage(kMsgBackupFailed, 0);
}

bool RunRestoreCommand(IStatusText* status) {
  std::string name = "*.bkp";
  std::string path;
  if (!SelectFileDialog("Sicherungen (*.bkp)|*.bkp||", "", name, path)) return false;
  CBackup backup;
  std::int32_t version = 0;
  CDatum date;
  if (!backup.ReadInfo(path, &version, &date)) {
    // A file that could not be opened or read has been named with its error;
    // only one that opened without a backup's header is no backup.
    if (!backup.FailedOnFile()) ShellMessage(kMsgNoBackup, 0);
    return false;
  }
  if (version != BackupVersion()) {
    ShellMessage(kMsgNotOurBackup, 0);
    return false;
  }
  const unsigned ask = plat::kMbOkCancel | plat::kMbIconQuestion | plat::kMbDefButton2;
  if (ShellMessage(kMsgRestoreAsk, ask, date.Format()) != plat::kIdOk) return false;
  if (!backup.Restore(path, GetDataPath(""), status)) {
    ShellMessage(kMsgRestoreFailed, 0);
    return false;
  }
  ShellMessage(kMsgRestoreDone, 0);
  return true;
}
