// The TAN dialog.
#include "dialogs/tan_dlg.h"

#include <cstdio>

#include "hbci/wiped_bytes.h"
#include "res/kontowerk_module.h"
#include "ui/html_text_ctrl.h"
#include "ui/theme.h"

// Collects a TAN for a payment order and shows the account, the total and the bank's item limit.
// The constructor sets global background values that are not put back here, so dialogs reading
// them later are affected too. The caller fills the public fields before the dialog opens, because
// OnInitDialog reads them once.
CTanDlg::CTanDlg(plat::ui::Window* parent) : CBgDlg(IDD_TAN, parent, KontowerkModule()) {
  g_clrDlgBk = kBankingBackground;
  g_strDlgPicture = "bg5.jpg";
}

CTanDlg::~CTanDlg() { WipeString(Tan); }

std::string TanNote(int max_posten) {
  const char* head = "<strong>HBCI-Banking</strong><br>Die Lastschriften werden per HBCI-Banking eingezogen.<br>";
  const char* tail = "<br>Bitte stellen Sie sicher, dass eine Internetverbindung besteht.";
  // Negative limits count as unlimited, just like 0.
  if (max_posten <= 0)
    return std::string(head) + "Ihre Bank unterstützt eine unbegrenzte Anzahl von Lastschriften je Einzug." + tail;
  // The sentence with a ten-digit number needs under 120 bytes; snprintf would cut a text that
  // outgrew the buffer.
  char limit[160];
  std::snprintf(limit, sizeof limit,
                "Ihre Bank unterstützt %d Posten je Einzug. Falls notwendig werden die Lastschriften automatisch "
                "unterteilt.",
                max_posten);
  return std::string(head) + limit + tail;
}

bool CTanDlg::OnInitDialog() {
  const bool result = CBgDlg::OnInitDialog();
  const std::pair<int, const std::string*> texts[] = {
      {IDC_TAN_BLZ, &Blz}, {IDC_TAN_KONTO, &Kontonummer}, {IDC_TAN_INHABER, &Inhaber}, {IDC_TAN_GESAMT, &Gesamt}};
  for (const auto& [id, text] : texts)
    if (plat::ui::Window* w = FindChild(id)) w->SetText("<b>" + *text);
  if (auto* note = Child<CHtmlTextCtrl>(IDC_TAN_NOTE)) note->SetText(TanNote(MaxPosten));
  return result;
}

void CTanDlg::DoDataExchange(plat::ui::DataExchange& dx) { dx.Text(IDC_TAN_EDIT, Tan); }

void CTanDlg::OnDestroy() {
  // Empties the control only; Tan remains readable until the dialog object is destroyed.
  if (plat::ui::Window* edit = FindChild(IDC_TAN_EDIT)) edit->SetText("");
  CBgDlg::OnDestroy();
}
