// The module view bases: layout capture and scaling, the background and
// picture-button placement, Enter and Esc, the drop-down slots and a view
// closing itself from its own handler.
#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/app.h"
#include "platform/ui/canvas.h"
#include "test_views.h"
#include "ui/background.h"
#include "ui/label_ctrl.h"
#include "views/bg_view_dlg.h"
#include "views/bitmap_ctrl.h"
#include "views/view_theme.h"

namespace {

namespace pui = plat::ui;
using pui::Rect;
using shelltest::TestView;

// Checks the bases of the module views in two steps: first the free functions that scale a layout,
// place a picture and paint the background, with plain numbers and canvases in memory, then live
// views in a host window. A live view captures its layout when it is made, and later sizes are
// worked out from that capture, not from the size before. The view colours are globals, read by
// the painting and by the views' labels. A live view ends through CloseView and is deleted when
// the pending events run, which alive_ shows.
TEST(ViewLayout, ScalesEachEntryFromItsCapturedRectangle) {
  const Rect captured{0, 0, 300, 150};
  struct Case {
    // The first flag marks a band, which keeps its whole size; the second a combo box, which keeps
    // its height but not its width.
    views::LayoutEntry entry;
    int w, h;
    Rect expected;
  } cases[] = {
      {{1, {10, 20, 110, 40}, false, false, 0}, 600, 300, {20, 40, 220, 80}},   // doubled
      {{2, {10, 20, 110, 40}, false, true, 0}, 600, 300, {20, 40, 220, 60}},    // combo keeps its height
      {{3, {10, 20, 110, 40}, true, false, 0}, 600, 300, {20, 40, 120, 60}},    // band only moves
      {{4, {7, 7, 17, 17}, false, false, 0}, 450, 225, {10, 10, 25, 25}},       // 10.5 truncated
      {{5, {10, 20, 110, 40}, false, false, 0}, 150, 75, {5, 10, 55, 20}},      // halved
  };
  for (const Case& c : cases) EXPECT_EQ(views::ScaleEntry(c.entry, captured, c.w, c.h), c.expected) << c.entry.id;
}

TEST(ViewLayout, NothingMovesWhileMinimisedOrBeforeCapture) {
  views::ViewLayout layout;
  EXPECT_TRUE(views::ScaleLayout(layout, 600, 300).empty());
  layout.template_id = 1;
  layout.client = {0, 0, 300, 150};
  ASSERT_TRUE(layout.Add({7, {1, 1, 5, 5}, false, false, 0}));
  EXPECT_TRUE(views::ScaleLayout(layout, 0, 300).empty());
  EXPECT_TRUE(views::ScaleLayout(layout, 600, 0).empty());
  EXPECT_EQ(views::ScaleLayout(layout, 600, 300).size(), 1u);
  // Entries are numbered from 1 and Count is one above the last number, so a single entry gives
  // Count 2 and Find 1. An unknown id gives -1.
  EXPECT_EQ(layout.Count(), 2);
  EXPECT_EQ(layout.Find(7), 1);
  EXPECT_EQ(layout.Find(8), -1);
}

TEST(ViewBackground, PictureIsCentredWhenItFitsAndStretchedOtherwise) {
  struct Case {
    int pw, ph;
    bool stretched;
    Rect dest;
  } cases[] = {
      {50, 40, false, {25, 30, 75, 70}},     // smaller: centred at its own size
      {150, 50, true, {0, 0, 100, 100}},     // wider
      {50, 150, true, {0, 0, 100, 100}},     // taller
      {100, 80, true, {0, 0, 100, 100}},     // exactly as wide, not taller
      {80, 100, false, {10, 0, 90, 100}},    // exactly as tall, narrower
  };
  for (const Case& c : cases) {
    // The two directions differ at the limit: a picture as wide as the client is stretched, one
    // only as tall is not. The 50 by 40 picture is centred at left (100 - 50) / 2 = 25 and top
    // (100 - 40) / 2 = 30.
    const ui::PicturePlacement p = ui::PlaceBackgroundPicture(100, 100, c.pw, c.ph);
    EXPECT_EQ(p.stretched, c.stretched) << c.pw << "x" << c.ph;
    EXPECT_EQ(p.dest, c.dest) << c.pw << "x" << c.ph;
  }
}

// The background is painted straight into the window's canvas: the picture
// stretched by nearest pixel over the whole client, the panel framed on top,
// only inside the paint's clip, and the canvas's pen and brush left as found.
TEST(ViewBackground, PaintsPictureAndPanelInPlaceAndLeavesThePenAsFound) {
  constexpr pui::Color kLeft = 0x0000FF, kRight = 0x00FF00, kPanel = 0xD6DFF7, kBack = 0x123456;
  // Kept to be put back at the end, since tests that run later in the same program read the same
  // globals.
  const pui::Color old_back = g_clrViewBk, old_panel = g_clrViewPanel;
  g_clrViewBk = kBack;
  g_clrViewPanel = kPanel;
  pui::ImageCanvas halves(80, 60);  // larger than the client: stretched
  halves.FillRect({0, 0, 40, 60}, kLeft);
  halves.FillRect({40, 0, 80, 60}, kRight);
  const pui::Image picture = halves.TakeImage();

  pui::ImageCanvas c(40, 30, 0xFFFFFF);
  c.SetPen({0xAA0000, 1, false});
  c.SetBrush({0x00AA00, false});
  views::PaintViewBackground(c, {0, 0, 40, 30}, &picture, {10, 10, 20, 20});
  c.Rectangle({30, 24, 34, 28});  // with the pen and brush set before
  const pui::Image out = c.TakeImage();
  EXPECT_EQ(out.PixelAt(0, 0), kLeft);
  // The picture shrinks by two, so its seam at column 40 falls on column 20. Columns 19 and 20
  // touch it from either side, where a smoothing stretch would mix the two colours.
  EXPECT_EQ(out.PixelAt(19, 29), kLeft);
  EXPECT_EQ(out.PixelAt(20, 0), kRight);
  EXPECT_EQ(out.PixelAt(39, 29), kRight);
  EXPECT_EQ(out.PixelAt(10, 10), 0x000000u);  // panel frame
  EXPECT_EQ(out.PixelAt(15, 15), kPanel);
  EXPECT_EQ(out.PixelAt(30, 24), 0xAA0000u);
  EXPECT_EQ(out.PixelAt(32, 26), 0x00AA00u);

  pui::ImageCanvas none(20, 10, 0xFFFFFF);
  // Without a picture and with an empty panel the client is filled with the view colour and
  // outlined in the panel colour.
  views::PaintViewBackground(none, {0, 0, 20, 10}, nullptr, {});
  const pui::Image plain = none.TakeImage();
  EXPECT_EQ(plain.PixelAt(0, 0), kPanel);  // the outline
  EXPECT_EQ(plain.PixelAt(5, 5), kBack);
  g_clrViewBk = old_back;
  g_clrViewPanel = old_panel;
}

// Only an opaque picture hides the view colour: where a stretched picture is
// transparent, the colour shows, outlined in the panel colour.
TEST(ViewBackground, ATransparentPictureShowsTheViewColourBehindIt) {
  constexpr pui::Color kMask = 0xFF00FF, kPicture = 0x0000FF, kPanel = 0xD6DFF7, kBack = 0x123456;
  const pui::Color old_back = g_clrViewBk, old_panel = g_clrViewPanel;
  g_clrViewBk = kBack;
  g_clrViewPanel = kPanel;
  pui::ImageCanvas strip(80, 60, kMask);  // larger than the client: stretched
  strip.FillRect({40, 0, 80, 60}, kPicture);
  // A cell width of 80 makes the whole strip one image, whose pixels in the mask colour become
  // transparent.
  const pui::ImageList masked(strip.TakeImage(), 80, kMask);
  ASSERT_FALSE(masked.At(0).IsOpaque());
  pui::ImageCanvas c(40, 30, 0xFFFFFF);
  views::PaintViewBackground(c, {0, 0, 40, 30}, &masked.At(0), {});
  const pui::Image out = c.TakeImage();
  EXPECT_EQ(out.PixelAt(0, 0), kPanel);
  // The transparent source columns 0 to 39 fall on columns 0 to 19 of the client, so column 10
  // shows the view colour and column 30 the picture.
  EXPECT_EQ(out.PixelAt(10, 15), kBack);
  EXPECT_EQ(out.PixelAt(30, 15), kPicture);
  g_clrViewBk = old_back;
  g_clrViewPanel = old_panel;
}

TEST(BitmapCtrl, ShrinksToFitKeepingProportionsButNeverEnlarges) {
  struct Case {
    int w, h, bw, bh;
    Rect expected;
  } cases[] = {
      {200, 100, 100, 50, {50, 25, 150, 75}},
      {200, 100, 400, 100, {0, 25, 200, 75}},
      {100, 100, 50, 200, {37, 0, 62, 100}},
      {100, 100, 100, 100, {0, 0, 100, 100}},
  };
  // The smaller of the two ratios applies, and never more than 1. 400 by 100 in 200 by 100 is
  // halved to 200 by 50 and starts at top 25; 50 by 200 in 100 by 100 becomes 25 by 100, and its
  // left edge 37.5 is cut to 37.
  for (const Case& c : cases) EXPECT_EQ(views::PlaceBitmap(c.w, c.h, c.bw, c.bh), c.expected) << c.bw << "x" << c.bh;
}

// A view in a shown host window, made as the child frame makes it.
class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_ = std::make_unique<pui::CustomWindow>();
    host_->Move({0, 0, 800, 600});
    host_->Show(true);
  }
  // The fixture does not own the view it returns: the test has to end it with CloseView and must
  // not use the pointer once the pending events have run after that.
  TestView* Make(int template_id = shelltest::kFormTemplate) {
    auto* v = new TestView(*host_, template_id, &alive_);
    EXPECT_EQ(v->CreateView(template_id, 0, *host_), 1);
    pui::ProcessPendingEvents();
    return v;
  }
  void Resize(TestView* v, int w, int h) {
    v->Move({0, 0, w, h});
    pui::ProcessPendingEvents();
  }
  std::unique_ptr<pui::CustomWindow> host_;
  int alive_ = 0;
};

