// The program's own working files in a data folder. A backup leaves them out,
// and a restore and the next start remove only them beside the files they
// belong to. They are, and nothing else is:
// - beside each record file (a ".dat" file at the top of the folder): its count
//   file "<file>.zaehler", its move journal "<file>.umzug", and the number cache
//   "<file>.nummern" and "<file>.nummern.neu" that earlier versions kept;
// - beside "rechnung.dat" and "adress.dat": the index side file "<file>.idx" and
//   "<file>.idx.neu";
// - beside a file a restore replaces (in any folder): its side file "<file>.wdh"
//   or "<file>.wdh<n>", a working file while that file is there or when it is a
//   record file (one a stopped restore was to bring back);
// - at the top of the folder: the restore journal "wiederherstellung.journal" and
//   the list of a restore's side files "wiederherstellung.liste".
// Every other file, in the folder and in its subfolders, is the user's, whatever
// its name ends with.
#pragma once

#include <string>

// Whether the "/"-separated path below the folder is a record file: a name
// ending in ".dat" at the top of the folder.
bool IsRecordFile(const std::string& relative);

// Whether the "/"-separated path below root (with a trailing "/") names one of
// the working files above.
bool IsWorkingFile(const std::string& root, const std::string& relative);

// Whether the "/"-separated path below root (with a trailing "/") names a
// restore's side file "<target>.wdh" or "<target>.wdh<n>" whose target is a
// file beside it or a record file.
bool IsRestoreSideFile(const std::string& root, const std::string& relative);

// The index side file of a record file ("rechnung.dat" -> "rechnung.dat.idx"),
// "/"-separated below the folder; empty for a file that has none.
std::string IndexSideFileOf(const std::string& relative);
