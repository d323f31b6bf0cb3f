// The customer-list view: commands, list and row count.
#include "views/kundenliste/liste_dlg.h"

#include "data/adresse.h"
#include "dialogs/mailkonto/mail_konto_dlg.h"
#include "dialogs/liste/view_list_binding.h"
#include "ui/list_footer_ctrl.h"
#include "ui/markup_list_ctrl.h"
#include "ui/skin.h"
#include "views/adressen/adress_sheet.h"
#include "views/module_switch.h"
#include "views/view_theme.h"

namespace {

// The model's rows as the list reads them.
class ListeRows final : public plat::ui::ListRowSource {
 public:
  // Only a reference is kept, so the list reads the model's current rows at each call and a
  // changed row shows its new text as soon as it is redrawn. The vector must outlive the row
  // source.
  explicit ListeRows(const std::vector<ListeRow>& rows) : rows_(rows) {}
  int RowCount() const override { return static_cast<int>(rows_.size()); }
  std::string_view RowText(int row, int column) const override {
    return rows_[static_cast<std::size_t>(row)].cells.View(static_cast<std::size_t>(column));
  }
  int RowImage(int) const override { return -1; }
  // The Nummer travels with each item as its data; SelectedRow and Edit use it to get from list
  // items to model rows and back.
  std::intptr_t RowParam(int row) const override { return rows_[static_cast<std::size_t>(row)].nummer; }

 private:
  const std::vector<ListeRow>& rows_;
};

}  // namespace

// The ports left unset here (message, save_file, open_browser, on_ui) make the model fall back to
// its own defaults. The lambdas hold this and frame by reference, so the frame must outlive the
// view.
CListeDlg::CListeDlg(plat::ui::Window& frame) : CBgViewDlg(IDD_LISTE, IDR_LISTE_MENU, IDR_LISTE_MENU, frame) {
  g_clrViewPanel = 0xF7DFD6;
  ListePorts ports;
  ports.edit = [this](CAdresse& kunde) { return EditAdresse(kunde, this, 0) == 1; };
  ports.mail_konto = [this] { return EditMailKonto(this); };
  ports.show_customer = [&frame](std::int32_t nummer) {
    // Climbs from the frame through its parents and stops at the first window that is a
    // ModuleSwitch; 11 is this view's module. Without such a window nothing happens.
    for (plat::ui::Window* w = &frame; w; w = w->Parent())
      if (auto* main = dynamic_cast<views::ModuleSwitch*>(w)) return main->ShowCustomer(nummer, 11);
  };
  model_.SetPorts(std::move(ports));
}

bool CListeDlg::OnInitDialog() {
  CBgViewDlg::OnInitDialog();
  RegisterDropDownMenu(ID_LISTE_DROPDOWN, IDR_LISTE_EXPORT);
  list_ = ui::SubclassListCtrl<CMarkupListCtrl>(*this, IDC_LISTE_LIST);
  footer_ = ui::SubclassDlgItem(*this, IDC_LISTE_FOOTER, std::make_unique<CListFooterCtrl>());
  if (list_) {
    list_->SetContextMenu(IDR_LISTE_KONTEXT, Parent());
    list_->SetFooterBar(footer_);
  }
  // The columns come first: FillList builds the cells of each row from the chosen fields and sorts
  // by the column found here.
  model_.SetupColumns();
  model_.FillList();
  ShowRows();
  return true;
}

void CListeDlg::ShowRows() {
  if (!list_) return;
  list_->DeleteAllItems();
  const std::vector<std::string> titles = model_.Titles();
  list_->SetColumnCount(static_cast<int>(titles.size()));
  for (std::size_t c = 0; c < titles.size(); ++c)
    list_->SetColumn(static_cast<int>(c), titles[c], plat::ui::ColumnAlign::kLeft, 0);
  list_->SetRowSource(std::make_unique<ListeRows>(model_.Rows()));
  // The fit follows the row source, since the rows' texts have to be there to be measured.
  list_->FitColumnsToContent(-1);
  if (footer_ && !titles.empty()) footer_->SetColumnText(0, model_.CountText(), true);
}

