// The resources of the program's shell: the start screen, the password and
// screen-logo dialogs, menu 128 with its accelerators, the main toolbar, the
// shell's strings and our own artwork.
#pragma once

#include "platform/ui/resources.h"

void AddShellResources(plat::ui::Module& m);
