// The new-delivery and edit dialogs and their launchers.
#include "views/lieferung/liefer_dialogs.h"

#include "data/lieferung.h"
#include "dialogs/group_pictures.h"
#include "dialogs/liste/view_list_binding.h"
#include "res/rechnung_module.h"
#include "ui/desktop_message_box.h"
#include "ui/list_footer_ctrl.h"
#include "ui/markup_list_ctrl.h"
#include "ui/value_exchange.h"
#include "views/lieferung/liefer_ids.h"

// Runs the dialogs for entering and changing a delivery and hands the input back only after OK.
// The launcher for a new delivery builds a model for the customer, lets the dialog work on it and
// copies the results out; the one for editing gives its dialog a copy of the record. In the
// new-delivery dialog the controls are bound once at the start, and ShowFigures brings the model's
// texts and rows into them then and after a deletion.
int EditNewLieferung(CLieferung& lieferung, plat::ui::Window* parent) {
  CLieferungNeuModel model(lieferung.Nummer,
                           [](const std::string& text, unsigned flags) { return HtmlMessageBox(text, flags); });
  CLieferungNeuDlg dlg(model, parent);
  if (dlg.DoModal() != 1) return 0;
  lieferung.SetName(model.notiz);
  lieferung.Anzahl = model.anzahl;
  lieferung.Date = model.datum;
  return 1;
}

int EditLieferung(CLieferung& lieferung, plat::ui::Window* parent) {
  // The dialog holds a reference to this copy and writes its fields there, so the caller's record
  // changes only once DoModal has given 1.
  CLieferung copy = lieferung;
  CLieferEditDlg dlg(copy, parent);
  if (dlg.DoModal() != 1) return 0;
  lieferung = copy;
  return 1;
}

CLieferungNeuDlg::CLieferungNeuDlg(CLieferungNeuModel& model, plat::ui::Window* parent)
    : CBgDlg(IDD_LIEFERUNG_NEU, parent, RechnungModule()), model_(model) {}

bool CLieferungNeuDlg::OnInitDialog() {
  const bool result = CBgDlg::OnInitDialog();
  // The sum row is wrapped before the list, because the list is handed its pointer below.
  footer_ = ui::SubclassDlgItem(*this, IDC_LF_SUMME, std::make_unique<CListFooterCtrl>());
  list_ = ui::SubclassListCtrl<CMarkupListCtrl>(*this, IDC_LF_LISTE);
  if (list_) {
    list_->SetFooterBar(footer_);
    list_->LoadImageList(IDB_GRUPPEN_SYMBOLE, 24);
    views::BindColumns(*list_, model_.List(), {}, 1);
  }
  ShowFigures();
  return result;
}

void CLieferungNeuDlg::ShowFigures() {
  if (plat::ui::Window* w = FindChild(IDC_LF_BESTELLT)) w->SetText(model_.BestelltText());
  if (plat::ui::Window* w = FindChild(IDC_LF_OFFEN)) w->SetText(model_.OffenText());
  if (!list_) return;
  views::ShowRows(*list_, model_.List());
  list_->FitColumnsToContent(1);  // the widths fit the deliveries' dates and counts
}

void CLieferungNeuDlg::DoDataExchange(plat::ui::DataExchange& dx) {
  DDX_DateText(dx, IDC_LF_DATUM, model_.datum);
  DDX_Amount(dx, IDC_LF_ANZAHL, model_.anzahl, "Karten");
  dx.Text(IDC_LF_NOTIZ, model_.notiz);
}

bool CLieferungNeuDlg::OnNotify(plat::ui::Notification& n) {
  if (const auto order = views::HeadingSortOrder(n, list_)) {
    // The model takes over the order now shown, so that a row number means the same delivery in
    // both.
    model_.FollowOrder(*order);
    return true;
  }
  return CBgDlg::OnNotify(n);
}

bool CLieferungNeuDlg::OnCommand(int id) {
  if (id != IDC_LF_LOESCHEN) return CBgDlg::OnCommand(id);
  if (!list_) return true;
  // Only the first selected row is deleted, and the figures are drawn again only when the model
  // reports success.
  const std::vector<int> rows = views::SelectedRows(*list_, model_.List());
  if (!rows.empty() && model_.Loeschen(rows.front())) ShowFigures();
  return true;
}

CLieferEditDlg::CLieferEditDlg(CLieferung& lieferung, plat::ui::Window* parent)
    : CBgDlg(IDD_LIEFERUNG_EDIT, parent, RechnungModule()), lieferung_(lieferung) {}

void CLieferEditDlg::DoDataExchange(plat::ui::DataExchange& dx) {
  DDX_DateText(dx, IDC_LF_DATUM, lieferung_.Date);
  DDX_Amount(dx, IDC_LF_ANZAHL, lieferung_.Anzahl, "Karten");
  // The note is reached through GetName and SetName, so it passes through a local string and is
  // written back only when the exchange saves.
  std::string notiz = lieferung_.GetName();
  dx.Text(IDC_LF_NOTIZ, notiz);
  if (dx.Saving()) lieferung_.SetName(notiz);
}
