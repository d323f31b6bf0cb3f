// The default ports of the account operations and their UI-thread form.
#include "manager/konto_ports.h"

#include "accounts/konto.h"
#include "dialogs/bank_message.h"
#include "dialogs/konto_edit_dlg.h"
#include "dialogs/meldung_dlg.h"
#include "dialogs/pin_dlg.h"
#include "hbci/wiped_bytes.h"
#include "platform/ui/app.h"

namespace {

// Supplies the dialogs behind the ports and a form of them that another thread can call. The edit
// dialog works on a copy of the values, which goes back to the caller's model on OK alone, and the
// dialog's PINs are wiped either way.
int RunEditDialog(CKontoEditModel& model, plat::ui::Window* parent) {
  CKontoEditDlg dlg(parent);
  dlg.model.v = model.v;
  dlg.model.IstNeu = model.IstNeu;
  const int ok = dlg.DoModal() == 1;
  if (ok) model.v = dlg.model.v;
  dlg.model.WipePins();
  return ok;
}

}  // namespace

KontoPorts DefaultKontoPorts(plat::ui::Window* owner) {
  KontoPorts p;
  p.ask = BankMessage;
  p.meldung = [owner](const std::string& text) { ShowMeldung(text, owner); };
  p.ask_pin = [owner](CKonto& konto) {
    CPinPrompt prompt(owner);
    std::string pin;
    const int ok = prompt.AskPin(konto.Name, konto.Bank, konto.Blz, konto.Kontonummer, pin);
    if (ok) {
      // The old session PIN is wiped before it is replaced; after a cancel it stays untouched.
      WipeString(konto.SitzungsPin);
      konto.SitzungsPin.assign(pin);
    }
    WipeString(pin);
    return ok;
  };
  p.edit = RunEditDialog;
  return p;
}

KontoPorts OnUiThread(const KontoPorts& ports) {
  // The lambdas hold their own copy of ports, so the result outlives the argument. The transport
  // is copied unwrapped: bank traffic stays on the calling thread and does not block the UI.
  KontoPorts p = ports;
  p.ask = [ports](const std::string& text, unsigned flags) {
    int result = 0;
    plat::ui::RunOnUiThread([&] { result = ports.ask(text, flags); });
    return result;
  };
  p.meldung = [ports](const std::string& text) { plat::ui::RunOnUiThread([&] { ports.meldung(text); }); };
  p.ask_pin = [ports](CKonto& konto) {
    int result = 0;
    plat::ui::RunOnUiThread([&] { result = ports.ask_pin(konto); });
    return result;
  };
  p.edit = [ports](CKontoEditModel& model, plat::ui::Window* parent) {
    int result = 0;
    plat::ui::RunOnUiThread([&] { result = ports.edit(model, parent); });
    return result;
  };
  return p;
}

KontoPorts& InstalledKontoPorts() {
  // One shared object without owner window, built at the first call; a change through the
  // reference affects later operations that are given no ports.
  static KontoPorts ports = DefaultKontoPorts();
  return ports;
}

CHbciDialog MakeEngine(const KontoPorts& ports) {
  return ports.transport ? CHbciDialog(ports.transport) : CHbciDialog();
}