TEST_F(ViewTest, ScalesFromTheCapturedLayoutAndBackAgain) {
  TestView* v = Make();
  // The expected values are derived from the captured pixels, because the template is in dialog
  // units, whose size in pixels depends on the font.
  const Rect client = v->Layout().client;
  ASSERT_GT(client.Width(), 0);
  const Rect edit = v->FindChild(shelltest::kFormEdit)->Geometry();
  const Rect combo = v->FindChild(shelltest::kFormCombo)->Geometry();
  const Rect band = v->FindChild(shelltest::kFormBand)->Geometry();
  std::vector<Rect> labels;
  // Both labels have id -1, so a search by id could not tell them apart; they are collected in
  // child order instead.
  for (pui::Window* c : v->Children())
    if (c->Id() == -1) labels.push_back(c->Geometry());
  ASSERT_EQ(labels.size(), 2u);

  Resize(v, client.Width() * 2, client.Height() * 2);
  const Rect e2 = v->FindChild(shelltest::kFormEdit)->Geometry();
  EXPECT_EQ(e2, (Rect{edit.left * 2, edit.top * 2, edit.left * 2 + edit.Width() * 2, edit.top * 2 + edit.Height() * 2}));
  const Rect c2 = v->FindChild(shelltest::kFormCombo)->Geometry();
  EXPECT_EQ(c2.Width(), combo.Width() * 2);
  EXPECT_EQ(c2.Height(), combo.Height());
  const Rect b2 = v->FindChild(shelltest::kFormBand)->Geometry();
  EXPECT_EQ(b2.left, band.left * 2);
  EXPECT_EQ(b2.Width(), band.Width());
  EXPECT_EQ(b2.Height(), band.Height());
  std::vector<Rect> moved;
  for (pui::Window* c : v->Children())
    if (c->Id() == -1) moved.push_back(c->Geometry());
  EXPECT_EQ(moved[0].top, labels[0].top * 2);  // each label sharing id -1 to its own place
  EXPECT_EQ(moved[1].top, labels[1].top * 2);

  // A size of nothing leaves the controls where they were, here at the doubled places.
  Resize(v, 0, 0);
  EXPECT_EQ(v->FindChild(shelltest::kFormEdit)->Geometry(), e2);
  Resize(v, client.Width(), client.Height());
  // Exactly the first rectangle again: scaling from the capture lets no rounding add up over
  // several resizes.
  EXPECT_EQ(v->FindChild(shelltest::kFormEdit)->Geometry(), edit);
  v->CloseView();
  EXPECT_EQ(alive_, 0);
}

