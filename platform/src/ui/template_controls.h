// Making the controls a dialog template lists.
#pragma once

#include "platform/ui/resources.h"
#include "platform/ui/window.h"

namespace plat::ui {

// Creates every control of the template in the window, in Z order, in dialog
// units of the template's font; groups the automatic radio buttons.
void BuildControls(Window& parent, const DialogTemplate& t, const Module& module);

}  // namespace plat::ui
