// Write points: every writing call of the platform's file functions (a write, a
// rename, a sync, a truncation, an unlink) passes one. A test can have the process
// end just before its k-th write point, as a crash there would end it, and look
// at what is left on the disk.
#pragma once

namespace plat {

// From now on the process ends with _exit(code) just before its k-th write point
// (counted from this call); k 0 counts without stopping.
void StopAtWritePoint(long k, int code);
// Write points passed since the last StopAtWritePoint (or since the start).
long WritePointsPassed();

}  // namespace plat
