// The export as the callers bind it: loaded by name from the executable's folder,
// the only symbol it offers, and the results of Escape and Enter.
#include <gtest/gtest.h>

#include "meldix/html_message_box.h"
#include "platform/dynlib.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/dialog.h"
#include "platform/ui/modal_watch.h"

namespace {

class MeldixExport : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(lib_.Open(kMeldixLibraryName)) << lib_.error();
    show_ = reinterpret_cast<MeldixHtmlMessageBoxFunction*>(lib_.Symbol(kMeldixExportName));
    ASSERT_NE(show_, nullptr);
  }
  // Presses the key in the next modal dialog and returns its caption.
  static void PressWhenShown(int key, std::string* caption) {
    plat::ui::WhenModal([=](const plat::ui::ModalWindow& m) {
      if (!m.window) return false;
      *caption = m.title;
      m.window->OnKeyDown(key, 0);
      return true;
    });
  }
  plat::DynamicLibrary lib_;
  MeldixHtmlMessageBoxFunction* show_ = nullptr;
};

TEST_F(MeldixExport, OnlyTheMessageBoxIsExported) {
  EXPECT_EQ(lib_.Symbol("_ZN6meldix12MeldixModuleEv"), nullptr);
  EXPECT_EQ(lib_.Symbol("_ZN2ui16ResourceModuleEv"), nullptr);
}

TEST_F(MeldixExport, EscapeGivesCancelEnterTheDefault) {
  std::string caption;
  PressWhenShown(plat::ui::kKeyEscape, &caption);
  EXPECT_EQ(show_("<b>Frage</b><br>Weiter?", plat::kMbYesNo, 0xC0C0C0, nullptr), plat::kIdCancel);
  EXPECT_EQ(caption, "Info");
  PressWhenShown(plat::ui::kKeyReturn, &caption);
  EXPECT_EQ(show_("Weiter?", plat::kMbYesNo | plat::kMbDefButton2, 0xFFFFFF, "fehlt.jpg"), plat::kIdNo);
}

}  // namespace
