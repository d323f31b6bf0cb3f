// Waiting on the UI thread for another thread that may itself be waiting for
// the UI thread (a worker inside RunOnUiThread): joining a worker safely.
#pragma once

#include <functional>

namespace plat::ui {

// Waits until done() holds. On the UI thread it runs the calls that other threads
// hand to it meanwhile (RunOnUiThread) and no other events, so the thread it
// waits for can finish; elsewhere it just waits.
void WaitServingUiCalls(const std::function<bool()>& done);

}  // namespace plat::ui
