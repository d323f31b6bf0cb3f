// The administration view with customers, its record editor, a group's editor
// and the value dialog with the slot number read-only; pictures of each under
// views-screens/.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <numeric>
#include <vector>

#include "core/data_path.h"
#include "data/adresse.h"
#include "data/tables.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/app.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_watch.h"
#include "screen_host.h"
#include "ui/list_ctrl_ex.h"
#include "views/admin/admin_dlg.h"
#include "core/field_list.h"
#include "views/admin/admin_edit_dlg.h"

namespace {

namespace fs = std::filesystem;
namespace pui = plat::ui;

void SavePicture(pui::Window& w, const std::string& file) { EXPECT_TRUE(testenv::SavePicture(w, ADMIN_SCREENS_DIR, file)); }

// Gives -1 when no row's first cell equals the name, so a caller that passes the result straight
// to GetCellText relies on the row being there.
int RowOf(CListCtrlEx& list, const std::string& name) {
  for (int i = 0; i < list.ItemCount(); ++i)
    if (list.GetCellText(i, 0) == name) return i;
  return -1;
}

// Shows the dialog modally, saves its picture, checks it and cancels it.
template <class Dlg>
void ShowModal(Dlg&& dlg, const std::string& file, const std::function<void(Dlg&)>& check) {
  // The handler has to be registered before DoModal, which does not return until the dialog is
  // closed. It answers false for any other window, and its own kIdCancel is what ends the modal
  // loop, so the test never waits for a user.
  pui::WhenModal([&](const pui::ModalWindow& m) {
    if (m.window != &dlg) return false;
    SavePicture(dlg, file);
    check(dlg);
    dlg.OnCommand(plat::kIdCancel);
    return true;
  });
  EXPECT_EQ(dlg.DoModal(), plat::kIdCancel);
}

TEST(AdminScreens, ViewEditorsAndValueDialog) {
  // The global file object is reset before the file is removed, so that it does not go on working
  // with the old records. The view then shows just the three customers appended here.
  g_AdressDatei.Reset();
  fs::remove(GetDataPath("adress.dat"));
  for (const char* n : {"Bäckerei Müller", "Gärtnerei Öztürk", "Schlüsseldienst Weiß"}) {
    CAdresse k;
    k.SetName(n);
    k.Stadt = "12345 Großstadt";
    ASSERT_TRUE(k.Append());
  }
  CAdresse k;
  ASSERT_TRUE(k.Load(1));
  // Deletes one of the three customers, yet the list below still expects three rows: a deleted
  // record keeps its row, and row 1 is told apart by its image 101.
  ASSERT_TRUE(k.Delete(-1));

  testenv::ScreenHost host({0, 0, 1000, 640});
  auto* view = host.Open(new CAdminDlg(host), IDD_ADMIN, IDR_ADMIN_MENU);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->RouteCommand(ID_ADMIN_KUNDEN));
  ASSERT_NE(view->List(), nullptr);
  EXPECT_EQ(view->List()->ItemCount(), 3);
  EXPECT_EQ(view->List()->GetItemImage(1), 101);
  pui::ProcessPendingEvents();
  // The record's fields run past the list's edge: the list scrolls sideways.
  const pui::Rect shown = view->List()->ClientRect();
  const std::vector<int>& widths = view->List()->RelativeWidths();
  // The scroll to 40 only means something when the columns together are wider than the visible
  // area, so that is checked first.
  EXPECT_GT(std::accumulate(widths.begin(), widths.end(), 0), shown.Width());
  view->List()->SetHorizontalScroll(40);
  EXPECT_EQ(view->List()->HorizontalScroll(), 40);
  view->List()->SetHorizontalScroll(0);
  pui::ProcessPendingEvents();  // the scroll bar comes with the list's next layout
  SavePicture(*view, "admin_view.png");

  // Record 0 is the one edited, since the deletion above hit record 1; its name must come back as
  // "Bäckerei Müller".
  CFieldList* fields = view->Model().BeginEdit(0);
  ASSERT_NE(fields, nullptr);
  ShowModal<CAdminEditDlg>(CAdminEditDlg(*fields, true, view), "admin_edit_dlg.png", [](CAdminEditDlg& d) {
    EXPECT_EQ(d.List()->GetCellText(1, 0), "Dnr");
    EXPECT_EQ(d.List()->GetCellText(RowOf(*d.List(), "Name"), 1), "Bäckerei Müller");
  });
  // Looks the group up by name instead of by a fixed index, so added fields do not break the test.
  // The node's children are a field list of their own, which the same editor class can show.
  CFieldNode* gruppen = nullptr;
  for (int i = 0; i < fields->GetCount(); ++i)
    if (fields->GetName(i) == "Gruppen") gruppen = fields->GetNode(i);
  ASSERT_NE(gruppen, nullptr);
  ShowModal<CAdminEditDlg>(CAdminEditDlg(*gruppen->children, false, view), "admin_edit_group_dlg.png",
                           [](CAdminEditDlg& d) { EXPECT_EQ(d.List()->ItemCount(), 100); });
  // The third argument decides whether the value may be edited: false here for the slot number,
  // true for the name below.
  ShowModal<CAdminItemDlg>(CAdminItemDlg("Dnr", "0", false, view), "admin_item_dlg.png", [](CAdminItemDlg& d) {
    auto* value = d.Child<pui::Edit>(IDC_ADMIN_ITEM_VALUE);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->Text(), "0");
  });
  // Typing goes to the value of an editable field.
  ShowModal<CAdminItemDlg>(CAdminItemDlg("Name", "Bäckerei Müller", true, view), "admin_item_edit_dlg.png",
                           [](CAdminItemDlg& d) {
                             auto* value = d.Child<pui::Edit>(IDC_ADMIN_ITEM_VALUE);
                             // A failed ASSERT leaves only this lambda; ShowModal still cancels
                             // the dialog afterwards, so a missing control does not hang the run.
                             ASSERT_NE(value, nullptr);
                             EXPECT_TRUE(value->HasFocus());
                           });
  host.Close(view);
}

}  // namespace
