// The delivery view's ports with their real defaults.
#include "dialogs/zeitraum/zeitraum_dlg.h"
#include "ui/desktop_message_box.h"
#include "views/command_window.h"
#include "views/lieferung/liefer_dialogs.h"
#include "views/lieferung/liefer_model.h"
#include "views/module_switch.h"

LieferViewPorts DefaultLieferViewPorts() {
  LieferViewPorts p;
  p.zeitraum = EditZeitraum;
  p.message = [](const std::string& text, unsigned flags) { return HtmlMessageBox(text, flags); };
  p.new_lieferung = EditNewLieferung;
  p.edit_lieferung = EditLieferung;
  p.show_customer = [](std::int32_t customer, int return_module) {
    if (auto* frame = dynamic_cast<views::ModuleSwitch*>(views::CommandWindow()))
      frame->ShowCustomer(customer, return_module);
  };
  return p;
}
