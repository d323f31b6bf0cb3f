// The collection dialog and the banking error dialog shown modally: the PIN and
// TAN checks before anything is loaded, the whole way through OK, message 216
// with the bank's text shown literally, the protocol button, and screenshots.
#include <filesystem>
#include <vector>

#include "bank_fixture.h"
#include "banking/banking_resources.h"
#include "banking/hbci_einzug_dlg.h"
#include "banking/hbci_error_dlg.h"
#include "banking/hbci_library.h"
#include "core/data_path.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/modal_watch.h"
#include "platform/ui/snapshot.h"
#include "res/rechnung_module.h"
#include "ui/desktop_open.h"
#include "ui/html_text_ctrl.h"
#include "ui/list_ctrl_ex.h"

namespace {

namespace pui = plat::ui;

void Save(pui::Window& dlg, const std::string& file) {
  // Creating a folder that already exists is no error, so each screenshot can call this. The macro
  // must be a string literal, as it is joined with "/" at compile time.
  std::filesystem::create_directories(BANKING_SCREENS_DIR);
  EXPECT_TRUE(pui::Snapshot(dlg).SavePng(std::string(BANKING_SCREENS_DIR "/") + file));
}

class DialogsTest : public BankingTest {
 protected:
  // The amounts are in cents and add up to 33050, which the footer must show as "330.50 EUR". The
  // umlaut in the second name checks that the list shows such letters unharmed.
  void ThreeOrders() {
    AddOrder("Anton Erster", "RN 100/26", "KN 7", 1000);
    AddOrder("Bäckerei Zweiter", "RN 101/26", "KN 7", 2050);
    AddOrder("Carl Dritter", "RN 102/26", "KN 7", 30000);
  }
  // Shows the collection dialog, enters PIN and TAN, presses OK and runs check
  // while it is still open; cancels it unless OK ended it.
  int RunWithEntries(CHbciEinzugModel& model, const std::string& pin, const std::string& tan,
                     const std::function<void(CHbciEinzugDlg&)>& check) {
    CHbciEinzugDlg dlg(model, nullptr);
    // Installed before DoModal, which returns only when the dialog has ended, so all entries have
    // to be made from inside this handler. Other modal windows are turned down with false.
    pui::WhenModal([&](const pui::ModalWindow& m) {
      if (m.window != &dlg) return false;
      dlg.FindChild(IDC_HE_PIN)->SetText(pin);
      dlg.FindChild(IDC_HE_TAN)->SetText(tan);
      dlg.OnCommand(plat::kIdOk);
      // A refused entry leaves the dialog modal. Then the check runs while the controls still
      // exist, and the cancel lets DoModal return. If OK ended the dialog, check is never called.
      if (dlg.IsModal()) {
        check(dlg);
        dlg.OnCommand(plat::kIdCancel);
      }
      return true;
    });
    return dlg.DoModal();
  }
};

TEST_F(DialogsTest, ShortPinOrTanIsRefusedBeforeTheLibraryIsLoaded) {
  ThreeOrders();
  // One entry is wrong in each case, so message and focus can be tied to it: a PIN of 4 characters
  // beside a full TAN, then a TAN of 5 beside a valid PIN of 5.
  const struct Case {
    const char* pin;
    const char* tan;
    int message;
    int focus;
  } cases[] = {{"1234", "123456", IDS_HBCI_PIN_FALSCH, IDC_HE_PIN}, {"12345", "12345", IDS_HBCI_TAN_FALSCH, IDC_HE_TAN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pin + std::string("/") + c.tan);
    messages.clear();
    CHbciEinzugModel model(Ports());
    bool focused = false;
    // The result kIdCancel also shows that OK did not close the dialog, as the helper cancels only
    // one that is still open.
    EXPECT_EQ(RunWithEntries(model, c.pin, c.tan, [&](CHbciEinzugDlg& dlg) { focused = dlg.FindChild(c.focus)->HasFocus(); }),
              plat::kIdCancel);
    EXPECT_TRUE(focused);
    EXPECT_EQ(messages, (std::vector<std::string>{RechnungModule().LoadString(c.message)}));
  }
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(PendingOrders().size(), 3u);
  // A sixth PIN character would be cut off by the account block: the check refuses it too.
  CHbciEinzugModel model(Ports());
  // The result is the id of the field at fault, the same id that takes the focus in the cases
  // above.
  EXPECT_EQ(model.CheckEntries("123456", "123456"), IDC_HE_PIN);
}

TEST_F(DialogsTest, CollectionDialogListsTheOrdersAndSendsThemOnOk) {
  ThreeOrders();
  // The model needs its ports before the dialog can be built on it, so the message port reaches
  // the dialog through this pointer. It is set before DoModal, and so before a message can come.
  CHbciEinzugDlg* shown = nullptr;
  bool told_after_notice = false;
  HbciEinzugPorts ports = Ports();
  // The outcome is told once the wait notice is hidden, the controls still disabled.
  ports.message = [&](const std::string& text, unsigned) {
    // This port replaces the recording one of Ports(), so it has to fill the list itself for the
    // check at the end.
    messages.push_back(text);
    told_after_notice =
        !shown->FindChild(IDC_HE_WARTEN)->IsVisible() && !shown->FindChild(plat::kIdOk)->IsEnabled();
    Save(*shown, "online-lastschrifteinzug-ergebnis.png");
    return 1;
  };
  CHbciEinzugModel model(ports);
  CHbciEinzugDlg dlg(model, nullptr);
  shown = &dlg;
  std::vector<std::string> row, sum;
  bool wait_hidden = false;
  pui::WhenModal([&](const pui::ModalWindow& m) {
    if (m.window != &dlg) return false;
    CListCtrlEx* list = dlg.List();
    EXPECT_EQ(list->ItemCount(), 3);
    // Row 1 is the second order: both purpose lines are joined by a space, and 2050 cents appear
    // as "20.50 EUR". The cells are read before OK, while the orders are still pending.
    for (int c = 0; c < 3; ++c) row.push_back(list->GetCellText(1, c));
    for (int c = 0; c < 3; ++c) sum.push_back(dlg.Footer()->GetColumnText(c));
    wait_hidden = !dlg.FindChild(IDC_HE_WARTEN)->IsVisible();
    Save(dlg, "online-lastschrifteinzug.png");
    dlg.FindChild(IDC_HE_PIN)->SetText("12345");
    dlg.FindChild(IDC_HE_TAN)->SetText("123456");
    // No cancel follows, so the kIdOk expected from DoModal can only come from OK ending the
    // dialog itself.
    dlg.OnCommand(plat::kIdOk);
    return true;
  });
  EXPECT_EQ(dlg.DoModal(), plat::kIdOk);
  EXPECT_EQ(row, (std::vector<std::string>{"Bäckerei Zweiter", "RN 101/26 KN 7", "20.50 EUR"}));
  EXPECT_EQ(sum, (std::vector<std::string>{"Gesamt:", "", "330.50 EUR"}));
  EXPECT_TRUE(wait_hidden);
  EXPECT_TRUE(told_after_notice);
  EXPECT_TRUE(PendingOrders().empty());
  EXPECT_EQ(messages, (std::vector<std::string>{RechnungModule().LoadString(IDS_HBCI_UEBERTRAGEN)}));
}

TEST_F(DialogsTest, ErrorDialogShowsTheBankTextLiterallyAndOpensTheProtocol) {
  const std::string text = HbciErrorText("Konto <b>gesperrt</b>");
  // Only the opening bracket is replaced, by "<lt>"; this is enough to keep "<b>" from acting as a
  // tag, and the closing bracket stays.
  EXPECT_NE(text.find("<red><strong>Konto <lt>b>gesperrt<lt>/b></strong></red>"), std::string::npos) << text;
  std::vector<std::string> started;
  // Takes the place of the real starter, so no program is opened. Program and arguments go into
  // one list, and true reports a successful start.
  ui::SetDesktopStarter([&](const std::string& program, const std::vector<std::string>& args) {
    started.push_back(program);
    started.insert(started.end(), args.begin(), args.end());
    return true;
  });
  CHbciErrorDlg dlg("Konto <b>gesperrt</b>", nullptr);
  std::string shown, caption;
  bool open_after_protocol = false;
  pui::WhenModal([&](const pui::ModalWindow& m) {
    if (m.window != &dlg) return false;
    shown = dlg.TextControl()->Text();
    caption = m.title;
    Save(dlg, "hbci-fehler.png");
    dlg.OnCommand(IDC_HF_PROTOKOLL);
    // Read between the two commands, since the protocol button must leave the dialog open and only
    // OK may end it.
    open_after_protocol = dlg.IsModal();
    dlg.OnCommand(plat::kIdOk);
    return true;
  });
  EXPECT_EQ(dlg.DoModal(), plat::kIdOk);
  // The starter holds a reference to the local list, so it is taken out before the test ends.
  ui::SetDesktopStarter(nullptr);
  EXPECT_EQ(shown, text);
  EXPECT_EQ(caption, "HBCI-Fehler");
  EXPECT_TRUE(open_after_protocol);
  EXPECT_EQ(started, (std::vector<std::string>{"xdg-open", GetProgramDir() + "protokoll.txt"}));
}

}  // namespace
