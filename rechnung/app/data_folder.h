// The data folder "daten/" of the program folder, made at start-up when it is
// missing, so that a freshly installed program can store its first record.
#pragma once

// Creates the data folder when it does not exist (an existing one is left as
// it is). When it cannot be made the user is told, naming the folder; false then.
bool EnsureDataFolder();
