// The banking library's string table.
#pragma once

#include "platform/ui/resources.h"

void AddKontowerkStrings(plat::ui::Module& module);
