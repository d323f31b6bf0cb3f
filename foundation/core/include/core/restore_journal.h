// The restore journal, which makes a restore all or nothing across a crash. A
// restore first writes every file of the backup beside its target (a side file
// "<target>.wdh"); then it lists the (side file, target) pairs in the journal
// "wiederherstellung.journal" of the target folder and syncs it. From that moment
// the restore is decided: its renames are finished by the restore itself or, when
// it was stopped, by the next start of the program, before any data file is
// opened. A start that finds no journal removes the side files left by a restore
// stopped earlier: the restore lists each side file in "wiederherstellung.liste"
// before it makes it, so that exactly those go, never a file of the user that is
// only named like one. The side files, the journal, the list and the record
// store's files beside each record file are the folder's working files
// (core/working_files.h): a backup never takes them, and a restore removes the
// move journal and the index side file of every record file it replaces.
#pragma once

#include <string>
#include <vector>

#include "platform/file.h"

inline constexpr char kRestoreJournalName[] = "wiederherstellung.journal";
inline constexpr char kRestoreListName[] = "wiederherstellung.liste";
inline constexpr char kRestoreSideSuffix[] = ".wdh";

// The index side file of a record file "<name>.dat" is "<name>.dat.idx", written
// as "<name>.dat.idx.neu" and renamed. It only spares a scan while it fits the
// record file and is written again from it, so a backup leaves it out; and a
// restore removes it with each record file it replaces, as it may name the old
// file's state.
inline constexpr char kIndexSideSuffix[] = ".idx";
inline constexpr char kIndexSideNewSuffix[] = ".idx.neu";

// The side file of target: "<target>.wdh" for n 0, else "<target>.wdh<n>".
std::string RestoreSideName(const std::string& target, int n);

// The list of the side files of a running restore, at the top of its target
// folder: a heading line, then each side file ("/"-separated below the folder)
// ended by a zero byte, added before the side file is made.
class CRestoreSideList {
 public:
  // Starts an empty list in folder (with a trailing "/"). Throws plat::FileException.
  void Begin(const std::string& folder);
  // Adds the side file at path (below the folder) that is about to be made.
  // Throws plat::FileException.
  void Add(const std::string& path);
  // Closes and removes the list (the restore's side files are gone or renamed).
  void End();

 private:
  plat::File file_;
  std::string folder_;
};

// One rename of a restore, both paths "/"-separated below the target folder.
struct RestoreMove {
  std::string side;
  std::string target;
};

// Writes the journal of moves into folder (with a trailing "/") and syncs it, the
// folders of the side files before it and the folder after it. Throws
// plat::FileException; a journal cut short by a crash is never taken for one.
void WriteRestoreJournal(const std::string& folder, const std::vector<RestoreMove>& moves);

// Finishes the journal's moves: removes the move journal "<target>.umzug" of each
// record file among the targets first (it belongs to the file being replaced),
// counts a change of each in its count file (CDatenDatei::NoteReplaced), renames
// each side file still there over its target, removes the index side file of
// each record file that has one (one that an older backup brought back too),
// counts a change of each record file again, syncs the folders and removes the
// journal. Files of the user beside a target are left alone, whatever their names. False when a step fails (the file error has been shown); the journal
// then stays, so the next start tries again.
bool FinishRestoreJournal(const std::string& folder, const std::vector<RestoreMove>& moves);

enum class RestoreRecovery {
  kNothing,   // no decided restore was waiting
  kFinished,  // a stopped restore was finished
  kFailed,    // it could not be finished (the file error has been shown)
};

// At start-up, before any data file is opened: finishes a restore stopped after
// its journal was written, then removes the side files that no journal names
// (those in the list, and those of an older restore that IsRestoreSideFile
// tells) with the list and a journal cut short. While another running copy holds the folder (it is
// restoring into it) nothing is touched.
RestoreRecovery RecoverRestore(const std::string& folder);
