// The online collection of all pending direct-debit orders through the banking
// library: the dialog "Online-Lastschrifteinzug" over the orders of "einzug.dat".
#pragma once

namespace plat::ui {
class Window;
}

// Runs the dialog modally; true when it ended with OK (the batch was sent and the
// accepted orders booked), so the caller fills its lists again.
bool RunHbciEinzug(plat::ui::Window* parent);
