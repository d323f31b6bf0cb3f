// A record that wrongly includes the main window, for the floors check's own
// test: the check must report this include as the one upward edge.
#pragma once
#include "app/frame.h"
