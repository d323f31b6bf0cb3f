// Copying one file of a package with the entry's rules. The copy is written
// beside the target and then renamed over it, so a program or library that is
// running from the target keeps its old file intact until the new one is
// complete.
#pragma once

#include <string>

// With keepExisting an existing target stays. With onlyIfNewer an existing
// target last written on a later calendar day (local time) than the source
// stays; one of the same day is replaced. The copy keeps the source's
// permissions (executables stay executable) and is writable by its owner.
// 1 when the target is in place, 0 when the copy failed or the source's status
// could not be read for the comparison.
int CopyFileWithRules(const std::string& source, const std::string& target, int keepExisting, int onlyIfNewer);

// The calendar day (yyyymmdd, local time) a file was last written; 0 when its
// status cannot be read.
int LastWriteDay(const std::string& path);
