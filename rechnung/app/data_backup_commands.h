// The main window's backup and restore commands: the file dialogs, the
// checks of the chosen backup and the messages 238-244.
#pragma once

class IStatusText;

// "Daten si&chern": writes the data folder into the chosen file.
void RunBackupCommand();
// "Daten &wiederherstellen": true when the data were restored (the program
// then ends, so no running view works on the replaced files).
bool RunRestoreCommand(IStatusText* status);
