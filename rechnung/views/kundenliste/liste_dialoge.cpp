// The list options and the mass-mail dialog of the customer list.
#include <initializer_list>

#include "core/data_path.h"
#include "data/text_liste.h"
#include "dialogs/group_pictures.h"
#include "platform/ui/controls.h"
#include "ui/clipboard_paste.h"
#include "ui/image_lists.h"
#include "ui/skin.h"
#include "views/kundenliste/liste_dlg.h"

namespace {

// "Alle Länder" has no picture; a group without one shows picture 9.
constexpr int kKeinBild = 255;
constexpr int kGruppeOhneBild = 9;

}  // namespace

// The options come in by value, so the dialog changes its own copy and the caller's stay as they
// were.
CListenOptionDlg::CListenOptionDlg(ListeOptionen optionen, const CLaenderListe& laender, plat::ui::Window* parent)
    : CBgDlg(IDD_LISTEN_OPTION, parent, RechnungModule()), optionen_(optionen), laender_(laender) {}

bool CListenOptionDlg::OnInitDialog() {
  CBgDlg::OnInitDialog();
  if (auto* land = ui::SubclassDlgItem(*this, IDC_LO_LAND, std::make_unique<CImageCombo>())) {
    land->LoadImages(IDB_GRUPPEN_SYMBOLE, 24);
    for (int i = 0; i < laender_.GetCount(); ++i) land->AddItem(laender_.GetText(i), laender_.GetSymbol(i), i);
    // Inserted at the front after the countries, so each country moves down by one. Its data value
    // -1 stands for no particular country.
    land->InsertItem(0, "Alle Länder", kKeinBild, -1);
    // Because of that shift, land -1 selects entry 0, all countries, and land 2 selects entry 3.
    // OnOK subtracts the 1 again.
    land->SetSelection(optionen_.land + 1);
  }
  if (auto* gruppen = ui::SubclassDlgItem(*this, IDC_LO_GRUPPEN, std::make_unique<CCheckImageListBox>())) {
    gruppen->LoadImages(IDB_GRUPPEN_SYMBOLE);
    CGruppenListe namen;
    namen.Load();
    for (int g = 0; g < kListeGruppen; ++g) {
      const std::string name = namen.GetText(g);
      const int bild = namen.GetSymbol(g);
      // A group without a name is numbered from 1, so index 2 becomes "Gruppe 3".
      const int item = gruppen->AddItem(name.empty() ? "Gruppe " + std::to_string(g + 1) : name);
      // The item data carries both picture and group number; a negative symbol means that the
      // group has no picture.
      gruppen->SetItemData(item, ui::ImageItemData(bild < 0 ? kGruppeOhneBild : bild, g));
      gruppen->SetCheckState(item, optionen_.gruppen[static_cast<std::size_t>(g)] ? 1 : 0);
    }
  }
  if (auto* spalten = Child<plat::ui::CheckListBox>(IDC_LO_SPALTEN)) {
    // Item f is column f. OnOK reads the check marks by index, here as for the groups, so neither
    // list may be reordered.
    for (int f = 0; f < kListeFelder; ++f) {
      spalten->AddItem(ListeFeldTitel(f));
      spalten->SetCheckState(f, optionen_.spalten[static_cast<std::size_t>(f)] ? 1 : 0);
    }
  }
  if (auto* filter = Child<plat::ui::Button>(IDC_LO_FILTER)) filter->SetCheck(optionen_.filter_gruppen ? 1 : 0);
  return true;
}

// Reads back each control that exists; for a missing one the option keeps its old value. The
// result 1 tells the caller that the options were accepted.
void CListenOptionDlg::OnOK() {
  if (auto* filter = Child<plat::ui::Button>(IDC_LO_FILTER)) optionen_.filter_gruppen = filter->Check() ? 1 : 0;
  if (auto* land = Child<plat::ui::ComboBox>(IDC_LO_LAND)) optionen_.land = land->Selection() - 1;
  if (auto* gruppen = Child<plat::ui::CheckListBox>(IDC_LO_GRUPPEN))
    for (int g = 0; g < kListeGruppen; ++g) optionen_.gruppen[static_cast<std::size_t>(g)] = gruppen->CheckState(g) ? 1 : 0;
  if (auto* spalten = Child<plat::ui::CheckListBox>(IDC_LO_SPALTEN))
    for (int f = 0; f < kListeFelder; ++f) optionen_.spalten[static_cast<std::size_t>(f)] = spalten->CheckState(f) ? 1 : 0;
  EndDialog(1);
}