TEST_F(ViewTest, TheSkinUsesTheViewColoursAndHidesThePanel) {
  // Set before the view is made, so that its labels are created with this colour.
  g_clrViewPanel = 0x123456;
  TestView* v = Make();
  int labels = 0;
  for (pui::Window* c : v->Children()) {
    if (auto* l = dynamic_cast<CLabelCtrl*>(c)) {
      ++labels;
      EXPECT_EQ(l->BkColor(), 0x123456u);
    }
  }
  EXPECT_EQ(labels, 2);
  EXPECT_FALSE(v->FindChild(7900)->IsVisible());
  // The template gives this control the caption "text", which the view has taken off.
  EXPECT_EQ(v->FindChild(shelltest::kFormBand)->Text(), "");
  v->CloseView();
}

TEST_F(ViewTest, OnlyTheFirst199ControlsAreRecordedAndMoved) {
  TestView* v = Make(shelltest::kManyTemplate);
  EXPECT_EQ(v->Layout().Count(), views::kLayoutEntries);
  // Control 1000 has entry 1, so 1198 has entry 199, the last one. From 1199 on the controls are
  // not recorded and stay put when the view grows.
  EXPECT_EQ(v->FindLayoutEntry(1198), 199);
  EXPECT_EQ(v->FindLayoutEntry(1199), -1);
  const Rect last = v->FindChild(1198)->Geometry();
  const Rect beyond = v->FindChild(1199)->Geometry();
  const Rect client = v->Layout().client;
  Resize(v, client.Width() * 2, client.Height() * 2);
  EXPECT_EQ(v->FindChild(1198)->Geometry().left, last.left * 2);
  EXPECT_EQ(v->FindChild(1199)->Geometry(), beyond);
  v->CloseView();
}

