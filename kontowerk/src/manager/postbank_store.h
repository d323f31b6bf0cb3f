// Storing the lines of a Postbank statement export in "umsatz.dat", and the
// import that lets the user choose the file.
#pragma once

#include <string>

// Reads the export at path and stores its lines that are not stored yet. 1 with
// the number stored in newCount, 0 when the file cannot be read or a line
// cannot be stored; *refused: the file was not read for its kind or size, and
// the message naming it has been shown.
int ImportPostbankFile(const std::string& path, int& newCount, bool* refused = nullptr);
// Lets the user choose "pb_giro*.txt" in the program folder and imports it; the
// number of lines stored. A failed import shows message 147 (or the message of a
// refused file) and gives 0, as does a cancelled choice.
int ImportPostbankChosenFile();
