// Placeholder until the online collection dialog is built: nothing is sent.
#include "banking/hbci_einzug.h"

bool RunHbciEinzug(plat::ui::Window*) { return false; }
