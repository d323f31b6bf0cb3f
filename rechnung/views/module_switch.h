// The main window's module switch as the views see it: the program's main
// window implements it, and a view reaches it through the command window.
#pragma once

namespace views {

class ModuleSwitch {
 public:
  // Opens the customer in the address module and remembers where to go back.
  virtual void ShowCustomer(int customer_id, int return_module) = 0;

 protected:
  ~ModuleSwitch() = default;
};

// Opens the customer in the address module of the registered main window;
// does nothing while no main window is registered.
void ShowCustomer(int customer_id, int return_module);

}  // namespace views
