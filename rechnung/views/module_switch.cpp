// The module views' jump to a customer through the registered main window.
#include "views/module_switch.h"

#include "platform/ui/window.h"
#include "views/command_window.h"

namespace views {

void ShowCustomer(int customer_id, int return_module) {
  if (auto* frame = dynamic_cast<ModuleSwitch*>(CommandWindow())) frame->ShowCustomer(customer_id, return_module);
}

}  // namespace views
