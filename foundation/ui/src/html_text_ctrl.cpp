// The rich-text control: lazy layout into a buffer, scrolling, links and inline buttons.
#include "ui/html_text_ctrl.h"

#include <algorithm>

#include "platform/ui/scroll_metrics.h"
#include "ui/skin.h"
#include "ui/theme.h"
#include "ui/url_opener.h"

namespace ui {

// Shows rich text by laying it out once, painting it whole into an off-screen image and copying
// the visible slice on each draw. Setters and resizing only clear valid_; the next OnDrawItem sees
// that, or a changed text, and calls RenderToBuffer, which refreshes layout_, buffer_ and the
// scroll range together. ScrollState holds the offset into that image, and both drawing and hit
// testing add it. Mouse handling looks up hot spots in layout_, so it works on the layout that was
// last rendered.
void ScrollState::SetRange(int content_height, int client_height) {
  max_ = std::max(content_height - client_height, 0);
  pos_ = std::min(pos_, max_);
}

// Returns true only when the position moved, so the caller can skip a repaint. The target is
// clamped to 0..max_: at position 25 of 30, a page step of 10 aims at 35 and stops at 30.
bool ScrollState::Scroll(plat::ui::ScrollRequest request, int thumb, int page_step) {
  using plat::ui::ScrollRequest;
  int next = pos_;
  switch (request) {
    case ScrollRequest::kLineUp: next -= 1; break;
    case ScrollRequest::kLineDown: next += 1; break;
    case ScrollRequest::kPageUp: next -= page_step; break;
    case ScrollRequest::kPageDown: next += page_step; break;
    case ScrollRequest::kThumbPosition: case ScrollRequest::kThumbTrack: next = thumb; break;
    case ScrollRequest::kTop: next = 0; break;
    case ScrollRequest::kBottom: next = max_; break;
  }
  next = std::clamp(next, 0, max_);
  if (next == pos_) return false;
  pos_ = next;
  return true;
}

}  // namespace ui

// The text is copied from a buffer filled in the background colour over the
// whole area, so nothing beneath the control is painted again when it repaints.
CHtmlTextCtrl::CHtmlTextCtrl(const ui::RichTextDialect& dialect)
    : plat::ui::Button(plat::ui::ButtonType::kOwnerDraw), dialect_(dialect) {
  SetOpaque(true);
}

CHtmlTextCtrl* CHtmlTextCtrl::SubclassWithScrollBar(int id, plat::ui::Window& dialog, const ui::RichTextDialect& dialect) {
  CHtmlTextCtrl* c = ui::SubclassDlgItem(dialog, id, std::make_unique<CHtmlTextCtrl>(dialect));
  // The subclassing can yield null, which is handed on to the caller. The style bit is what later
  // lets RenderToBuffer and UpdateScrollRange use a scroll bar.
  if (c) c->AddStyle(plat::ui::kStyleVScroll);
  return c;
}

void CHtmlTextCtrl::SetBkColor(plat::ui::Color c) {
  back_ = c;
  // The colour is baked into the buffer, so a repaint alone would copy the old one.
  valid_ = false;
  Invalidate();
}

void CHtmlTextCtrl::SetImageList(int bitmap_id, int image_width) {
  const plat::ui::Image strip = ui::ResourceModule().LoadBitmap(bitmap_id);
  images_ = strip.IsNull() ? plat::ui::ImageList() : plat::ui::ImageList(strip, image_width, 0x800080);
  image_width_ = image_width;
  valid_ = false;
}

std::string CHtmlTextCtrl::ShownText() const {
  std::string t = Text();
  // A line feed in the window text counts as a plain space.
  std::replace(t.begin(), t.end(), '\n', ' ');
  return t;
}

// Computes a layout without touching layout_ or the buffer, so MeasureHeight can call it at any
// time. The 1 by 1 canvas is there only to measure text on; nothing is painted on it.
ui::RichTextLayout CHtmlTextCtrl::Layout(const std::string& text, int width) {
  plat::ui::ImageCanvas scratch(1, 1);
  ui::CanvasMeasurer measurer(scratch);
  ui::RichTextImages images;
  images.image_width = image_width_;
  images.load_bitmap = [](int id) { return ui::ResourceModule().LoadBitmap(id); };
  images.inline_bitmap = inline_bitmap_;
  const plat::ui::Rect area{0, 0, width, ClientRect().Height()};
  return ui::LayoutRichText(text, area, measurer, images, dialect_);
}

int CHtmlTextCtrl::MeasureHeight() { return Layout(ShownText(), ClientRect().Width()).bottom; }

