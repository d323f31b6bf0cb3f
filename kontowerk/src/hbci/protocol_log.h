// The protocol file "protokoll.txt" in the current folder, its owner's alone (in
// a machine installation in the shared data folder, GetRunFilePath, where every
// member of the group may read it and append to it): every message to the bank
// and every answer, with PIN and TAN masked. Logging never stops a dialog.
#pragma once

#include <string_view>

class MemFile;

// Writes the text and a line feed (CR LF in the file).
void LogLine(std::string_view text);
// Writes the whole message readable: bytes outside 0x20..0x7F become ".", a line
// break follows every "'", and the PIN and TAN elements of the signature trailer
// "HNSHA" are masked (an empty PIN or TAN is not masked).
void LogMessage(const MemFile& message, std::string_view pin, std::string_view tan);
