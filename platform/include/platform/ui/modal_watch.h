// Acting on a modal window while the call that shows it is waiting: lets tests
// (and tools) of code that shows a dialog modally drive it without toolkit headers.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/window.h"

namespace plat::ui {

struct ModalWindow {
  Window* window = nullptr;  // a dialog of ours; nullptr for a standard dialog or message box
  std::string title;
  std::string text;          // the text of a standard message box
};

// Offers the modal window shown on top (when there is one) to fn on the UI thread
// every few milliseconds, until fn returns true.
void WhenModal(std::function<bool(const ModalWindow&)> fn);

// Closes the standard message box shown on top as Esc does (its Cancel button, or
// its only button); false when no message box is shown.
bool CloseMessageBox();

}  // namespace plat::ui
