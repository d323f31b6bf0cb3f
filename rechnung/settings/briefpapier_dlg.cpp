// The letterhead layout dialog's bindings.
#include "settings/briefpapier_dlg.h"

#include "platform/msgbox_flags.h"
#include "res/rechnung_module.h"
#include "settings/briefpapier_layout.h"
#include "settings/papier_ctrl.h"
#include "settings/settings_templates.h"
#include "ui/file_dialogs.h"

using namespace plat::ui;

namespace {

// Edits one letterhead in a modal dialog and redraws a miniature page from the same object. The
// controls are read into b_ by UpdateData(true), which runs DoDataExchange; the preview holds a
// pointer to b_, so an Invalidate after the transfer is enough to show the new state. Check boxes,
// combos, size buttons and left edit fields each trigger that sequence. ShowBriefpapierDlg puts a
// copy behind b_, so the caller's letterhead changes only on OK.
constexpr int kLogoDrucken = 1234, kLogoTextDrucken = 1243, kAbsenderDrucken = 1236, kFussDrucken = 1242;
constexpr int kGroesse = 1240, kFontSize = 1249, kAlign = 1247;
// Leaving one of these fields refreshes the preview; they are the positions, the logo size, the
// logo text, the footer (1107) and the sender line (1108).
constexpr int kLeftFields[] = {1237, 1238, 1240, 1244, 1245, 1246, 1107, 1108};

}  // namespace

CBriefpapierDlg::CBriefpapierDlg(CBriefpapier& b, int left, int top, int right, int bottom, Window* parent)
    : CBgDlg(IDD_BRIEFPAPIER, parent, RechnungModule()), b_(b), rand_{left, top, right, bottom} {}

// Nothing else here loads the controls at the start, so the combo items and font_item_ must be
// ready before the base call. ApplyEnabling comes last and works from b_, not from the controls.
bool CBriefpapierDlg::OnInitDialog() {
  preview_ = Replace<CPapierCtrl>(1230, std::make_unique<CPapierCtrl>());
  preview_->SetBriefpapier(&b_);
  preview_->SetRaender(rand_[0], rand_[1], rand_[2], rand_[3]);
  preview_->SetBkColor(g_clrDlgBk);
  if (auto* sizes = Child<ComboBox>(kFontSize))
    for (int size : LogoTextSizes()) sizes->AddItem(std::to_string(size));
  if (auto* align = Child<ComboBox>(kAlign))
    for (const char* a : {"Linksbündig", "Zentriert", "Rechtsbündig"}) align->AddItem(a);
  // The combo works with an item index, not the point size. An unlisted size such as 13 shows as
  // item 0, but stays stored until the user picks an item.
  font_item_ = FontSizeItem(b_.LogoTextFontsize);
  CBgDlg::OnInitDialog();
  ApplyEnabling();
  return true;
}

void CBriefpapierDlg::DoDataExchange(DataExchange& dx) {
  dx.Text(1239, b_.Name);
  dx.Check(kLogoDrucken, b_.LogoDrucken);
  dx.Text(1235, b_.Logo);
  dx.Int(1237, b_.LogoPos[0]);
  dx.Int(1238, b_.LogoPos[1]);
  dx.Int(kGroesse, b_.LogoProzent);
  dx.Check(kLogoTextDrucken, b_.LogoTextDrucken);
  dx.Text(1244, b_.LogoText);
  dx.Int(1245, b_.LogoTextPos[0]);
  dx.Int(1246, b_.LogoTextPos[1]);
  dx.ComboIndex(kFontSize, font_item_);
  dx.ComboIndex(kAlign, b_.LogoTextAlign);
  dx.Check(kAbsenderDrucken, b_.AbsenderDrucken);
  dx.Text(1108, b_.Absender);
  dx.Check(kFussDrucken, b_.FussDrucken);
  dx.Text(1107, b_.Fusszeile);
}

void CBriefpapierDlg::ApplyEnabling() {
  for (int id : {1235, 1220, 1237, 1238, 1240, 1248, 1250, 1244, 1245, 1246, 1247, 1249, 1108, 1107})
    if (Window* w = FindChild(id)) w->Enable(BriefpapierFieldEnabled(b_, id));
}

// With show_again the values just read are written back, so the fields show them as they were
// understood. A failed read leaves the preview as it is.
void CBriefpapierDlg::Refresh(bool show_again) {
  if (!UpdateData(true)) return;
  if (show_again) UpdateData(false);
  if (preview_) preview_->Invalidate();
}

bool CBriefpapierDlg::OnCommand(int id) {
  switch (id) {
    case kLogoDrucken: case kLogoTextDrucken: case kAbsenderDrucken: case kFussDrucken:
      Refresh(false);
      ApplyEnabling();
      return true;
    case 1248: case 1250:
      // The fields are read first, so a percentage just typed is the one that gets stepped, and
      // the write-back below does not lose other unsaved input.
      if (!UpdateData(true)) return true;
      b_.LogoProzent = id == 1248 ? LogoKleiner(b_.LogoProzent) : LogoGroesser(b_.LogoProzent);
      UpdateData(false);
      preview_->Invalidate();
      return true;
    case 1220: {
      std::string name, path;
      if (!UpdateData(true)) return true;
      if (SelectFileDialog("Fotos (*.jpg;*.gif)|*.jpg; *.gif|Alle Dateien (*.*)|*.*||", "", name, path)) {
        b_.Logo = path;
        UpdateData(false);
      }
      preview_->Invalidate();
      return true;
    }
    default:
      return CBgDlg::OnCommand(id);
  }
}

bool CBriefpapierDlg::OnNotify(Notification& n) {
  if (n.code == Notify::kSelChange && (n.id == kFontSize || n.id == kAlign)) {
    Refresh(false);
    // The exchange fills only font_item_; the size itself is stored here, after Refresh has
    // fetched the new index.
    if (n.id == kFontSize) b_.LogoTextFontsize = LogoTextSizes().at(static_cast<std::size_t>(font_item_));
    preview_->Invalidate();
    return true;
  }
  if (n.code == Notify::kEditLeft)
    for (int id : kLeftFields)
      if (n.id == id) {
        Refresh(true);
        return true;
      }
  return CBgDlg::OnNotify(n);
}

void CBriefpapierDlg::OnOK() {
  // A failed transfer keeps the dialog open.
  if (UpdateData(true)) EndDialog(plat::kIdOk);
}

bool ShowBriefpapierDlg(CBriefpapier& b, int left, int top, int right, int bottom, Window* parent) {
  // The copy must outlive the dialog, which keeps a reference to it. Cancel returns before the
  // assignment, so b stays untouched.
  CBriefpapier copy = b;
  CBriefpapierDlg dlg(copy, left, top, right, bottom, parent);
  if (dlg.DoModal() != plat::kIdOk) return false;
  b = copy;
  return true;
}
