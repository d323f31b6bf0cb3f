// Shared helpers of the UI tests: the application on the offscreen platform,
// running the event loop until a condition holds, and acting on modal windows.
#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

#include "platform/ui/window.h"

namespace plat::ui::test {

// Runs events until the condition holds or about thirty seconds of waiting passed.
bool RunUntil(const std::function<bool()>& done);

// Offers each shown modal window to fn (on the UI thread, every few
// milliseconds) until fn returns true.
void OnModal(std::function<bool(QWidget* modal)> fn);

QWidget* WidgetOf(const Window& w);

}  // namespace plat::ui::test
