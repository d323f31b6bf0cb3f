// The message for a file that the user chose or another program wrote and that
// is not read (platform/bounded_read.h): it is no regular file, or it is larger
// than its reader's bound.
#pragma once

#include <cstdint>
#include <string>

#include "platform/bounded_read.h"

// "Die Datei <path> ist keine gewöhnliche Datei und wird nicht gelesen." for
// NotRegular, "Die Datei <path> ist größer als <n> MB und wird nicht gelesen."
// for TooLarge (limit in bytes, a whole number of MB); empty for any other fault.
std::string RefusedFileText(const std::string& path, plat::ReadFault fault, std::int64_t limit);

// Whether the fault is one of the two that RefusedFileText tells.
bool IsRefusal(plat::ReadFault fault);
