// How the payment dialogs and the payments sheet reach the user: messages, the
// payment dialog, the sheet and printing the page's list. Defaults show the
// real dialogs; tests replace single ports.
#pragma once

#include <functional>
#include <string>

class CZahlungEditModel;
class CZahlungenSheet;
namespace plat::ui {
class Window;
}

struct ZahlungPorts {
  std::function<int(const std::string& text, unsigned flags)> message;
  // The payment dialog (167) over its model; 1 for OK.
  std::function<int(CZahlungEditModel& model, plat::ui::Window* parent)> edit_zahlung;
  // The sheet over its model, opening on the page; its result is not used.
  std::function<int(CZahlungenSheet& sheet, plat::ui::Window* parent, int start_page)> sheet;
};

ZahlungPorts DefaultZahlungPorts();
ZahlungPorts& GetZahlungPorts();
void SetZahlungPorts(ZahlungPorts ports);
