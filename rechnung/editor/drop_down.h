// Drop-down lists of the editor's templates: a template gives a combo box the
// height it has when open; closed it shows one line.
#pragma once

#include <initializer_list>

#include "platform/ui/dialog.h"

void FitDropDowns(plat::ui::Dialog& dlg, std::initializer_list<int> ids);
