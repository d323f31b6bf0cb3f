// The rich-text message entry points: without the library, with a library that
// lacks the export, and through the real library with the caller's values.
#include <gtest/gtest.h>

#include "platform/msgbox_flags.h"
#include "platform/ui/modal_watch.h"
#include "platform/ui/resources.h"
#include "ui/desktop_message_box.h"
#include "ui/theme.h"

namespace {

// Opens a library by name and keeps g_hMeldixLib pointing at it for the length of one test.
// HtmlMessageBox and HtmlMessageBoxId take no library argument, so the tests steer them through
// that global and judge the returned button id. The last test also installs a modal handler, which
// reads the text on show and answers the box.
struct LibraryScope {
  explicit LibraryScope(const char* name) {
    EXPECT_TRUE(lib.Open(name)) << lib.error();
    g_hMeldixLib = &lib;
  }
  ~LibraryScope() { g_hMeldixLib = nullptr; }
  plat::DynamicLibrary lib;
};

TEST(HtmlMessageBoxEntry, WithoutLibraryNothingShownAndZero) {
  g_hMeldixLib = nullptr;
  EXPECT_EQ(HtmlMessageBox("<b>Frage</b>", plat::kMbYesNo), 0);
  EXPECT_EQ(HtmlMessageBoxId(5, plat::kMbOk), 0);
  plat::DynamicLibrary closed;
  g_hMeldixLib = &closed;
  EXPECT_EQ(HtmlMessageBox("Text", plat::kMbOk), 0);
  g_hMeldixLib = nullptr;
}

TEST(HtmlMessageBoxEntry, LibraryWithoutExportGivesCancel) {
  LibraryScope scope("libplatform.so");
  EXPECT_EQ(HtmlMessageBox("Text", plat::kMbOk), plat::kIdCancel);
}

TEST(HtmlMessageBoxEntry, StringTableTextReachesTheLibrary) {
  LibraryScope scope("libmeldix.so");
  plat::ui::Module module("desktop_tests");
  module.AddString(5, "Zeile 1<br>Zeile 2");
  ui::SetResourceModule(&module);
  std::string shown;
  // The handler has to be installed before the call, since the box returns only once it has been
  // answered.
  plat::ui::WhenModal([&](const plat::ui::ModalWindow& m) {
    if (!m.window) return false;
    shown = m.window->FindChild(2000)->Text();
    // Return presses the default button; kMbDefButton2 makes that No, hence kIdNo below.
    m.window->OnKeyDown(plat::ui::kKeyReturn, 0);
    return true;
  });
  EXPECT_EQ(HtmlMessageBoxId(5, plat::kMbYesNo | plat::kMbIconQuestion | plat::kMbDefButton2), plat::kIdNo);
  EXPECT_EQ(shown, "<img1><tab40>Zeile 1<br><tab40>Zeile 2");
  ui::SetResourceModule(nullptr);
}

}  // namespace
