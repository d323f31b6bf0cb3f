// The pages' buttons with the dialogs connected at start-up: the group dialog
// on both lists of "Gruppen", the dunning-level dialog's OK reaching the page
// values and its row, a double click on a row of the report lists opening the
// same dialog as their button, the chosen variable pasted into the mail text at
// the caret, and the mail account stored from the "PDF" page.
#include "app/settings_page_dialogs.h"
#include "dialogs/mailkonto/mail_konto_dlg.h"
#include "platform/mail.h"
#include "platform/msgbox_flags.h"
#include "platform/registry.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_clicks.h"
#include "platform/ui/list_view.h"
#include "platform/ui/modal_watch.h"
#include "platform/ui/std_dialogs.h"
#include "settings/settings_sheet_window.h"
#include "settings/settings_templates.h"
#include "sheet_env.h"
#include "ui/image_lists.h"
#include "views/adressen/adress_sheet.h"
#include "views/mahnung/mahn_edit_dlg.h"
#include "views/mahnung/mahnung_ids.h"

namespace {

namespace pui = plat::ui;

// Plays a user at the settings sheet: OnPage runs the sheet modally, and a handler set with
// WhenModal switches to the page and presses a button there. A second handler, set just before the
// button, fills in and closes the dialog that the button opens. The sheet's OK then ends the run,
// and the tests look at the values they passed in. Handlers must be set before the call that opens
// their window, because that call returns only when the window is closed. The fixture connects the
// dialogs for each test and puts the former ones back.
class PageButtonsTest : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    // Taken before the install call replaces the connected dialogs, since they are shared by the
    // whole test program and TearDown has to restore what other tests expect.
    saved_ = GetSettingsPageDialogs();
    InstallSettingsPageDialogs();
  }
  void TearDown() override { SetSettingsPageDialogs(saved_); }

  // Runs the sheet on page `page` and calls act with it shown; then OK.
  void OnPage(SettingsSheetValues& v, int page, const std::function<void(CSettingsPages&)>& act) {
    CSettingsPages pages(v);
    bool busy = false;
    pui::WhenModal([&](const pui::ModalWindow& w) {
      auto* sheet = dynamic_cast<CSettingsSheet*>(w.window);
      // While act runs, a button opens a further modal window and the handler may be asked again;
      // busy keeps act from being started a second time. False means that this was not the window
      // waited for.
      if (!sheet || busy) return false;
      busy = true;
      EXPECT_TRUE(sheet->SetActivePage(page));
      act(pages);
      sheet->OnCommand(plat::kIdOk);
      return true;
    });
    // The handler holds pages and busy by reference. Both outlive it here, because DoModal returns
    // only after the handler has pressed OK.
    CSettingsSheet sheet(pages, nullptr);
    EXPECT_EQ(sheet.DoModal(), plat::kIdOk);
  }

 private:
  SettingsPageDialogs saved_;
};

TEST_F(PageButtonsTest, GroupAndCountryButtonsEditTheSelectedEntry) {
  SettingsSheetValues v = LoadSettingsSheetValues();
  const struct {
    int list, button, slot;
    const char* name;
    int picture;
  } cases[] = {{1023, 1030, 4, "Stammkunden", 7}, {1032, 1031, 3, "Frankreich", 0}};
  OnPage(v, 0, [&](CSettingsPages& pages) {
    for (const auto& c : cases) {
      CStammGruppenPage& page = pages.gruppen_;
      auto* list = page.Child<CImageListBox>(c.list);
      // A failed ASSERT leaves only this lambda, so OnPage still presses OK and the sheet does not
      // stay open.
      ASSERT_NE(list, nullptr);
      // The button edits the selected entry, so the selection has to come before the click.
      list->SetSelection(c.slot);
      pui::WhenModal([&c](const pui::ModalWindow& w) {
        auto* dlg = dynamic_cast<CGruppenEditDlg*>(w.window);
        if (!dlg) return false;
        dlg->FindChild(IDC_GE_NAME)->SetText(c.name);
        // One item stands before the pictures in the combo box, so picture 7 is item 8 and picture
        // 0 is item 1.
        dlg->Child<CImageCombo>(IDC_GE_SYMBOL)->SetSelection(c.picture + 1);
        dlg->OnCommand(plat::kIdOk);
        return true;
      });
      EXPECT_TRUE(page.FindChild(c.button)->IsEnabled());
      // Returns only once the handler above has closed the dialog, so the list row can be read
      // directly afterwards.
      page.OnCommand(c.button);
      EXPECT_EQ(list->ItemText(c.slot), c.name);
    }
  });
  EXPECT_EQ(v.gruppen.gruppen[4].text, "Stammkunden");
  EXPECT_EQ(v.gruppen.gruppen[4].picture, 7);
  EXPECT_EQ(v.gruppen.laender[3].text, "Frankreich");
  EXPECT_EQ(v.gruppen.laender[3].picture, 0);
}

