// Resources of a module: embedded PNG artwork as bitmaps and image strips with
// the mask colour, strings, menus and missing entries; the main window with a
// toolbar from the artwork, saved as a picture.
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "platform/ui/main_window.h"
#include "platform/ui/resources.h"
#include "test_artwork.h"
#include "ui_test_env.h"

namespace plat::ui {
namespace {

Module ArtModule() {
  Module m("art");
  m.AddBitmap(130, test_artwork_check_strip_png());
  m.AddBitmap(200, test_artwork_tool_strip_png());
  m.AddString(32771, "Neuen Kunden anlegen\nNeu");
  m.AddMenu({128, {{"&Datei", 0, {{"&Beenden", 57665, {}}}}}});
  m.AddToolbar({128, 200, 22, 20, {32771, 0, 32772}});
  return m;
}

TEST(Resources, LookUpByNumberAndMissOnUnknownNumbers) {
  const Module m = ArtModule();
  EXPECT_EQ(m.LoadString(32771), "Neuen Kunden anlegen\nNeu");
  EXPECT_EQ(m.LoadString(1), "");
  ASSERT_NE(m.FindMenu(128), nullptr);
  EXPECT_EQ(m.FindMenu(128)->items[0].items[0].id, 57665);
  EXPECT_EQ(m.FindDialog(128), nullptr);
  EXPECT_EQ(m.FindToolbar(128)->commands.size(), 3u);
  EXPECT_TRUE(m.LoadBitmap(999).IsNull());
  const Image check = m.LoadBitmap(130);
  EXPECT_EQ(check.Width(), 26);
  const ImageList boxes(check, 13, 0xFF00FF);
  EXPECT_EQ(boxes.Count(), 2);
}

TEST(Resources, ToolbarStripMaskIsTransparent) {
  const Module m = ArtModule();
  const ImageList tools(m.LoadBitmap(200), 22, 0xFF00FF);
  ASSERT_EQ(tools.Count(), 2);
  EXPECT_EQ(tools.ImageSize(), (Size{22, 20}));
  ImageCanvas c(22, 20, 0x00FF00);
  c.DrawListImage(tools, 0, 0, 0);
  const Image out = c.TakeImage();
  EXPECT_EQ(out.PixelAt(0, 0), 0x00FF00u);   // mask: the background shows
  EXPECT_EQ(out.PixelAt(5, 2), 0x000000u);   // the page's outline

  MainWindow frame;
  frame.SetTitle("Rechnung");
  auto bar = std::make_unique<Toolbar>();
  bar->SetImages(tools);
  const std::string tip = m.LoadString(32771);
  bar->AddButton({32771, 0, tip.substr(tip.find('\n') + 1), false, false, tip.substr(0, tip.find('\n'))});
  bar->AddButton({0, -1, "", false, false, ""});
  bar->AddButton({32772, 1, "Suchen", true, false, "Suchen"});
  frame.SetToolbar(std::move(bar));
  frame.Status().SetPanes({200, -1});
  frame.Status().SetPaneText(0, "Bereit");
  QWidget* w = test::WidgetOf(frame);
  w->resize(400, 240);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  const Rect first = frame.CurrentToolbar()->ButtonRect(32771), split = frame.CurrentToolbar()->ButtonRect(32772);
  EXPECT_EQ(split.left, first.right + 8);  // after the separator
  EXPECT_GE(split.Width(), 22 + 8 + 12);   // image, padding and the drop-down arrow
  EXPECT_GT(first.Height(), 20 + 8);        // the label sits under the image
  QDir().mkpath(UI_SCREENS_DIR);
  EXPECT_TRUE(w->grab().save(QStringLiteral(UI_SCREENS_DIR "/main_window.png")));
}

}  // namespace
}  // namespace plat::ui
