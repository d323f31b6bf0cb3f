// The one 20-step progress bar that record scans and backups drive. The rules
// (one bar at a time, position in 5 % steps) live here; the status bar of the
// main window supplies the control as the progress target.
#pragma once

class IProgressTarget {
 public:
  // A target that goes stops being the process-wide one, whichever path
  // destroys it, so no later progress reaches a deleted target.
  virtual ~IProgressTarget();
  // Creates the control with the range 0..20 at position 0.
  virtual void CreateControl(bool smooth) = 0;
  virtual void SetPosition(int position) = 0;
  virtual void DestroyControl() = 0;
};

// The process-wide target; nullptr when the main window has no status bar.
// Clearing it ends a running progress without a call to the old target.
void SetProgressTarget(IProgressTarget* target);
// Clears the process-wide target only when it is this one, so a target that
// goes leaves one that replaced it in place.
void ReleaseProgressTarget(const IProgressTarget* target);

// 0 when there is no target or a progress is already running; else 1. Only the
// caller that got 1 calls EndProgress, so nested operations keep the outer bar.
int BeginProgress(int total, int smooth);
// Shows done of total as a position 0..20; the control changes only when the
// position does. A total of 0 shows nothing.
void StepProgress(int done);
void EndProgress();
