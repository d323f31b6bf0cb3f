// The pages of the sheet that edits one package description.
#include "ui/info_pages.h"

#include "core/message_sink.h"
#include "install/setup_texts.h"
#include "platform/folders.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/controls.h"
#include "platform/ui/std_dialogs.h"
#include "res/aufbaukit_module.h"
#include "ui/entry_dialogs.h"
#include "ui/file_dialogs.h"
#include "ui/image_control.h"
#include "ui/image_lists.h"
#include "ui/list_ctrl_ex.h"
#include "ui/skin.h"

namespace pui = plat::ui;

// Edits a copy of one package description on three pages that all refer to the same
// CSetupInfoEdit. EditSetupInfo loads the copy, runs the sheet and writes back only on OK, so a
// cancelled sheet leaves the record alone. Text fields and check boxes pass through
// DoDataExchange, with UpdateData(true) reading the controls and UpdateData(false) filling them.
// Subfolder names and entries are changed in the copy at once, and their lists are redrawn from
// it.
CInfoPage0::CInfoPage0(CSetupInfoEdit& edit) : PropertyPage(AufbaukitModule(), IDD_INFOPAGE0), edit_(edit) {}

void CInfoPage0::DoDataExchange(pui::DataExchange& dx) {
  dx.Text(IDC_FIELD, edit_.programmname);
  dx.Text(IDC_FIELD2, edit_.quellverzeichnis);
  dx.Text(IDC_FIELD3, edit_.installationsverzeichnis);
}

bool CInfoPage0::OnInitDialog() {
  const bool result = PropertyPage::OnInitDialog();
  list_ = ui::SubclassDlgItem(*this, IDC_LIST, std::make_unique<CImageListBox>(pui::kListOwnerDrawFixed));
  if (list_) {
    list_->SetImages(IDB_LISTIMAGES);
    // Empty names get a line too, so a line's position is also its index in subfolders; EditName,
    // DeleteName and RewriteRow rely on that.
    for (int i = 0; i < CSetupInfo::kSubfolders; ++i) list_->InsertItem(-1, edit_.subfolders[static_cast<std::size_t>(i)], 1, i);
  }
  return result;
}

// Deletes the line and inserts it again at the same position, which keeps positions and indexes
// equal, then restores the selection. Callers must have checked list_ and row, as both are used
// here without a test.
void CInfoPage0::RewriteRow(int row) {
  list_->DeleteItem(row);
  list_->InsertItem(row, edit_.subfolders[static_cast<std::size_t>(row)], 0, row);
  list_->SetSelection(row);
  UpdateData(false);
}

void CInfoPage0::EditName() {
  // Takes over what was typed in the page's fields first: RewriteRow ends with UpdateData(false),
  // which would otherwise overwrite it with the older values of the copy.
  UpdateData(true);
  const int row = list_ ? list_->Selection() : -1;
  if (row < 0) return;
  CNameDlg dlg(this, edit_.subfolders[static_cast<std::size_t>(row)]);
  if (dlg.DoModal() != plat::kIdOk) return;
  edit_.subfolders[static_cast<std::size_t>(row)] = dlg.Name();
  RewriteRow(row);
}

void CInfoPage0::DeleteName() {
  UpdateData(true);
  const int row = list_ ? list_->Selection() : -1;
  if (row < 0) return;
  // The name is emptied and its place kept, so the subfolders behind it do not move to other
  // indexes.
  edit_.subfolders[static_cast<std::size_t>(row)].clear();
  RewriteRow(row);
}

bool CInfoPage0::OnCommand(int id) {
  if (id == IDC_TEXT2) EditName();
  else if (id == IDC_BUTTON6) DeleteName();
  else return PropertyPage::OnCommand(id);
  return true;
}

bool CInfoPage0::OnNotify(pui::Notification& n) {
  if (n.id == IDC_LIST && n.code == pui::Notify::kDoubleClicked) {
    EditName();
    return true;
  }
  return PropertyPage::OnNotify(n);
}

