// The invoice journal's ports with their real defaults: the period dialog, the
// message box, the document editor, the payment dialog, the main window's
// customer jump and the list output.
#include "data/rechnung.h"
#include "dialogs/zahlungen/zahlung_dialogs.h"
#include "dialogs/zeitraum/zeitraum_dlg.h"
#include "ui/desktop_message_box.h"
#include "views/journal/journal_model.h"
#include "views/module_switch.h"

JournalViewPorts DefaultJournalViewPorts() {
  JournalViewPorts p;
  p.zeitraum = EditZeitraum;
  p.message = [](const std::string& text, unsigned flags) { return HtmlMessageBox(text, flags); };
  p.edit_document = [](CRechnung& r, plat::ui::Window* parent) { return r.Edit(parent); };
  p.pay = PayRechnung;
  p.show_customer = views::ShowCustomer;
  p.output = views::DefaultListOutputPorts();
  return p;
}
