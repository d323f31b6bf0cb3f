// The data folder "daten/" of the program folder, made at start-up when it is
// missing, so that a freshly installed program can store its first record; and
// the check that the running user may write it.
#pragma once

// Creates the data folder when it does not exist, open to its owner only (0700:
// it holds customers' accounts and the password's hash); an existing one is left
// as it is. When it cannot be made the user is told, naming the folder; false then.
bool EnsureDataFolder();

// Tells the user once when the data folder cannot be written (a machine
// installation serves only the members of its group), naming the folder and
// its group, so that nothing is typed that could not be stored. false then.
bool CheckDataFolderWritable();