void CHtmlTextCtrl::RenderToBuffer(const std::string& text) {
  const plat::ui::Rect client = ClientRect();
  // While the bar shows it is not part of the client area: lay out against the
  // whole width and take the bar off once, when the new content needs it.
  const bool bar_shown = scroll_bar_made_ && scroll_.Max() > 0;
  // With a client width of 183 and a shown bar of 17 the full width is 200. Starting from 183
  // would take the bar off twice.
  const int full_width = client.Width() + (bar_shown ? plat::ui::VerticalScrollBarWidth() : 0);
  scroll_.Reset();
  layout_ = Layout(text, full_width);
  // Content taller than the control gets the scroll bar, which takes its width from the text.
  const bool scrolls = (Style() & plat::ui::kStyleVScroll) && layout_.bottom > client.Height();
  // The first layout only tells whether the text is too tall. The narrower one replaces it,
  // because lines may break elsewhere and the hot spots move with them.
  if (scrolls) layout_ = Layout(text, full_width - plat::ui::VerticalScrollBarWidth());
  page_step_ = layout_.base_line;
  content_height_ = layout_.bottom;
  // At least as tall as the control, so short text still has background below it to copy.
  const int height = std::max(client.Height(), content_height_);
  // A control with no width or height still gets an image of at least one pixel each way.
  plat::ui::ImageCanvas buffer(std::max(client.Width(), 1), std::max(height, 1), back_);
  ui::PaintRichText(buffer, layout_, images_.Count() > 0 ? &images_ : nullptr);
  buffer_ = buffer.TakeImage();
  valid_ = true;
  UpdateScrollRange();
}

void CHtmlTextCtrl::UpdateScrollRange() {
  scroll_.SetRange(content_height_, ClientRect().Height());
  // Without the scroll bar style the range is still kept in scroll_, but no bar is made.
  if (!(Style() & plat::ui::kStyleVScroll)) return;
  // The layer's scroll bar appears with its first range; content that fits needs none.
  if (scroll_.Max() == 0 && !scroll_bar_made_) return;
  // Once the bar exists it is also told of a maximum of 0, so that it follows when the content
  // shrinks to fit.
  SetScrollInfo(0, scroll_.Max(), 1, scroll_.Pos());
  scroll_bar_made_ = true;
}

void CHtmlTextCtrl::OnDrawItem(plat::ui::Canvas& canvas, const plat::ui::DrawItemInfo& info) {
  const std::string text = ShownText();
  // The text is compared on each draw, so a changed window text is picked up without a notice.
  if (text != cached_text_ || !valid_) {
    RenderToBuffer(text);
    cached_text_ = text;
  }
  // Read after the rendering above, which may have changed the scroll position.
  const plat::ui::Rect src = plat::ui::Rect::FromSize(0, scroll_.Pos(), info.rect.Width(), info.rect.Height());
  canvas.Blit(buffer_, src, info.rect.left, info.rect.top);
}

void CHtmlTextCtrl::OnScroll(plat::ui::ScrollRequest request, int pos) {
  // A request that moves nothing, such as line up at the top, ends here without a repaint.
  if (!scroll_.Scroll(request, pos, page_step_)) return;
  if (scroll_bar_made_) SetScrollInfo(0, scroll_.Max(), 1, scroll_.Pos());
  UpdateNow();
}

void CHtmlTextCtrl::OnSize(int, int) { valid_ = false; }

int CHtmlTextCtrl::HitTest(plat::ui::Point client) const {
  // Hot spots are in content coordinates: with the text scrolled by 40, a point at y 10 is looked
  // up at y 50. A negative result means no spot.
  return ui::HitTestHotSpots(layout_.hot_spots, {client.x, client.y + scroll_.Pos()});
}

void CHtmlTextCtrl::OnMouseMove(const plat::ui::MouseEvent& e) {
  if (HitTest(e.pos) >= 0) ui::ShowHandCursor(*this, dialect_.hand_cursor);
  else SetCursor(plat::ui::CursorShape::kArrow);
}

bool CHtmlTextCtrl::OnMouseDown(const plat::ui::MouseEvent& e) {
  // Forgotten on each press, so an earlier button does not linger when the next press lands
  // elsewhere.
  clicked_button_ = -1;
  const int hit = HitTest(e.pos);
  if (hit < 0) return false;
  ui::ShowHandCursor(*this, dialect_.hand_cursor);
  const ui::HotSpot& spot = layout_.hot_spots[static_cast<std::size_t>(hit)];
  switch (spot.kind) {
    case ui::HotSpotKind::kWebLink:
      ui::OpenUrlInBrowser(spot.text);
      return true;
    case ui::HotSpotKind::kMailLink:
      if (dialect_.mail_clicks) ui::MailTo(spot.text);
      // In a dialect without mail clicks the press counts as unhandled, like one on plain text.
      return dialect_.mail_clicks;
    case ui::HotSpotKind::kButton:
      // Keeps the index into layout_.hot_spots and returns false, so the press is not consumed
      // here, unlike one on a web link.
      clicked_button_ = hit;
      return false;
    case ui::HotSpotKind::kNone: break;
  }
  return false;
}

void CHtmlTextCtrl::OnDestroy() {
  images_ = plat::ui::ImageList();
  buffer_.Clear();
  valid_ = false;
}