CRundmailDlg::CRundmailDlg(::Rundmail mail, plat::ui::Window* parent, RundmailVersand versand)
    : CBgDlg(IDD_RUNDMAIL, parent, RechnungModule()), mail_(std::move(mail)), versand_(std::move(versand)) {}

bool CRundmailDlg::OnInitDialog() {
  CBgDlg::OnInitDialog();
  // The entries must be there before UpdateData(false), which selects one by its index anrede_art:
  // 0 for "Hallo", 1 for "Sehr geehrte".
  if (auto* art = Child<plat::ui::ComboBox>(IDC_RM_ART)) {
    art->AddItem("Hallo Herr/Frau...");
    art->AddItem("Sehr geehrte...");
  }
  UpdateData(false);
  return true;
}

// Serves both directions: UpdateData(false) fills the controls from mail_, UpdateData(true) reads
// them back.
void CRundmailDlg::DoDataExchange(plat::ui::DataExchange& dx) {
  dx.Text(IDC_RM_BETREFF, mail_.subject);
  dx.Text(IDC_RM_TEXT, mail_.text);
  dx.ComboIndex(IDC_RM_ART, mail_.anrede_art);
}

// The placeholder goes to the clipboard and from there into the text at the caret.
void CRundmailDlg::InsertPlaceholder() {
  // Reads the fields first, so that mail_ holds the current choices when it is asked for the
  // placeholder.
  if (!UpdateData(true)) return;
  ui::PasteThroughClipboard(Child<plat::ui::Edit>(IDC_RM_TEXT), mail_.Placeholder());
}

void CRundmailDlg::Send() {
  if (!UpdateData(true)) return;
  // Without a start function the dialog closes at once, with the same result as after a finished
  // run.
  if (!versand_.start) {
    EndDialog(::Rundmail::kVersenden);
    return;
  }
  // Set before the start, so the dialog already counts as sending while start runs.
  sending_ = true;
  EnableFields(false);
  // The callback only posts a message. The end is therefore handled in the dialog's own message
  // loop, after Send has returned, even if the callback comes early or from another thread.
  if (!versand_.start(mail_, [this] { plat::ui::PostMessageTo(*this, kMsgVersandEnde, 0, 0); })) {
    sending_ = false;
    EndDialog(::Rundmail::kNurSpeichern);  // the texts are stored, nothing was sent
  }
}

// The cancel button is not in the list, because it must stay usable to stop a run.
void CRundmailDlg::EnableFields(bool on) {
  for (int id : std::initializer_list<int>{IDC_RM_BETREFF, IDC_RM_TEXT, IDC_RM_ART, IDC_RM_ANREDE,
                                          ::Rundmail::kNurSpeichern, ::Rundmail::kVersenden})
    if (plat::ui::Window* w = FindChild(id)) w->Enable(on);
}

bool CRundmailDlg::OnCommand(int id) {
  // During a run every command except cancel is swallowed as handled, so nothing can close the
  // dialog or start a second run.
  if (sending_ && id != ::Rundmail::kAbbrechen) return true;
  switch (id) {
    case IDC_RM_ANREDE: InsertPlaceholder(); return true;
    case ::Rundmail::kVersenden: Send(); return true;
    case ::Rundmail::kNurSpeichern:
      if (UpdateData(true)) EndDialog(id);
      return true;
    default: return CBgDlg::OnCommand(id);
  }
}

// A stop is taken once; the dialog stays until the run has ended.
void CRundmailDlg::OnCancel() {
  if (!sending_) {
    CBgDlg::OnCancel();
    return;
  }
  // Only asks for the stop. The dialog closes when the end message arrives, and the disabled
  // button prevents a second request.
  versand_.stop();
  if (plat::ui::Window* abbrechen = FindChild(::Rundmail::kAbbrechen)) abbrechen->Enable(false);
}

bool CRundmailDlg::OnMessage(unsigned msg, std::intptr_t wparam, std::intptr_t lparam, std::intptr_t& result) {
  if (msg != kMsgVersandEnde) return CBgDlg::OnMessage(msg, wparam, lparam, result);
  // The run is finished before the dialog closes, while versand_ still exists. A stopped run also
  // ends here and gives kVersenden.
  versand_.finish();
  sending_ = false;
  EndDialog(::Rundmail::kVersenden);
  return true;
}
