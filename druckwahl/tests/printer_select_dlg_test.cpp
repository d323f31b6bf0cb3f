// The dialog "Drucken" driven while it runs modally, over printers of the test's
// own: what it shows at first, what "&Drucken" makes and writes back, and failures.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "druckwahl_module.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_watch.h"
#include "platform/ui/snapshot.h"
#include "printer_port.h"
#include "printer_select_dlg.h"

namespace druckwahl {
namespace {

using plat::ui::Button;
using plat::ui::ComboBox;
using plat::ui::Window;

// Runs the real dialog over printers that record the last request for a context and answer with
// what the test has set. RunDialog registers a callback and then blocks in DoModal; the callback
// works the controls and has to end the dialog, or DoModal would not return. What it sees leaves
// through variables captured by reference and is checked after the dialog has closed. Tests that
// expect a message box register a further callback for it.
class FakePrinters : public IPrinterPort {
 public:
  std::vector<std::string> names = {"Büro", "Labor", "Versand"};
  // Differs in case from "Labor", so preselecting that entry also shows that case is ignored.
  std::string default_name = "labor";
  // Stands for a made context, as does any value but 0; a test sets 0 to make the call fail.
  std::int32_t answer = 0x4711;
  std::uint32_t error = 0;
  // What the last context was made for.
  std::string printer;
  bool landscape = false;
  int copies = 0;
  // Counts the requests, so that a test can show that none was made.
  int made = 0;

