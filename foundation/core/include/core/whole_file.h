// Writing a file whole: the program's output files (PDF documents, list exports,
// text lists, the DTAUS payment file, the cash-on-delivery hand-over) are replaced
// in one step, so a full disk or a crash leaves the old file or the new one, never
// a file cut short.
#pragma once

#include <string>
#include <string_view>

#include "platform/file.h"

// Writes bytes to "<path>.tmp", flushes them to the disk and renames the
// temporary file over path. False (with *cause) when a step fails; the file at
// path is then untouched and the temporary file is gone.
bool WriteFileWhole(const std::string& path, std::string_view bytes, plat::FileCause* cause = nullptr);
