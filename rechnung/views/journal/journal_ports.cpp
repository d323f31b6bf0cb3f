// The invoice journal's ports with their real defaults: the period dialog, the
// message box, the document editor, the payment dialog, the main window's
// customer jump and the list output.
#include "data/rechnung.h"
#include "dialogs/zahlungen/zahlung_dialogs.h"
#include "dialogs/zeitraum/zeitraum_dlg.h"
#include "ui/desktop_message_box.h"
#include "views/command_window.h"
#include "views/journal/journal_model.h"
#include "views/module_switch.h"

JournalViewPorts DefaultJournalViewPorts() {
  JournalViewPorts p;
  p.zeitraum = EditZeitraum;
  p.message = [](const std::string& text, unsigned flags) { return HtmlMessageBox(text, flags); };
  p.edit_document = [](CRechnung& r, plat::ui::Window* parent) { return r.Edit(parent); };
  p.pay = PayRechnung;
  p.show_customer = [](std::int32_t customer, int return_module) {
    if (auto* frame = dynamic_cast<views::ModuleSwitch*>(views::CommandWindow()))
      frame->ShowCustomer(customer, return_module);
  };
  p.output = views::DefaultListOutputPorts();
  return p;
}