TEST_F(ViewTest, AViewCapturedWhileMinimisedStillScalesOnceShown) {
  TestView* v = Make();
  const Rect edit = v->FindChild(shelltest::kFormEdit)->Geometry();
  // The template's 200 by 100 dialog units in pixels. A capture at size zero takes this as the
  // client size, since an empty one would leave nothing to scale from.
  const Rect own = v->MapDialogRect(0, 0, 200, 100);
  Resize(v, 0, 0);
  v->CaptureLayout(shelltest::kFormTemplate);
  EXPECT_EQ(v->Layout().client, own);
  Resize(v, own.Width() * 2, own.Height() * 2);
  EXPECT_EQ(v->FindChild(shelltest::kFormEdit)->Geometry().left, edit.left * 2);
  v->CloseView();
}

TEST_F(ViewTest, EnterAndEscNeverCloseAView) {
  TestView* v = Make();
  v->FindChild(shelltest::kFormEdit)->SetFocus();
  v->OnKeyDown(pui::kKeyReturn, 0);
  v->OnKeyDown(pui::kKeyEscape, 0);
  // 1 and 2 are the usual dialog commands for OK and Cancel, sent here directly as well as through
  // the keys.
  v->OnCommand(1);
  v->OnCommand(2);
  pui::ProcessPendingEvents();
  EXPECT_TRUE(v->IsVisible());
  EXPECT_EQ(alive_, 1);
  v->CloseView();
}

TEST_F(ViewTest, AViewClosingItselfInItsHandlerGoesAfterTheHandler) {
  TestView* v = Make();
  EXPECT_TRUE(v->RouteCommand(shelltest::kCloseCommand));
  EXPECT_EQ(v->after_close, 1);  // the handler went on with a live view
  EXPECT_EQ(alive_, 1);
  // The deletion waits for this call, so v must not be used after it.
  pui::ProcessPendingEvents();
  EXPECT_EQ(alive_, 0);
}

TEST_F(ViewTest, TenDropDownSlots) {
  TestView* v = Make();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(v->RegisterDropDownMenu(100 + i, 200 + i), 1);
  // The eleventh is refused with 0, and slot 9 still holds the tenth pair, 109 and 209.
  EXPECT_EQ(v->RegisterDropDownMenu(111, 211), 0);
  EXPECT_EQ(v->drop_downs[9].command, 109);
  EXPECT_EQ(v->drop_downs[9].menu_id, 209);
  v->CloseView();
}

}  // namespace