CInfoPage1::CInfoPage1(CSetupInfoEdit& edit) : PropertyPage(AufbaukitModule(), IDD_INFOPAGE1), edit_(edit) {}

bool CInfoPage1::OnInitDialog() {
  const bool result = PropertyPage::OnInitDialog();
  list_ = ui::SubclassListCtrl<CListCtrlEx>(*this, IDC_LIST);
  if (list_) {
    list_->LoadImageList(IDB_LISTIMAGES, 8);
    list_->SetColumnCount(4);
    for (int c = 0; c < 4; ++c) list_->SetColumn(c, AufbaukitModule().LoadString(528 + c), pui::ColumnAlign::kLeft, 0);
  }
  FillList();
  return result;
}

bool CInfoPage1::OnSetActive() {
  // The names may have been changed on the first page since the last visit, so the entries get the
  // current ones before the list is rebuilt from them.
  edit_.entries.subfolders = edit_.subfolders;
  FillList();
  return true;
}

void CInfoPage1::FillList() {
  if (!list_) return;
  list_->DeleteAllItems();
  for (const EntryRow& row : edit_.entries.Rows()) {
    // The entry's index goes along as the item's data. SelectedEntries reads it back, so the edit
    // commands work on entry indexes and not on list positions.
    const int item = list_->InsertItem(row.name, row.index);
    list_->SetItemImage(item, row.image);
    list_->SetItemText(item, 1, row.type);
    list_->SetItemText(item, 2, row.target);
    list_->SetItemText(item, 3, row.overwrite);
  }
  list_->FitColumnsToContent(0);
}

std::vector<int> CInfoPage1::SelectedEntries() const {
  std::vector<int> entries;
  if (!list_) return entries;
  // Starts before the first item with -1 and goes on behind the last hit until no selected item is
  // left; with no selection the result is empty.
  for (int item = list_->NextSelected(-1); item >= 0; item = list_->NextSelected(item))
    entries.push_back(static_cast<int>(list_->ItemParam(item)));
  return entries;
}

namespace {

// The static is created on first use, so a chooser can be set at any time. While it is empty it
// tests false, and ChooseFiles takes the platform's dialog.
EntryChooser& Chooser() {
  static EntryChooser chooser;
  return chooser;
}

// The open dialog keeps the current folder as it was, also when cancelled.
std::vector<std::string> ChooseFiles(bool several) {
  const std::string folder = plat::CurrentDir();
  std::vector<std::string> chosen;
  if (Chooser()) {
    chosen = Chooser()(several);
  } else {
    pui::FileDialogOptions options;
    options.multi_select = several;
    options.must_exist = true;
    chosen = pui::OpenFileDialog(nullptr, options);
  }
  plat::SetCurrentDir(folder);
  return chosen;
}

// A refused path is reported and nothing else stops: AddFiles goes on with the next file, so
// several refused files give one message each.
void AddOrTell(CInfoEntries& entries, const std::string& path) {
  if (!entries.AddEntry(path))
    ShowStandardMessage(FormatText(setup_text::kEntryFull, {path}), plat::kMbOk | plat::kMbIconError);
}

}  // namespace

void SetEntryChooser(EntryChooser chooser) { Chooser() = std::move(chooser); }

void CInfoPage1::AddFiles() {
  for (const std::string& path : ChooseFiles(true)) AddOrTell(edit_.entries, path);
  FillList();
}

void CInfoPage1::AddFolder() {
  const std::vector<std::string> chosen = ChooseFiles(false);
  if (chosen.empty()) return;
  // The folder is picked through a file in it, and the part before the last slash is added:
  // "/home/a/b.txt" gives "/home/a". For "/b.txt" the cut is 0 and nothing is added, so the root
  // folder can't become an entry this way.
  const std::size_t cut = chosen[0].rfind('/');
  if (cut != std::string::npos && cut > 0) AddOrTell(edit_.entries, chosen[0].substr(0, cut));
  FillList();
}