TEST_F(PageButtonsTest, DunningLevelDialogOkReachesThePageValuesAndItsRow) {
  SettingsSheetValues v = LoadSettingsSheetValues();
  // Known starting values that differ from what is typed below: 14 days become 30, the fee goes
  // from 0 to 750 and "Alt" becomes "Neu".
  v.mahnungen.stufen[2] = {1, 14, 0, "Alt", 1};
  std::string row_days, row_fee;
  OnPage(v, 6, [&](CSettingsPages& pages) {
    CStammMahnungPage& page = pages.mahnungen_;
    auto* list = page.Child<pui::ListView>(1023);
    ASSERT_NE(list, nullptr);
    list->SetItemState(2, pui::kItemSelected, pui::kItemSelected);
    pui::WhenModal([](const pui::ModalWindow& w) {
      auto* dlg = dynamic_cast<CMahnEditDlg*>(w.window);
      if (!dlg) return false;
      EXPECT_EQ(dlg->FindChild(IDC_ME_KOPF)->Text(), "<b> 2.Mahnung");
      // Days and fee are typed with their units, as the row shows them. The page values keep plain
      // numbers: 30, and 750 for "7.50 EUR".
      dlg->FindChild(IDC_ME_TAGE)->SetText("30 Tag(e)");
      dlg->FindChild(IDC_ME_GEBUEHR)->SetText("7.50 EUR");
      dlg->FindChild(IDC_ME_TEXT)->SetText("Neu");
      dlg->OnCommand(plat::kIdOk);
      return true;
    });
    EXPECT_TRUE(page.FindChild(1030)->IsEnabled());
    page.OnCommand(1030);
    // Copied while the sheet is still up, because the list is gone when OnPage returns.
    row_days = list->ItemText(2, 1);
    row_fee = list->ItemText(2, 2);
  });
  EXPECT_EQ(row_days, "30 Tag(e)");
  EXPECT_EQ(row_fee, "7.50 EUR");
  const MahnStufeValues& m = v.mahnungen.stufen[2];
  EXPECT_EQ(m.tage, 30);
  EXPECT_EQ(m.gebuehr, 750);
  EXPECT_EQ(m.text, "Neu");
  // The level before the edited one must still equal a freshly loaded copy, which shows that the
  // edit hit one row only.
  EXPECT_EQ(v.mahnungen.stufen[1].text, LoadSettingsSheetValues().mahnungen.stufen[1].text);
}

