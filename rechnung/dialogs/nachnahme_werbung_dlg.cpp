// The notice dialog about the missing cash-on-delivery product: the skinned
// dialog with its picture, the notice text and the button that closes it, and
// its template.
#include "dialogs/nachnahme_werbung_dlg.h"

#include "rechnung_art.h"
#include "res/rechnung_module.h"
#include "ui/html_text_ctrl.h"

namespace {

using plat::ui::ControlKind;

plat::ui::DialogTemplate NachnahmeWerbungTemplate() {
  plat::ui::DialogTemplate t{IDD_NACHNAHME_WERBUNG, "Porvello nicht gefunden", 262, 112, "MS Sans Serif", 8, 0, {}};
  t.controls = {
      {ControlKind::kPicture, -1, "", 7, 7, 40, 40, 0, IDB_NACHNAHME_WERBUNG, 0},
      {ControlKind::kOwnerDrawButton, IDC_NACHNAHME_TEXT, "<html>", 55, 7, 200, 76, 0, 0, 0},
      {ControlKind::kDefPushButton, 1, "&Schliessen", 106, 91, 50, 14, plat::ui::kStyleTabStop, 0, 0},
  };
  return t;
}

}  // namespace

CNachnahmeWerbungDlg::CNachnahmeWerbungDlg(plat::ui::Window* parent)
    : CBgDlg(IDD_NACHNAHME_WERBUNG, parent, RechnungModule()) {}

bool CNachnahmeWerbungDlg::OnInitDialog() {
  const bool result = CBgDlg::OnInitDialog();
  text_ctrl_ = Child<CHtmlTextCtrl>(IDC_NACHNAHME_TEXT);
  if (text_ctrl_) text_ctrl_->SetText(kPorvelloNotice);
  return result;
}

void AddNachnahmeWerbungResources(plat::ui::Module& module) {
  module.AddDialog(NachnahmeWerbungTemplate());
  module.AddBitmap(IDB_NACHNAHME_WERBUNG, rechnung_art_porvello_notice_png());
}
