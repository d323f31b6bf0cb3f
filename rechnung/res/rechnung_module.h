// The program's resource module, which the dialogs of every floor load their
// templates, pictures and strings from; built by the program
// (app/resource_module.cpp).
#pragma once

#include "platform/ui/resources.h"

const plat::ui::Module& RechnungModule();
