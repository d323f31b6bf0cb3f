// The payment dialogs' ports with their real defaults.
#include "dialogs/zahlungen/zahlung_ports.h"

#include "dialogs/zahlungen/zahlung_edit_dlg.h"
#include "dialogs/zahlungen/zahlungen_sheet_dlg.h"
#include "ui/desktop_message_box.h"

// Builds the ports that show the real dialogs and keeps one shared set, which the payment code
// fetches at each use, so a replacement takes effect from the next call.
ZahlungPorts DefaultZahlungPorts() {
  ZahlungPorts p;
  p.message = [](const std::string& text, unsigned flags) { return HtmlMessageBox(text, flags); };
  p.edit_zahlung = [](CZahlungEditModel& model, plat::ui::Window* parent) {
    CZahlungEditDlg dlg(model, parent);
    return dlg.DoModal() == 1 ? 1 : 0;
  };
  p.sheet = RunZahlungenSheet;
  return p;
}

ZahlungPorts& GetZahlungPorts() {
  static ZahlungPorts ports = DefaultZahlungPorts();
  return ports;
}

// The whole set is replaced, and calling a port left empty throws std::bad_function_call.
void SetZahlungPorts(ZahlungPorts ports) { GetZahlungPorts() = std::move(ports); }