// A double click on a row of the lists of "Rechnung" and "Mahnungen" opens the
// dialog of the button for that row, as the user's mouse makes it.
TEST_F(PageButtonsTest, DoubleClickOnAReportRowOpensTheButtonsDialog) {
  SettingsSheetValues v = LoadSettingsSheetValues();
  const struct {
    int page, row;
    int field;             // a field of the opened dialog
    const char* shows;     // what it shows for the row
  } cases[] = {{4, 3, 1008, "Datum"}, {6, 2, IDC_ME_KOPF, "<b> 2.Mahnung"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    // Stays in place if no dialog opens, so that a failure says so.
    std::string shown = "(kein Dialog)";
    OnPage(v, c.page, [&](CSettingsPages& pages) {
      // The two pages have different types; the cast gives both branches the common type Window&.
      pui::Window& page = c.page == 4 ? static_cast<pui::Window&>(pages.felder_) : pages.mahnungen_;
      auto* list = page.Child<pui::ListView>(1023);
      ASSERT_NE(list, nullptr);
      pui::WhenModal([&](const pui::ModalWindow& w) {
        auto* dlg = dynamic_cast<pui::Dialog*>(w.window);
        // Each page opens a dialog of its own type, so the dialog is recognised by the field it
        // must contain. The sheet is a modal window too and has to be passed over.
        if (!dlg || dynamic_cast<CSettingsSheet*>(dlg) || !dlg->FindChild(c.field)) return false;
        shown = dlg->FindChild(c.field)->Text();
        dlg->EndDialog(plat::kIdCancel);
        return true;
      });
      EXPECT_TRUE(pui::DoubleClickItem(*list, c.row));
      // Works off waiting events before OnPage presses OK, so that a dialog opened by way of the
      // event queue still appears over its sheet.
      pui::ProcessPendingEvents();
    });
    EXPECT_EQ(shown, c.shows);
  }
}

TEST_F(PageButtonsTest, ChosenVariableIsPastedIntoTheMailTextAtTheCaret) {
  SettingsSheetValues v = LoadSettingsSheetValues();
  v.pdf_mail_text = "Guten Tag , anbei die Rechnung.";
  OnPage(v, 5, [&](CSettingsPages& pages) {
    CStammPdfPage& page = pages.pdf_;
    auto* text = page.Child<pui::Edit>(1124);
    ASSERT_NE(text, nullptr);
    // An empty selection is just the caret: position 10 lies behind "Guten Tag " and before the
    // comma, so pasting replaces nothing.
    text->SetSelection(10, 10);
    pui::WhenModal([](const pui::ModalWindow& w) {
      auto* dlg = dynamic_cast<CVariablenDlg*>(w.window);
      if (!dlg) return false;
      dlg->Child<pui::ComboBox>(IDC_VA_AUSWAHL)->SetSelection(6);
      dlg->OnCommand(plat::kIdOk);
      return true;
    });
    EXPECT_TRUE(page.FindChild(1174)->IsEnabled());
    page.OnCommand(1174);
  });
  EXPECT_EQ(v.pdf_mail_text, "Guten Tag <ANREDE>, anbei die Rechnung.");
  // The variable travels by way of the clipboard and stays there, replacing what it held before.
  EXPECT_EQ(pui::ClipboardText(), "<ANREDE>");
}

// The account is stored by the dialog's OK at once; the sheet's values do not
// carry it.
TEST_F(PageButtonsTest, MailAccountButtonStoresTheAccount) {
  // Removes an account left from earlier, which could otherwise pass the checks without the dialog
  // storing anything.
  plat::RegDeleteKey(plat::RegHive::CurrentUser, "Software\\Platform\\Mail");
  SettingsSheetValues v = LoadSettingsSheetValues();
  OnPage(v, 5, [&](CSettingsPages& pages) {
    CStammPdfPage& page = pages.pdf_;
    pui::WhenModal([](const pui::ModalWindow& w) {
      auto* dlg = dynamic_cast<CMailKontoDlg*>(w.window);
      if (!dlg) return false;
      dlg->Child<pui::Edit>(IDC_MK_ABSENDER)->SetText("buero@example.org");
      dlg->Child<pui::Edit>(IDC_MK_SERVER)->SetText("smtp.example.org");
      dlg->OnCommand(plat::kIdOk);
      return true;
    });
    ASSERT_NE(page.FindChild(IDC_STAMM_MAIL_KONTO), nullptr);
    EXPECT_TRUE(page.FindChild(IDC_STAMM_MAIL_KONTO)->IsEnabled());
    page.OnCommand(IDC_STAMM_MAIL_KONTO);
  });
  const std::optional<plat::MailAccount> konto = plat::LoadMailAccount();
  ASSERT_TRUE(konto.has_value());
  EXPECT_EQ(konto->server, "smtp.example.org");
  // Only sender and server were typed, so port 587 and STARTTLS are what the dialog supplies by
  // itself.
  EXPECT_EQ(konto->port, 587);
  EXPECT_EQ(konto->tls, plat::MailTls::kStartTls);
  plat::RegDeleteKey(plat::RegHive::CurrentUser, "Software\\Platform\\Mail");
}

}  // namespace
