// The delivery view's ports with their real defaults.
#include "dialogs/zeitraum/zeitraum_dlg.h"
#include "ui/desktop_message_box.h"
#include "views/lieferung/liefer_dialogs.h"
#include "views/lieferung/liefer_model.h"
#include "views/module_switch.h"

// Ties the model's ports to the real dialogs, the message box and the customer jump; the model
// reaches them only through these functions, so another set can be passed instead.
LieferViewPorts DefaultLieferViewPorts() {
  LieferViewPorts p;
  p.zeitraum = EditZeitraum;
  p.message = [](const std::string& text, unsigned flags) { return HtmlMessageBox(text, flags); };
  p.new_lieferung = EditNewLieferung;
  p.edit_lieferung = EditLieferung;
  p.show_customer = views::ShowCustomer;
  return p;
}
