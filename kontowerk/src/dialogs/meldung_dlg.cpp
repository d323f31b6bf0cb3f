// The message dialog and the two calls that show it.
#include "dialogs/meldung_dlg.h"

#include "core/data_path.h"
#include "res/kontowerk_module.h"
#include "ui/desktop_open.h"
#include "ui/html_text_ctrl.h"

CMeldungDlg::CMeldungDlg(plat::ui::Window* parent) : CBgDlg(IDD_MELDUNG, parent, KontowerkModule()) {}

bool CMeldungDlg::OnInitDialog() {
  const bool result = CBgDlg::OnInitDialog();
  if (auto* text = Child<CHtmlTextCtrl>(IDC_MELDUNG_TEXT)) text->SetText(Text);
  // The focus starts on OK, so Return presses the default button and not the
  // protocol button, which comes first in the tab order.
  if (plat::ui::Window* ok = FindChild(1)) {
    ok->SetFocus();
    return false;
  }
  return result;
}

bool CMeldungDlg::OnCommand(int id) {
  if (id != IDC_MELDUNG_PROTOKOLL) return CBgDlg::OnCommand(id);
  ShowInNotepad(GetRunFilePath("protokoll.txt"));
  return true;
}

void ShowMeldung(const std::string& text, plat::ui::Window* owner) {
  CMeldungDlg dlg(owner);
  dlg.Text = text;
  dlg.DoModal();
}

void ShowMeldungId(int id, plat::ui::Window* owner) { ShowMeldung(KontowerkString(id), owner); }
