// The field control with a fixed-width measurer (at 12 points a character is 9
// pixels wide and a line 24 high): caption parsing, lookup by label, the font
// loop and its floor, the hit test, links, a rendered block, and what repaints.
#include <gtest/gtest.h>

#include "platform/ui/app.h"
#include "ui/field_ctrl.h"
#include "uikit_test_env.h"

namespace {

// Parses and lays out a block without any window. The measurer has fixed widths, so the pixel
// numbers in the tests below do not depend on installed fonts.
ui::FieldBlock Block(std::string_view caption, int height) {
  ui::FieldBlock b;
  b.ParseCaption(caption);
  uikit_test::FixedMeasurer m;
  b.Layout(m, height);
  return b;
}

// The first caption line is the title and each further line is a row. A <b> marks its row bold
// wherever it stands and is removed from the label, so "Name<b>:" becomes "Name:". A first line of
// "no", in either case, means that there is no title.
TEST(FieldBlock, CaptionGivesTitleLabelsAndBoldFlags) {
  ui::FieldBlock b;
  b.ParseCaption("Kundendaten\n<b>Nummer:\nFirma:\nName<b>:");
  EXPECT_EQ(b.Title(), "Kundendaten");
  EXPECT_TRUE(b.HasTitle());
  ASSERT_EQ(b.RowCount(), 3);
  EXPECT_EQ(b.Row(0).label, "Nummer:");
  EXPECT_TRUE(b.Row(0).bold);
  EXPECT_FALSE(b.Row(1).bold);
  EXPECT_EQ(b.Row(2).label, "Name:");
  EXPECT_TRUE(b.Row(2).bold);
  b.ParseCaption("NO\nA:\nB:\nC:");
  EXPECT_FALSE(b.HasTitle());
}

TEST(FieldBlock, WithoutTitleTheFirstRowStartsBelowTheTopGap) {
  // 3 rows at 12 points: row height 30, gap 7; 139 pixels leave exactly the two outer gaps free.
  const ui::FieldBlock no = Block("no\nNummer:\nFirma:\nName:", 139);
  EXPECT_EQ(no.Metrics().font_size, 120);
  EXPECT_EQ(no.Metrics().row_height, 30);
  EXPECT_EQ(no.Metrics().gap, 7);
  EXPECT_EQ(no.RowTop(0), 7);
  EXPECT_EQ(no.RowBottom(0), 37);
  const ui::FieldBlock titled = Block("Kunde\nNummer:\nFirma:\nName:", 400);
  // A title takes one row height with a gap above and below it: 15 + 30 + 15 = 60 pixels before
  // the first row.
  EXPECT_EQ(titled.RowTop(0), titled.Metrics().gap + titled.Metrics().gap + titled.Metrics().row_height);
  EXPECT_EQ(titled.Metrics().gap, 15);  // spread free height, at most half a row
}

// Sizes are in tenths of a point. As the height falls from 400 to 100, the layout steps down from
// 120 to 80. A height of 20 still gives 80, so the rows may then need more room than there is.
TEST(FieldBlock, FontShrinksByPointsAndStopsAtEight) {
  struct Case {
    int height;
    int size;
  } cases[] = {{400, 120}, {150, 110}, {140, 100}, {130, 90}, {100, 80}, {20, 80}};
  for (const Case& c : cases) {
    const ui::FieldBlock b = Block("Kunde\nNummer:\nFirma:\nName:", c.height);
    EXPECT_EQ(b.Metrics().font_size, c.size) << c.height;
    EXPECT_GT(b.Metrics().label_width, 0) << c.height;
    // The drawing size is limited separately: even a layout at 12 points reports at most 10 here.
    EXPECT_LE(b.DrawPoints(), 10);
  }
}

TEST(FieldBlock, FindFieldIgnoresCaseAndColons) {
  ui::FieldBlock b;
  b.ParseCaption("Kontakt\nTelefon:\nE-Mail:\nÄnderung:");
  // Row 1 must be found with a colon in front, behind or missing, and in any mix of case. The next
  // check needs case folding beyond ASCII, from "Ä" to "ä".
  for (const char* key : {"e-mail", "E-MAIL:", "E-Mail", ":e-mail:"}) EXPECT_EQ(b.FindField(key), 1) << key;
  EXPECT_EQ(b.FindField("änderung"), 2);
  EXPECT_EQ(b.FindField("Fax"), -1);
  EXPECT_EQ(b.SetValue("Fax", "1"), -1);
  // The setters return the index of the row they changed, or -1 for an unknown label.
  EXPECT_EQ(b.SetImage("telefon", 2), 0);
  EXPECT_EQ(b.SetLink("e-mail", 7), 1);
  EXPECT_EQ(b.Row(1).value_color, b.link_color);
  // Link 0 removes the link, and the value goes back to black.
  EXPECT_EQ(b.SetLinkAt(1, 0), 1);
  EXPECT_EQ(b.Row(1).value_color, 0x000000u);
  // An index past the last row is handed back unchanged, so this return value does not tell
  // whether a row was changed.
  EXPECT_EQ(b.SetLinkAt(100, 1), 100);
  b.SetValue("Telefon", "0711 1234");
  // Clearing resets values and images (-1 is no image) but keeps the labels, so the block can be
  // filled again without parsing.
  b.ClearValues();
  EXPECT_EQ(b.Row(0).value, "");
  EXPECT_EQ(b.Row(0).image, -1);
  EXPECT_EQ(b.Row(0).label, "Telefon:");
}

TEST(FieldBlock, HitTestFindsValueBoxesOnly) {
  // Label column: "Nummer:" 63 + 2 x 13 margin = 89; rows every 37 pixels, the first 7 being gap.
  const ui::FieldBlock no = Block("no\nNummer:\nFirma:\nName:", 139);
  ASSERT_EQ(no.Metrics().label_width, 89);
  // 176 is 139 plus one title row of 30 and its gap of 7. The gap stays 7 and every row moves down
  // by 37, so one table serves both blocks.
  const ui::FieldBlock titled = Block("Kunde\nNummer:\nFirma:\nName:", 176);
  ASSERT_EQ(titled.Metrics().gap, 7);
  // Row 0 spans 7 to 37 and row 1 starts at 44. The top and left edges do not count as hits: y 7
  // misses and 8 hits, x 89 misses. On the right the box ends at 300 - 13 = 287, so 286 is the
  // last hit.
  struct Case {
    int x, y, row;
  } cases[] = {
      {100, 10, 0}, {100, 5, -1}, {100, 7, -1}, {100, 8, 0},  {100, 45, 1}, {100, 44, -1},
      {100, 85, 2}, {100, 80, -1}, {100, 120, -1}, {50, 10, -1}, {89, 10, -1}, {287, 10, -1}, {286, 10, 0}, {100, -3, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(no.HitTest({c.x, c.y}, 300), c.row) << c.x << "," << c.y;
    EXPECT_EQ(titled.HitTest({c.x, c.y + 37}, 300), c.row) << c.x << "," << c.y << " with title";
  }
}

TEST(FieldCtrl, ChildSlotsAndRenderedBlock) {
  plat::ui::CustomWindow host;
  auto* field = host.Add(std::make_unique<CFieldCtrl>(), {0, 0, 260, 150});
  field->SetText("Kundendaten\n<b>Nummer:\nFirma:\nE-Mail:");
  field->ParseCaption();
  field->SetValue("Nummer", "10042");
  field->SetValue("Firma", "Beispiel GmbH");
  field->SetValue("E-Mail", "info@example.de");
  field->SetLink("E-Mail", 1);
  plat::ui::CustomWindow other;
  // Slots are handed out in order from 0, and the same window may take several. Once all are used,
  // the next call returns -1.
  for (int i = 0; i < CFieldCtrl::kChildSlots; ++i) EXPECT_EQ(field->AddChildWindow(&other, false), i);
  EXPECT_EQ(field->AddChildWindow(&other), -1);
  plat::ui::CustomWindow plain_host;
  // A second control with the same content but no embedded windows, so the picture shows the whole
  // block.
  auto* plain = plain_host.Add(std::make_unique<CFieldCtrl>(), {0, 0, 260, 150});
  plain->SetText(field->Text());
  plain->ParseCaption();
  plain->SetValue("Nummer", "10042");
  plain->SetValue("Firma", "Beispiel GmbH");
  plain->SetValue("E-Mail", "info@example.de");
  plain->SetLink("E-Mail", 1);
  plat::ui::ImageCanvas canvas(260, 150);
  plat::ui::DrawItemInfo info;
  info.rect = plain->ClientRect();
  // Paints straight into an image, so no window has to be shown.
  plain->OnDrawItem(canvas, info);
  const plat::ui::Image shot = canvas.TakeImage();
  uikit_test::SaveScreen(shot, "field_control.png");
  EXPECT_EQ(shot.PixelAt(0, 0), 0x000000u);   // frame
  EXPECT_EQ(shot.PixelAt(3, 3), 0x524841u);   // title bar
  const int mid = (plain->Block().RowTop(1) + plain->Block().RowBottom(1)) / 2;
  EXPECT_EQ(plain->Block().HitTest({plain->Block().Metrics().label_width + 5, mid}, 260), 1);
  // The handler returns false even on a hit; the row is read from GetClickedField. The click lies
  // 5 pixels right of the label column, halfway down row 1.
  EXPECT_EQ(plain->OnMouseDown({{plain->Block().Metrics().label_width + 5, mid}, plat::ui::kMouseLeft}), false);
  EXPECT_EQ(plain->GetClickedField(), 1);
  // A click on the label column clears the row remembered from the click before.
  plain->OnMouseDown({{5, mid}, plat::ui::kMouseLeft});
  EXPECT_EQ(plain->GetClickedField(), -1);
}

TEST(FieldCtrl, EmbeddedWindowsAreFramedAndLeftOut) {
  plat::ui::CustomWindow host;
  auto* field = host.Add(std::make_unique<CFieldCtrl>(), {0, 0, 260, 150});
  auto* list = host.Add(std::make_unique<plat::ui::CustomWindow>(), {100, 100, 200, 130});
  field->SetText("no\nA:");
  field->ParseCaption();
  field->SetBkColor(0xF0DCD2);
  EXPECT_EQ(field->AddChildWindow(list), 0);
  // The canvas starts white, so a pixel that is still white was left out by the control.
  plat::ui::ImageCanvas canvas(260, 150, 0xFFFFFF);
  plat::ui::DrawItemInfo info;
  info.rect = field->ClientRect();
  field->OnDrawItem(canvas, info);
  const plat::ui::Image shot = canvas.TakeImage();
  // The window starts at x 100, so its frame is the pixel column at 99. At 97 the control's own
  // background shows again.
  EXPECT_EQ(shot.PixelAt(99, 110), 0x000000u);   // frame around the window
  EXPECT_EQ(shot.PixelAt(120, 115), 0xFFFFFFu);  // the window's own area is not painted
  EXPECT_EQ(shot.PixelAt(97, 110), 0xF0DCD2u);
}

// Counts the paints of a block and of the window it lies on.
class CountedField : public CFieldCtrl {
 public:
  // Counts and then paints as usual, so any repaint caused by the real drawing code is counted
  // too.
  void OnDrawItem(plat::ui::Canvas& canvas, const plat::ui::DrawItemInfo& info) override {
    ++paints;
    CFieldCtrl::OnDrawItem(canvas, info);
  }
  int paints = 0;
};

class CountedHost : public plat::ui::CustomWindow {
 public:
  bool OnPaint(plat::ui::Canvas& canvas) override {
    ++paints;
    canvas.FillRect(ClientRect(), 0xFFFFFF);
    return true;
  }
  int paints = 0;
};

// A block paints when it is invalidated, once, and nothing beneath it; a block
// with an embedded window does not keep painting itself and the window.
TEST(FieldCtrl, PaintsOnceWhenInvalidatedAndNothingBeneath) {
  CountedHost host;
  host.Move({0, 0, 400, 300});
  auto* alone = host.Add(std::make_unique<CountedField>(), {0, 0, 200, 140});
  auto* framing = host.Add(std::make_unique<CountedField>(), {0, 150, 400, 300});
  auto* inner = host.Add(std::make_unique<plat::ui::CustomWindow>(), {20, 190, 380, 280});
  alone->SetText("Kundendaten\nNummer:\nFirma:");
  alone->ParseCaption();
  framing->SetText("Rechnungen");
  framing->ParseCaption();
  framing->AddChildWindow(inner);
  host.Show(true);
  plat::ui::ProcessPendingEvents();
  // Without a first paint, the zero counts below would prove nothing.
  ASSERT_GT(framing->paints, 0);
  const auto settle = [&] {
    host.paints = alone->paints = framing->paints = 0;
    // Several rounds, because a control that invalidates itself or its neighbour while painting
    // would show up only in a later one.
    for (int i = 0; i < 4; ++i) plat::ui::ProcessPendingEvents();
  };
  settle();
  EXPECT_EQ(framing->paints, 0);
  EXPECT_EQ(host.paints, 0);
  alone->SetValue("Firma", "Beispiel GmbH");
  alone->Invalidate();
  settle();
  EXPECT_EQ(alone->paints, 1);
  EXPECT_EQ(framing->paints, 0);
  // The host lies beneath the block, and its count of 0 shows that the block was redrawn without
  // first repainting the background.
  EXPECT_EQ(host.paints, 0);
}

}  // namespace
