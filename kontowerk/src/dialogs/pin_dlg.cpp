// The PIN dialog and the prompt that shows it.
#include "dialogs/pin_dlg.h"

#include "hbci/wiped_bytes.h"
#include "platform/codec.h"
#include "res/kontowerk_module.h"
#include "dialogs/bank_message.h"

// Asks for the PIN of one account. AskPin fills the dialog, runs it modally and copies the PIN out
// after OK; the dialog's own copy is wiped when the object is destroyed.
CPinDlg::CPinDlg(plat::ui::Window* parent) : CBgDlg(IDD_PIN, parent, KontowerkModule()) {}

CPinDlg::~CPinDlg() { WipeString(Pin); }

bool CPinDlg::OnInitDialog() {
  const bool result = CBgDlg::OnInitDialog();
  const std::pair<int, std::string> texts[] = {
      {IDC_PIN_NAME, "<b>" + Name}, {IDC_PIN_BANK, Bank}, {IDC_PIN_BLZ, Blz}, {IDC_PIN_KONTONUMMER, Kontonummer}};
  for (const auto& [id, text] : texts)
    if (plat::ui::Window* w = FindChild(id)) w->SetText(text);
  return result;
}

void CPinDlg::DoDataExchange(plat::ui::DataExchange& dx) { dx.Text(IDC_PIN_EDIT, Pin); }

void CPinDlg::OnOK() {
  if (!UpdateData(true)) return;
  // Five characters close the dialog with 1; four show the message and leave it open for another
  // try.
  if (plat::CharCount(Pin) > 4) {
    EndDialog(1);
    return;
  }
  BankMessageId(136, plat::kMbOk | plat::kMbIconError);
  if (plat::ui::Window* edit = FindChild(IDC_PIN_EDIT)) edit->SetFocus();
}

// Clears the control but not Pin, which AskPin still reads after the window has gone.
void CPinDlg::OnDestroy() {
  // The typed PIN leaves the edit control before the window goes.
  if (plat::ui::Window* edit = FindChild(IDC_PIN_EDIT)) edit->SetText("");
  CBgDlg::OnDestroy();
}

int CPinPrompt::AskPin(const std::string& name, const std::string& bank, const std::string& blz,
                       const std::string& kontonummer, std::string& pin) {
  CPinDlg dlg(owner_);
  dlg.Name = name;
  dlg.Bank = bank;
  dlg.Blz = blz;
  dlg.Kontonummer = kontonummer;
  // Any result but OK leaves the caller's pin as it was.
  if (dlg.DoModal() != 1) return 0;
  // Overwrites the old characters before assign can change the buffer.
  WipeString(pin);
  pin.assign(dlg.Pin);
  return 1;
}