  std::vector<std::string> Names() override { return names; }
  std::string DefaultName() override { return default_name; }
  // Hands out error even along with a context; the dialog reads it only when the answer is 0.
  std::int32_t CreateContext(const std::string& p, bool l, int c, std::uint32_t* e) override {
    printer = p;
    landscape = l;
    copies = c;
    ++made;
    *e = error;
    return answer;
  }
};

// Runs the dialog; act sees it once it is shown and ends it.
int RunDialog(PrintDialogParams& params, IPrinterPort& port, std::function<void(Window&)> act) {
  plat::ui::WhenModal([act](const plat::ui::ModalWindow& m) {
    // A message box comes without a window; it is declined here and left to the callback of the
    // test that expects it.
    if (!m.window) return false;
    act(*m.window);
    return true;
  });
  CPrinterSelectDlg dlg(&params, port);
  return dlg.DoModal();
}

bool Shown(Window& dlg, int id) { return dlg.FindChild(id)->IsVisible(); }

// Only delivers the notification and does not change the button's check state, which ChooseRadio
// therefore sets beforehand.
void Click(Window& dlg, int id) {
  plat::ui::Notification n;
  n.code = plat::ui::Notify::kClicked;
  n.id = id;
  n.from = dlg.FindChild(id);
  dlg.OnNotify(n);
}

// Both buttons are set by hand before the click is reported, because OnNotify reads them with
// UpdateData(true) and picks the picture from the result.
void ChooseRadio(Window& dlg, int id) {
  dlg.Child<Button>(kIdPortrait)->SetCheck(id == kIdPortrait ? plat::ui::kChecked : plat::ui::kUnchecked);
  dlg.Child<Button>(kIdLandscape)->SetCheck(id == kIdLandscape ? plat::ui::kChecked : plat::ui::kUnchecked);
  Click(dlg, id);
}

TEST(PrinterSelectDlg, ShowsTheBlockAndSwapsPicturesWithTheOrientation) {
  FakePrinters port;
  // Landscape, with sizes and copies hidden; 13 is not an offered size, so the list must show 10.
  PrintDialogParams params{1, 0, 13, 1, 0, 0};
  // Each flag starts as the opposite of what is expected, so the test also fails if the callback
  // does not run.
  bool landscape_picture = false, portrait_picture = true, portrait_after = false, landscape_after = true;
  std::string printer, size;
  bool sizes_shown = true, copies_shown = true;
  const int result = RunDialog(params, port, [&](Window& dlg) {
    printer = dlg.Child<ComboBox>(kIdPrinterList)->ItemText(dlg.Child<ComboBox>(kIdPrinterList)->Selection());
    size = dlg.Child<ComboBox>(kIdFontSizeList)->ItemText(dlg.Child<ComboBox>(kIdFontSizeList)->Selection());
    EXPECT_EQ(dlg.Child<Button>(kIdLandscape)->Check(), plat::ui::kChecked);
    landscape_picture = Shown(dlg, kIdLandscapePicture);
    portrait_picture = Shown(dlg, kIdPortraitPicture);
    sizes_shown = Shown(dlg, kIdFontSizeList) || Shown(dlg, kIdFontSizeLabel) || Shown(dlg, kIdAutoShrink);
    copies_shown = Shown(dlg, kIdCopies) || Shown(dlg, kIdCopiesLabel);
    std::filesystem::create_directories(UI_SCREENS_DIR);
    // Taken before the switch to portrait, so the picture shows the dialog as it opens in
    // landscape.
    plat::ui::Snapshot(dlg).SavePng(UI_SCREENS_DIR "/druckwahl_drucken.png");
    ChooseRadio(dlg, kIdPortrait);
    portrait_after = Shown(dlg, kIdPortraitPicture);
    landscape_after = Shown(dlg, kIdLandscapePicture);
    dlg.OnCommand(plat::kIdCancel);
  });
  EXPECT_EQ(result, plat::kIdCancel);
  EXPECT_EQ(printer, "Labor");
  EXPECT_EQ(size, "10");
  EXPECT_TRUE(landscape_picture);
  EXPECT_FALSE(portrait_picture);
  EXPECT_TRUE(portrait_after);
  EXPECT_FALSE(landscape_after);
  EXPECT_FALSE(sizes_shown);
  EXPECT_FALSE(copies_shown);
  EXPECT_EQ(port.made, 0);
  // Cancelling must leave every byte as it was, even the 13 that the list showed as 10. Comparing
  // bytes works because the block has no padding.
  const PrintDialogParams unchanged{1, 0, 13, 1, 0, 0};
  EXPECT_EQ(std::memcmp(&params, &unchanged, sizeof params), 0);
}

TEST(PrinterSelectDlg, OffersTheFirstTwentyPrinters) {
  FakePrinters port;
  port.names.clear();
  for (int i = 1; i <= 25; ++i) port.names.push_back("Drucker " + std::to_string(i));
  port.default_name = "drucker 25";  // not offered: the first one is preselected
  PrintDialogParams params{0, 0, 10, 0, 0, 0};
  int count = 0;
  RunDialog(params, port, [&](Window& dlg) {
    count = dlg.Child<ComboBox>(kIdPrinterList)->Count();
    // Confirms without choosing, so the printer asked for is the preselected one.
    dlg.OnCommand(plat::kIdOk);
  });
  EXPECT_EQ(count, 20);
  EXPECT_EQ(port.printer, "Drucker 1");
}

TEST(PrinterSelectDlg, PrintMakesTheContextWithTheUsersChoices) {
  FakePrinters port;
  // Each choice made below differs from what the block preselects, so a value that was not read
  // from its control would be noticed.
  PrintDialogParams params{0, 1, 12, 0, 0, 3};
  std::string copies_at_first;
  RunDialog(params, port, [&](Window& dlg) {
    copies_at_first = dlg.FindChild(kIdCopies)->Text();
    dlg.Child<ComboBox>(kIdPrinterList)->SetSelection(2);
    dlg.Child<ComboBox>(kIdFontSizeList)->SetSelection(2);  // "8"
    dlg.Child<Button>(kIdAutoShrink)->SetCheck(plat::ui::kChecked);
    ChooseRadio(dlg, kIdLandscape);
    // Set after the radio button's exchange, which still read 3; the 5 reaches copies_ only
    // through the exchange in OnOK.
    dlg.FindChild(kIdCopies)->SetText("5");
    dlg.OnCommand(plat::kIdOk);
  });
  EXPECT_EQ(copies_at_first, "3");
  EXPECT_EQ(port.printer, "Versand");
  EXPECT_TRUE(port.landscape);
  EXPECT_EQ(port.copies, 5);
  EXPECT_EQ(params.printer_dc, 0x4711);
  EXPECT_EQ(params.font_size, 8);
  EXPECT_EQ(params.auto_shrink, 1);
  EXPECT_EQ(params.copies, 3);  // the user's number went to the printer only
  EXPECT_EQ(params.orientation, 0);
}

TEST(PrinterSelectDlg, CopiesStayWithinWhatPrintersAccept) {
  // 0 and -4 are raised to 1 when the dialog opens, while 5000 is cut to 999 only when the context
  // is made.
  const std::pair<std::int32_t, int> cases[] = {{0, 1}, {-4, 1}, {1, 1}, {999, 999}, {5000, 999}};
  for (auto [given, made] : cases) {
    FakePrinters port;
    PrintDialogParams params{0, 0, 10, 0, 0, given};
    RunDialog(params, port, [](Window& dlg) { dlg.OnCommand(plat::kIdOk); });
    EXPECT_EQ(port.copies, made) << given;
  }
}

TEST(PrinterSelectDlg, FailedContextIsReportedAndTheChoicesStillComeBack) {
  FakePrinters port;
  port.answer = 0;
  port.error = 1801;
  std::string message;
  // Takes message boxes only and leaves the dialog to RunDialog's callback. It has to close the
  // box, since OnOK waits inside MessageBox until then.
  plat::ui::WhenModal([&](const plat::ui::ModalWindow& m) {
    if (m.window) return false;
    message = m.text;
    plat::ui::CloseMessageBox();
    return true;
  });
  // Starts with values that must change, 13 to 10 and 1 to 0, to show that both are written before
  // the context fails.
  PrintDialogParams params{0, 0, 13, 1, 0, 0};
  const int result = RunDialog(params, port, [](Window& dlg) {
    dlg.Child<Button>(kIdAutoShrink)->SetCheck(plat::ui::kUnchecked);
    dlg.OnCommand(plat::kIdOk);
  });
  EXPECT_EQ(result, plat::kIdCancel);
  EXPECT_EQ(message, "Fehler beim Öffnen des Druckertreibers. (1801)");
  EXPECT_EQ(params.printer_dc, 0);
  EXPECT_EQ(params.font_size, 10);  // hidden, yet written
  EXPECT_EQ(params.auto_shrink, 0);
}

// The platform's printers hand the print system's cause on, never "(0)".
TEST(PlatformPrinterPort, UnknownPrinterGivesThePrintSystemsCode) {
  // Starts at 0, so a code other than 0 afterwards must come from the call.
  std::uint32_t error = 0;
  EXPECT_EQ(PlatformPrinters().CreateContext("Kein Drucker dieses Namens", false, 1, &error), 0);
  EXPECT_NE(error, 0u);
}

// The empty list leaves the printer index at -1, so OnOK ends the dialog with the cancel result
// before it writes to the block or asks for a context.
TEST(PrinterSelectDlg, WithoutPrintersPrintActsAsCancel) {
  FakePrinters port;
  port.names.clear();
  PrintDialogParams params{0, 1, 12, 1, 0, 2};
  const int result = RunDialog(params, port, [](Window& dlg) { dlg.OnCommand(plat::kIdOk); });
  EXPECT_EQ(result, plat::kIdCancel);
  EXPECT_EQ(port.made, 0);
  EXPECT_EQ(params.font_size, 12);
  EXPECT_EQ(params.printer_dc, 0);
}

TEST(PrinterSelectDlg, CopiesThatAreNoNumberKeepTheDialogOpen) {
  FakePrinters port;
  PrintDialogParams params{0, 0, 10, 0, 0, 2};
  bool still_open = false;
  // The failed exchange reports the empty field in a message box, which must be closed before
  // OnCommand can return.
  plat::ui::WhenModal([](const plat::ui::ModalWindow& m) {
    if (m.window) return false;
    plat::ui::CloseMessageBox();
    return true;
  });
  RunDialog(params, port, [&](Window& dlg) {
    dlg.FindChild(kIdCopies)->SetText("");
    dlg.OnCommand(plat::kIdOk);
    // Read after OnOK has given up and before the cancel, which is needed to let DoModal return.
    still_open = dlg.IsVisible();
    dlg.OnCommand(plat::kIdCancel);
  });
  EXPECT_TRUE(still_open);
  EXPECT_EQ(port.made, 0);
}

}  // namespace
}  // namespace druckwahl
