// Write points: every writing call of the platform's file functions (a write, a
// rename, a sync, a truncation, an unlink) passes one. A test can have the process
// end just before its k-th write point, as a crash there would end it, or just
// after that call returned, as a kill that arrives during the call ends it (the
// write has reached the file, what the caller does next is not done), and look
// at what is left on the disk, or act there as another running copy would.
#pragma once

namespace plat {

// From now on the process ends with _exit(code) just before its k-th write point
// (counted from this call); k 0 counts without stopping.
void StopAtWritePoint(long k, int code);
// From now on the process ends with _exit(code) just after the call of its k-th
// write point returned (counted from this call); after a call that failed, at
// the next write point. k 0 counts without stopping.
void StopAfterWritePoint(long k, int code);
// From now on calls hook(context) once, just before the k-th write point (counted
// from this call), on the thread that reaches it; write points passed inside the
// hook are not counted. k 0 counts without calling.
void CallAtWritePoint(long k, void (*hook)(void* context), void* context);
// Write points passed since the last StopAtWritePoint, StopAfterWritePoint or
// CallAtWritePoint (or since the start).
long WritePointsPassed();

}  // namespace plat
