// The address sheet's pages and the launcher EditAdresse.
#include "views/adressen/adress_sheet.h"

#include <array>

#include "data/settings_rechnung.h"
#include "data/text_liste.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/controls.h"
#include "platform/ui/property_sheet.h"
#include "res/rechnung_module.h"
#include "res/strings.h"
#include "ui/bg_dialog.h"
#include "ui/image_lists.h"
#include "ui/skin.h"
#include "views/adressen/adress_ids.h"

namespace {

using plat::ui::DataExchange;

// Does nothing when the lookup yields no edit control, so a page still opens if a field is absent
// from its template.
void Limit(plat::ui::Window& page, int id, int chars) {
  if (auto* edit = page.Child<plat::ui::Edit>(id)) edit->SetLimit(chars);
}

// Like the other pages it edits the shared CAdressSheetModel, not the customer itself. Fields go
// into m_.values on UpdateData(true), and EditAdresse carries them over to the customer after OK.
class CAdressPage : public CBgPropertyPage {
 public:
  explicit CAdressPage(CAdressSheetModel& m) : CBgPropertyPage(IDD_ADRESS_PAGE, RechnungModule()), m_(m) {}

  bool OnInitDialog() override {
    CBgPropertyPage::OnInitDialog();
    const std::pair<int, int> limits[] = {{IDC_AP_NUMMER, 19},   {IDC_AP_NAME, 39},     {IDC_AP_NAME2, 39},
                                          {IDC_AP_STRASSE, 39},  {IDC_AP_STADT, 39},    {IDC_AP_TELEFON1, 39},
                                          {IDC_AP_TELEFON2, 39}, {IDC_AP_HANDY, 39},    {IDC_AP_FAX, 39},
                                          {IDC_AP_MAIL, 39},     {IDC_AP_HOMEPAGE, 39}};
    for (const auto& [id, chars] : limits) Limit(*this, id, chars);
    // Both salutation combos get the same three texts in the same order. The position is what
    // Anrede and Anrede2 store: 0 for string 2392, 2 for string 2394.
    for (int id : {IDC_AP_ANREDE, IDC_AP_ANREDE2})
      if (auto* combo = Child<plat::ui::ComboBox>(id))
        for (int s = 2392; s <= 2394; ++s) combo->AddItem(RechnungString(s));
    // The combo must become a CImageCombo before it is filled, because the symbols are passed
    // along with each entry.
    if (auto* land = ui::SubclassDlgItem(*this, IDC_AP_LAND, std::make_unique<CImageCombo>())) {
      land->LoadImages(IDB_GRUPPEN_SYMBOLE, 24);
      CLaenderListe laender;
      laender.Load();
      // Countries are added in list order, so the position equals the country's index, which is
      // what a.Land holds. At most 100 are shown.
      for (int i = 0; i < 100 && i < laender.GetCount(); ++i) land->AddItem(laender.GetText(i), laender.GetSymbol(i), i);
    }
    UpdateData(false);
    return true;
  }
  void DoDataExchange(DataExchange& dx) override {
    CAdresse& a = m_.values;
    dx.Text(IDC_AP_NUMMER, a.Kundennummer);
    // The name is reached through GetName and SetName, so it passes through a local copy and is
    // written back only when the page is being saved.
    std::string name = a.GetName();
    dx.Text(IDC_AP_NAME, name);
    if (dx.Saving()) a.SetName(name);
    dx.Text(IDC_AP_NAME2, a.Name2);
    dx.ComboIndex(IDC_AP_ANREDE, a.Anrede);
    dx.ComboIndex(IDC_AP_ANREDE2, a.Anrede2);
    dx.ComboIndex(IDC_AP_LAND, a.Land);
    dx.Text(IDC_AP_STRASSE, a.Strasse);
    dx.Text(IDC_AP_STADT, a.Stadt);
    // The index into kontakt is fixed by the data and differs from the order on the page: the
    // mobile number stands above the fax but has index 3, the fax 2.
    const std::pair<int, int> contacts[] = {{IDC_AP_TELEFON1, 0}, {IDC_AP_TELEFON2, 1}, {IDC_AP_FAX, 2},
                                            {IDC_AP_HANDY, 3},    {IDC_AP_MAIL, 4},     {IDC_AP_HOMEPAGE, 5}};
    for (const auto& [id, i] : contacts) dx.Text(id, a.kontakt[i]);
  }
  // The number is checked whenever the page is left, unless cancel was pressed.
  bool OnKillActive() override {
    // The fields have to be stored first, or the check would look at the number from before the
    // edit.
    if (!UpdateData(true)) return false;
    // Set before the check so that the model knows about a cancel when it judges the number.
    m_.cancelled = CancelPressed();
    if (m_.CheckKundennummer()) return true;
    if (plat::ui::Window* w = FindChild(IDC_AP_NUMMER)) w->SetFocus();
    return false;
  }
  bool OnNotify(plat::ui::Notification& n) override {
    if (n.code == plat::ui::Notify::kEditLeft && (n.id == IDC_AP_NAME || n.id == IDC_AP_NAME2) && !CancelPressed()) {
      // The text comes from the field because m_.values still holds what the last UpdateData
      // stored.
      if (plat::ui::Window* w = FindChild(n.id)) m_.NameLeft(w->Text());
      return true;
    }
    return PropertyPage::OnNotify(n);
  }

