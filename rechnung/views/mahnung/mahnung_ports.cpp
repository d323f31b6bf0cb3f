// The real ports of the dunning view (message box, document editor, payment
// dialog, the main window's customer jump, the batch's print job and the
// letters, the list output) and of the dunning-level dialog (the sample letter
// in a job of its own, the variables dialog).
#include <memory>

#include "data/adresse.h"
#include "data/rechnung.h"
#include "dialogs/zahlungen/zahlung_dialogs.h"
#include "ui/desktop_message_box.h"
#include "ui/print_job.h"
#include "views/mahnung/mahn_edit_dlg.h"
#include "views/mahnung/mahnung_model.h"
#include "views/module_switch.h"

MahnungViewPorts DefaultMahnungViewPorts() {
  MahnungViewPorts p;
  p.message = [](const std::string& text, unsigned flags) { return HtmlMessageBox(text, flags); };
  p.edit_document = [](CRechnung& r, plat::ui::Window* parent) { return r.Edit(parent); };
  p.pay = PayRechnung;
  p.show_customer = views::ShowCustomer;
  auto job = std::make_shared<std::unique_ptr<ui::CPrintJob>>();
  p.begin_job = [job](const std::string& name) {
    *job = std::make_unique<ui::CPrintJob>();
    return (*job)->BeginDoc(name, 0);
  };
  p.end_job = [job] {
    const int ok = *job ? (*job)->EndDoc() : 0;
    job->reset();
    return ok;
  };
  p.print_letter = [job](CRechnung& r, const CAdresse& kunde, int stufe, bool in_job) {
    return r.PrintMahnung(kunde, stufe, nullptr, in_job ? job->get() : nullptr);
  };
  p.output = views::DefaultListOutputPorts();
  return p;
}

MahnEditPorts DefaultMahnEditPorts() {
  MahnEditPorts p;
  p.print_sample = [](CRechnung& r, const CAdresse& kunde) { return r.PrintMahnung(kunde, 0, nullptr, nullptr); };
  p.choose_variable = ChooseTextVariable;
  return p;
}
