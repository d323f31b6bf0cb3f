// The direct-debit view's ports with their real defaults: message box, order
// dialog, document editor, payment dialog, the main window's customer jump,
// the save dialog, the payment file's writer and the online collection.
#include "banking/hbci_einzug.h"
#include "core/dtaus_datei.h"
#include "data/rechnung.h"
#include "dialogs/zahlungen/zahlung_dialogs.h"
#include "ui/desktop_message_box.h"
#include "ui/file_dialogs.h"
#include "views/einzug/einzug_edit.h"
#include "views/einzug/einzug_model.h"
#include "views/module_switch.h"

EinzugViewPorts DefaultEinzugViewPorts() {
  EinzugViewPorts p;
  p.message = [](const std::string& text, unsigned flags) { return HtmlMessageBox(text, flags); };
  p.edit_order = EditLsEinzug;
  p.edit_document = [](CRechnung& r, plat::ui::Window* parent) { return r.Edit(parent); };
  p.pay = PayRechnung;
  p.show_customer = views::ShowCustomer;
  p.save_file = [](const std::string& filter, const std::string& file_name) -> std::optional<std::string> {
    std::string name = file_name, path;
    if (!SaveFileDialog(filter, "", "", name, path)) return std::nullopt;
    return path;
  };
  p.write_file = [](CDtausDatei& file, const std::string& path) { return file.Write(path); };
  p.collect_online = RunHbciEinzug;
  return p;
}
