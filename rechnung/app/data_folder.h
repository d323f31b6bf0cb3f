// The data folder "daten/" of the program folder, made at start-up when it is
// missing, so that a freshly installed program can store its first record; the
// check that the running user may write it; and putting it right after a restore
// that was stopped before it had replaced every file.
#pragma once

#include "core/restore_journal.h"

// Creates the data folder when it does not exist, open to its owner only (0700:
// it holds customers' accounts and the password's hash); an existing one is left
// as it is. When it cannot be made the user is told, naming the folder; false then.
bool EnsureDataFolder();

// Tells the user once when the data folder cannot be written (a machine
// installation serves only the members of its group), naming the folder and
// its group, so that nothing is typed that could not be stored. false then.
bool CheckDataFolderWritable();

// Finishes a restore of the data folder that was stopped after it was decided,
// and removes what an undecided one left (core/restore_journal.h). Runs before
// any data file is opened; a file error is shown at once.
RestoreRecovery RecoverDataFolder();
// Tells the user what the recovery did, once, when it did anything.
void TellDataFolderRecovery(RestoreRecovery recovery);