 private:
  CAdressSheetModel& m_;
};

class CBankPage : public CBgPropertyPage {
 public:
  explicit CBankPage(CAdressSheetModel& m) : CBgPropertyPage(IDD_BANK_PAGE, RechnungModule()), m_(m) {}

  bool OnInitDialog() override {
    CBgPropertyPage::OnInitDialog();
    // A German bank code has eight digits and an account number at most ten.
    const std::pair<int, int> limits[] = {{IDC_BP_BLZ, 8}, {IDC_BP_BANK, 27}, {IDC_BP_KONTO, 10}, {IDC_BP_INHABER, 27}};
    for (const auto& [id, chars] : limits) Limit(*this, id, chars);
    UpdateData(false);
    return true;
  }
  void DoDataExchange(DataExchange& dx) override {
    CBankKonto& k = m_.values.Konto;
    dx.Text(IDC_BP_BLZ, k.Blz);
    dx.Text(IDC_BP_BANK, k.Bank);
    dx.Text(IDC_BP_KONTO, k.Kto);
    dx.Text(IDC_BP_INHABER, k.Inhaber);
  }
  bool OnNotify(plat::ui::Notification& n) override {
    if (n.code != plat::ui::Notify::kEditLeft || n.id != IDC_BP_BLZ || CancelPressed()) return PropertyPage::OnNotify(n);
    // Stores the whole page before the bank code is looked at. This also keeps the other entries,
    // which UpdateData(false) below would otherwise overwrite with older values.
    UpdateData(true);
    // On success the page is refilled from the model and the focus skips the bank name, going
    // straight to the account number.
    if (m_.BankCodeLeft()) {
      UpdateData(false);
      if (plat::ui::Window* w = FindChild(IDC_BP_KONTO)) w->SetFocus();
    }
    return true;
  }
  bool OnCommand(int id) override {
    if (id != IDC_BP_SUCHEN) return PropertyPage::OnCommand(id);
    // Saves what has been typed so far; otherwise the refill after the search would bring back the
    // old account number and holder. Only bank code and name are taken from the choice.
    UpdateData(true);
    CBankSuchenDlg dlg(this);
    if (dlg.DoModal() == plat::kIdOk) {
      m_.values.Konto.Blz = dlg.Choice().blz;
      m_.values.Konto.Bank = dlg.Choice().name;
      UpdateData(false);
    }
    return true;
  }

 private:
  CAdressSheetModel& m_;
};

class CGruppenPage : public CBgPropertyPage {
 public:
  explicit CGruppenPage(CAdressSheetModel& m) : CBgPropertyPage(IDD_GRUPPEN_PAGE, RechnungModule()), m_(m) {}

