// The export as callers bind it: loaded by name from the executable's folder,
// cancelled by the user, it returns 1 and leaves the block as it was.
#include <gtest/gtest.h>

#include <cstring>

#include "druckwahl/print_dialog_params.h"
#include "platform/dynlib.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/dialog.h"
#include "platform/ui/modal_watch.h"

namespace {

TEST(PrintDialogExport, CancelReturnsOneAndNoContext) {
  plat::DynamicLibrary lib;
  ASSERT_TRUE(lib.Open("libdruckwahl.so")) << lib.error();
  auto* print_dialog = reinterpret_cast<PrintDialogFunction*>(lib.Symbol("PrintDialog"));
  ASSERT_NE(print_dialog, nullptr);
  EXPECT_EQ(lib.Symbol("_ZN9druckwahl13FontSizeIndexEi"), nullptr);  // the library's own code stays hidden
  std::string caption;
  plat::ui::WhenModal([&](const plat::ui::ModalWindow& m) {
    if (!m.window) return false;
    caption = m.title;
    m.window->OnCommand(plat::kIdCancel);
    return true;
  });
  PrintDialogParams params{1, 1, 12, 1, 0, 2};
  const PrintDialogParams before = params;
  EXPECT_EQ(print_dialog(&params), 1);
  EXPECT_EQ(caption, "Drucken");
  EXPECT_EQ(std::memcmp(&params, &before, sizeof params), 0);
}

}  // namespace
