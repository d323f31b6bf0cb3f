// Mouse clicks on a report list as the user makes them, for tests and tools
// that drive a list without toolkit headers: the events go to the list's own
// heading and rows, so its notices follow as they do for the user.
#pragma once

#include "platform/ui/list_view.h"

namespace plat::ui {

// A left click in the middle of the column's heading; false when the list
// shows no such heading.
bool ClickColumnHeading(ListView& list, int column);
// A left double click on the item's first cell (it becomes selected, as a
// double click does); false when the item is not shown.
bool DoubleClickItem(ListView& list, int item);

}  // namespace plat::ui