// The list may be sorted by a heading click: the row is found by its Nummer.
int CListeDlg::SelectedRow() const {
  const int item = list_ ? list_->NextSelected(-1) : -1;
  // A missing list gives item -1, so list_ is not used in that case.
  return item < 0 ? -1 : model_.FindRow(list_->ItemParam(item));
}

// The edited customer's row is drawn again where it stands.
void CListeDlg::Edit() {
  const int row = SelectedRow();
  if (row < 0) return;
  model_.Edit(row);
  // A row index is no item index, so the item is looked up by its Nummer. A row of 0 or more also
  // means that list_ exists.
  const int item = list_->FindItemByData(model_.Rows()[static_cast<std::size_t>(row)].nummer);
  if (item >= 0) list_->RedrawItems(item, item);
}

void CListeDlg::Optionen() {
  // The dialog works on its own copy of the options, so any result but 1 leaves the model and the
  // stored settings as they were.
  CListenOptionDlg dlg(model_.Optionen(), model_.Laender(), this);
  if (dlg.DoModal() != 1) return;
  model_.ApplyOptionen(dlg.Optionen());
  ShowRows();
}

// The dialog stays open while the mass mail is sent; the view's list and its
// model stay as they are meanwhile (the dialog is modal).
void CListeDlg::Rundmail() {
  RundmailVersand versand;
  versand.start = [this](const ::Rundmail& mail, std::function<void()> ended) {
    return model_.StartRundmail(mail, std::move(ended));
  };
  versand.stop = [this] { model_.StopRundmail(); };
  versand.finish = [this] { model_.EndRundmail(); };
  CRundmailDlg dlg(::Rundmail::Load(), this, std::move(versand));
  // The order in which the two arguments are evaluated does not matter: Mail() returns a reference
  // to the dialog's member, so FinishRundmail reads the texts as they stand after DoModal.
  model_.FinishRundmail(dlg.DoModal(), dlg.Mail());
}

bool CListeDlg::HasViewCommand(int id) {
  // These are the ids that OnViewCommand carries out, and both switches must be changed together.
  // ID_LISTE_DROPDOWN is absent because OnInitDialog registers it as a drop-down menu.
  switch (id) {
    case ID_LISTE_OPTIONEN: case ID_LISTE_BEARBEITEN: case ID_LISTE_ANZEIGEN: case ID_LISTE_RUNDMAIL:
    case ID_LISTE_DRUCKEN: case ID_LISTE_HTML: case ID_LISTE_TEXT: case ID_LISTE_CSV: return true;
    default: return false;
  }
}

void CListeDlg::OnViewCommand(int id) {
  switch (id) {
    case ID_LISTE_OPTIONEN: Optionen(); break;
    case ID_LISTE_BEARBEITEN: Edit(); break;
    // Without a selection the row is -1, which the model ignores.
    case ID_LISTE_ANZEIGEN: model_.ShowCustomer(SelectedRow()); break;
    case ID_LISTE_RUNDMAIL: Rundmail(); break;
    case ID_LISTE_DRUCKEN:
      if (list_) list_->Print("Kundenliste", 0, 10, 10, 10, 10, 10);
      break;
    case ID_LISTE_HTML: model_.ExportHtml(); break;
    case ID_LISTE_TEXT: model_.ExportText(); break;
    case ID_LISTE_CSV: model_.ExportCsv(); break;
    default: break;
  }
}

bool CListeDlg::OnViewUpdate(int id, plat::ui::CommandState& state) {
  if (id != ID_LISTE_BEARBEITEN && id != ID_LISTE_ANZEIGEN) return false;
  // Only these two commands depend on the selection; for other ids the state is left untouched.
  state.enabled = model_.IsEnabled(id, SelectedRow());
  return true;
}

bool CListeDlg::OnViewNotify(plat::ui::Notification& n) {
  if (const auto order = views::HeadingSortOrder(n, list_)) {
    // The model's rows take the list's new order too, so a later export has the rows as they are
    // seen.
    model_.FollowOrder(*order);
    return true;
  }
  if (n.id == IDC_LISTE_LIST && n.code == plat::ui::Notify::kItemDoubleClick) {
    OnViewCommand(ID_LISTE_BEARBEITEN);
    return true;
  }
  return CBgViewDlg::OnViewNotify(n);
}