  bool OnInitDialog() override {
    CBgPropertyPage::OnInitDialog();
    // Lets the model tell a page that was built from one the user never opened.
    m_.gruppen_opened = true;
    list_ = ui::SubclassDlgItem(*this, IDC_GP_GRUPPEN, std::make_unique<CCheckImageListBox>());
    CGruppenListe gruppen;
    gruppen.Load();
    if (list_) {
      list_->LoadImages(IDB_GRUPPEN_SYMBOLE);
      for (int g = 0; g < CAdresse::kGruppenCount; ++g) {
        const int item = list_->AddItem(gruppen.GetText(g));
        // The item data packs the symbol together with the group number. DoDataExchange unpacks
        // the number again and so does not depend on the item's position.
        list_->SetItemData(item, ui::ImageItemData(gruppen.GetSymbol(g), g));
        list_->SetCheckState(item, m_.gruppen[static_cast<std::size_t>(g)] ? 1 : 0);
      }
    }
    for (int i = 0; i < CAdresse::kZusatzCount; ++i) {
      if (plat::ui::Window* label = FindChild(IDC_GP_LABEL1 + i)) label->SetText(CRechnungSettings().GetFeld(i) + ":");
      // Only the first two extra fields are limited here, to 39 characters.
      if (i < 2) Limit(*this, IDC_GP_FELD1 + i, 39);
    }
    UpdateData(false);
    return true;
  }
  void DoDataExchange(DataExchange& dx) override {
    for (int i = 0; i < CAdresse::kZusatzCount; ++i) dx.Text(IDC_GP_FELD1 + i, m_.values.zusatz[i]);
    // The ticks are set once in OnInitDialog, so filling the page skips them; they are read only
    // when saving.
    if (!dx.Saving() || !list_) return;
    for (int item = 0; item < list_->Count(); ++item) {
      const int g = ui::ValueOfItemData(list_->ItemData(item));
      // The range check keeps an unexpected number from indexing outside the group array.
      if (g >= 0 && g < CAdresse::kGruppenCount) m_.gruppen[static_cast<std::size_t>(g)] = list_->CheckState(item) != 0;
    }
  }
  void OnApply() override { UpdateData(true); }

 private:
  CAdressSheetModel& m_;
  CCheckImageListBox* list_ = nullptr;
};

class CMemoPage : public CBgPropertyPage {
 public:
  explicit CMemoPage(CAdressSheetModel& m) : CBgPropertyPage(IDD_MEMO_PAGE, RechnungModule()), m_(m) {}
  bool OnInitDialog() override {
    CBgPropertyPage::OnInitDialog();
    Limit(*this, IDC_MP_MEMO, 399);
    UpdateData(false);
    return true;
  }
  void DoDataExchange(DataExchange& dx) override { dx.Text(IDC_MP_MEMO, m_.values.Memo); }
  void OnApply() override { UpdateData(true); }

 private:
  CAdressSheetModel& m_;
};

// Confirming from another page checks the customer number too; a taken
// number shows the address page.
class CAdressSheet : public CBgPropertySheet {
 public:
  CAdressSheet(CAdressSheetModel& m, plat::ui::Window* parent, int start)
      : CBgPropertySheet(IDS_ADRESSE_EINGEBEN, parent, start, RechnungModule()), m_(m) {}
  bool OnCommand(int id) override {
    // Page 0 is left out because CAdressPage::OnKillActive makes the same check itself.
    if (id == plat::kIdOk && ActiveIndex() != 0) {
      // Stores the visible page first, since a jump to page 0 follows if the number is refused.
      if (ActiveIndex() >= 0) Page(ActiveIndex())->UpdateData(true);
      if (!m_.CheckKundennummer()) {
        SetActivePage(0);
        // Returning without calling the base class keeps the sheet open.
        return true;
      }
    }
    return CBgPropertySheet::OnCommand(id);
  }

 private:
  CAdressSheetModel& m_;
};

}  // namespace

// The pages and the sheet hold references to the model, so it is created before them and, as a
// local, destroyed after them.
int EditAdresse(CAdresse& adresse, plat::ui::Window* parent, int start_page) {
  CAdressSheetModel model(adresse);
  CAdressPage adress(model);
  CBankPage bank(model);
  CGruppenPage gruppen(model);
  CMemoPage memo(model);
  // A start page outside 0 to 3 falls back to the address page, for example 5 becomes 0.
  CAdressSheet sheet(model, parent, start_page >= 0 && start_page <= 3 ? start_page : 0);
  // The order sets the page numbers. The address page must stay first, because CAdressSheet
  // returns to page 0 when the number is refused.
  for (plat::ui::PropertyPage* p : std::array<plat::ui::PropertyPage*, 4>{&adress, &bank, &gruppen, &memo})
    sheet.AddPage(p);
  // After a cancel Apply is not reached, so the edits end with the model.
  if (sheet.DoModal() != plat::kIdOk) return 0;
  model.Apply(adresse);
  return 1;
}