void CInfoPage1::EditEntries() {
  const std::vector<int> selected = SelectedEntries();
  if (selected.empty()) return;
  // The dialog works on this local value by reference. The entries stay untouched until OK, so a
  // cancelled dialog needs no undoing and the indexes in selected still fit when ApplyEdit uses
  // them.
  EntryEdit edit = edit_.entries.EditOf(selected);
  CEditFileDlg dlg(this, edit, edit_.entries.TargetItems());
  if (dlg.DoModal() != plat::kIdOk) return;
  edit_.entries.ApplyEdit(selected, edit);
  FillList();
}

bool CInfoPage1::OnCommand(int id) {
  switch (id) {
    case 1001: AddFiles(); return true;
    case 1004: AddFolder(); return true;
    case 1005: {
      const std::vector<int> selected = SelectedEntries();
      // With several entries selected only the first one in list order is made the main one.
      if (!selected.empty()) edit_.entries.MakeMain(selected[0]);
      FillList();
      return true;
    }
    case 1002: EditEntries(); return true;
    case 1003: edit_.entries.Delete(SelectedEntries()); FillList(); return true;
    default: return PropertyPage::OnCommand(id);
  }
}

bool CInfoPage1::OnNotify(pui::Notification& n) {
  if (n.id == IDC_LIST && n.code == pui::Notify::kItemDoubleClick) {
    EditEntries();
    return true;
  }
  return PropertyPage::OnNotify(n);
}

CInfoPage2::CInfoPage2(CSetupInfoEdit& edit) : PropertyPage(AufbaukitModule(), IDD_INFOPAGE2), edit_(edit) {}

void CInfoPage2::DoDataExchange(pui::DataExchange& dx) {
  dx.Text(IDC_BILD, edit_.bild);
  dx.Text(IDC_ZIPNAME, edit_.zip_name);
  dx.Check(IDC_AUTOSTART, edit_.autostart);
  dx.Check(IDC_REGISTER, edit_.dateiendung_registrieren);
  dx.Text(IDC_ENDUNG, edit_.endung);
  dx.Text(IDC_DLL, edit_.dll);
}

bool CInfoPage2::OnInitDialog() {
  const bool result = PropertyPage::OnInitDialog();
  preview_ = ui::SubclassDlgItem(*this, IDC_PREVIEW, std::make_unique<CImageControl>());
  LoadPreview();
  return result;
}

void CInfoPage2::LoadPreview() {
  if (!preview_) return;
  // Without a picture name nothing is loaded and the control is only redrawn.
  if (!edit_.bild.empty()) preview_->LoadPicture(edit_.bild);
  preview_->Invalidate();
}

bool CInfoPage2::OnCommand(int id) {
  if (id != IDC_BROWSE) return PropertyPage::OnCommand(id);
  // Reads the whole page before the choice, because UpdateData(false) below refills every field
  // from the copy, not just the picture's.
  UpdateData(true);
  std::string name, path;
  if (SelectFileDialog("", "", name, path)) {
    edit_.bild = path;
    UpdateData(false);
    LoadPreview();
  }
  return true;
}

CSetupInfoSheet::CSetupInfoSheet(CSetupInfoEdit& edit, pui::Window* parent)
    : CInfoSheetPages(edit), PropertySheet(setup_text::kEditSheetCaption, parent, 0) {
  AddPage(&page0_);
  AddPage(&page1_);
  AddPage(&page2_);
}

bool EditSetupInfo(CSetupInfo& info, pui::Window* parent) {
  CSetupInfoEdit edit;
  edit.Load(info);
  CSetupInfoSheet sheet(edit, parent);
  if (sheet.DoModal() != plat::kIdOk) return false;
  edit.StoreInto(info);
  return true;
}
