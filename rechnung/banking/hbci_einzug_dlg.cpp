// The online collection dialog: binds the list, the entries and the wait notice
// to the model and runs the transmission on OK.
#include "banking/hbci_einzug_dlg.h"

#include "banking/banking_resources.h"
#include "banking/hbci_einzug_model.h"
#include "dialogs/group_pictures.h"
#include "dialogs/liste/view_list_binding.h"
#include "platform/msgbox_flags.h"
#include "platform/secure_wipe.h"
#include "platform/ui/app.h"
#include "res/rechnung_module.h"
#include "ui/html_text_ctrl.h"
#include "ui/list_ctrl_ex.h"
#include "ui/list_footer_ctrl.h"

namespace {

constexpr plat::ui::Color kWaitBack = 0xD2C8FF;
// The emphasised sum: white on dark blue.
constexpr plat::ui::Color kSumText = 0xFFFFFF;
constexpr plat::ui::Color kSumBack = 0x803000;

}  // namespace

CHbciEinzugDlg::CHbciEinzugDlg(CHbciEinzugModel& model, plat::ui::Window* parent)
    : CBgDlg(IDD_HBCI_EINZUG, parent, RechnungModule()), model_(model) {}

bool CHbciEinzugDlg::OnInitDialog() {
  const bool result = CBgDlg::OnInitDialog();
  if (auto* wait = Child<CHtmlTextCtrl>(IDC_HE_WARTEN)) wait->SetBkColor(kWaitBack);
  footer_ = ui::SubclassDlgItem(*this, IDC_HE_SUMME, std::make_unique<CListFooterCtrl>());
  list_ = ui::SubclassListCtrl<CListCtrlEx>(*this, IDC_HE_LISTE);
  if (list_) {
    list_->SetFooterBar(footer_);
    list_->LoadImageList(IDB_GRUPPEN_SYMBOLE, 24);
    views::BindColumns(*list_, model_.List(), {"Vorname Lang Nachname", "a", "000000,00 EUR"}, 1);
    views::ShowRows(*list_, model_.List());
  }
  if (footer_) footer_->SetColumnColors(2, kSumText, kSumBack);
  // The user comes to type the PIN; the list only shows what will be collected.
  if (plat::ui::Window* pin = FindChild(IDC_HE_PIN)) {
    pin->SetFocus();
    return false;
  }
  return result;
}

void CHbciEinzugDlg::DoDataExchange(plat::ui::DataExchange& dx) {
  dx.Text(IDC_HE_PIN, pin_);
  dx.Text(IDC_HE_TAN, tan_);
}

void CHbciEinzugDlg::OnOK() {
  if (!UpdateData(true)) return;
  if (const int focus = model_.CheckEntries(pin_, tan_)) {
    WipeEntries();
    if (plat::ui::Window* c = FindChild(focus)) c->SetFocus();
    return;
  }
  ShowWaiting(true);
  const bool sent = Transmit();
  ShowWaiting(false);
  EndDialog(sent ? plat::kIdOk : plat::kIdCancel);
}

bool CHbciEinzugDlg::Transmit() {
  for (int id : {int{IDC_HE_PIN}, int{IDC_HE_TAN}})
    if (plat::ui::Window* c = FindChild(id)) c->SetText("");
  // The wait notice goes before the outcome is told; the controls stay disabled until the end.
  const bool sent = model_.Transmit(pin_, tan_, this, [this] {
    if (plat::ui::Window* wait = FindChild(IDC_HE_WARTEN)) wait->Show(false);
  });
  WipeEntries();
  return sent;
}

void CHbciEinzugDlg::ShowWaiting(bool waiting) {
  if (plat::ui::Window* wait = FindChild(IDC_HE_WARTEN)) wait->Show(waiting);
  for (int id : {static_cast<int>(plat::kIdOk), static_cast<int>(plat::kIdCancel), int{IDC_HE_PIN}, int{IDC_HE_TAN}})
    if (plat::ui::Window* c = FindChild(id)) c->Enable(!waiting);
  plat::ui::ProcessPendingEvents();
}

void CHbciEinzugDlg::WipeEntries() {
  plat::SecureWipe(pin_);
  plat::SecureWipe(tan_);
}
