// The online collection's entry point and the real defaults of its ports.
#include "banking/hbci_einzug.h"

#include "banking/hbci_einzug_dlg.h"
#include "banking/hbci_einzug_model.h"
#include "banking/hbci_error_dlg.h"
#include "platform/msgbox_flags.h"
#include "ui/desktop_message_box.h"

// Connects the model's two outlets to the user, plain messages and the bank's error text, to real
// modal windows, and runs the collection dialog over a model built with them.
HbciEinzugPorts DefaultHbciEinzugPorts() {
  HbciEinzugPorts p;
  p.message = [](const std::string& text, unsigned flags) { return HtmlMessageBox(text, flags); };
  p.show_error = [](const std::string& bank_text, plat::ui::Window* parent) {
    CHbciErrorDlg dlg(bank_text, parent);
    dlg.DoModal();
  };
  return p;
}

bool RunHbciEinzug(plat::ui::Window* parent) {
  CHbciEinzugModel model(DefaultHbciEinzugPorts());
  // The dialog keeps only a reference to the model, so the model is declared first and destroyed
  // last.
  CHbciEinzugDlg dlg(model, parent);
  return dlg.DoModal() == plat::kIdOk;
}
