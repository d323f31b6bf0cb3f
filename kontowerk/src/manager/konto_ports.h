// The ports through which the account operations reach the user and the bank:
// questions, the message dialog, the PIN prompt, the account data dialog and
// the transport of the dialog engine. Defaults show the library's dialogs with
// an owner window; tests replace single ports.
#pragma once

#include <functional>
#include <string>

#include "hbci/hbci_dialog.h"

class CKonto;
class CKontoEditModel;
namespace plat::ui {
class Window;
}

struct KontoPorts {
  // A rich-text question or notice in the message box; the pressed button.
  std::function<int(const std::string& text, unsigned flags)> ask;
  // A rich-text text in the message dialog.
  std::function<void(const std::string& text)> meldung;
  // Asks for the account's session PIN; 1 on OK.
  std::function<int(CKonto& konto)> ask_pin;
  // Runs the account data dialog over the model; 1 on OK (the model then holds the values).
  std::function<int(CKontoEditModel& model, plat::ui::Window* parent)> edit;
  // The dialog engine's transport; empty: its HTTPS client.
  CHbciDialog::TransportFactory transport;
};

// The library's dialogs, each owned by owner (none when null).
KontoPorts DefaultKontoPorts(plat::ui::Window* owner = nullptr);
// The same ports, each dialog run on the UI thread through the platform's
// blocking call while the calling thread waits.
KontoPorts OnUiThread(const KontoPorts& ports);
// The ports the operations use when they are given none; tests change them.
KontoPorts& InstalledKontoPorts();
// The engine over the ports' transport.
CHbciDialog MakeEngine(const KontoPorts& ports);
