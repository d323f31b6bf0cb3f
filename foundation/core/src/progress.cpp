// Progress rules over the status bar's progress control.
#include "core/progress.h"

namespace {

// Shows one progress run at a time on a registered target, in steps of five percent. BeginProgress
// claims the target, StepProgress moves it and EndProgress removes its control; a target being
// destroyed unregisters itself, which also ends its run.
IProgressTarget* g_target = nullptr;
bool g_running = false;
int g_total = 0;
int g_last = -1;

}  // namespace

IProgressTarget::~IProgressTarget() { ReleaseProgressTarget(this); }

void SetProgressTarget(IProgressTarget* target) {
  if (!target && g_target && g_running) g_running = false;
  g_target = target;
}

void ReleaseProgressTarget(const IProgressTarget* target) {
  if (target && g_target == target) SetProgressTarget(nullptr);
}

int BeginProgress(int total, int smooth) {
  if (!g_target || g_running) return 0;
  g_running = true;
  g_total = total;
  g_last = 0;
  g_target->CreateControl(smooth != 0);
  return 1;
}

void StepProgress(int done) {
  if (!g_target || !g_running || g_total <= 0) return;
  // 150 of 200 gives 75 percent and position 15; the wide type keeps done * 100 from overflowing.
  long long pos = static_cast<long long>(done) * 100 / g_total / 5;
  if (pos < 0) pos = 0;
  if (pos > 20) pos = 20;
  if (pos == g_last) return;
  g_last = static_cast<int>(pos);
  g_target->SetPosition(g_last);
}

void EndProgress() {
  if (!g_running) return;
  g_running = false;
  if (g_target) g_target->DestroyControl();
}
