// The rich-text control on a window: scroll range, steps and reset after a new
// text, clicks on links and inline buttons with the scroll offset, the address
// checks of the opener, and a rendered sample.
#include <gtest/gtest.h>

#include "platform/ui/app.h"
#include "platform/ui/scroll_metrics.h"
#include "testsupport/recording_sink.h"
#include "ui/html_text_ctrl.h"
#include "ui/url_opener.h"
#include "uikit_test_env.h"

namespace {

using plat::ui::ScrollRequest;

// Drives the HTML text control without a screen: a test sets a text, paints it into an image
// canvas, and then reads the scroll range and hot spots or sends clicks straight to the control.
// The opener below puts itself in the place of the program's URL opener for its own lifetime, so a
// followed link ends up in a list and no browser starts. Its destructor sets the opener to null
// and does not bring back an earlier one, so two of them must not overlap. The last tests call the
// opener functions directly and render a sample picture.
class RecordingOpener : public ui::IUrlOpener {
 public:
  RecordingOpener() { ui::SetUrlOpener(this); }
  ~RecordingOpener() override { ui::SetUrlOpener(nullptr); }
  bool OpenUrl(const std::string& url) override {
    opened.push_back(url);
    return result;
  }
  bool MailTo(const std::string& addresses) override {
    mailed.push_back(addresses);
    return true;
  }
  std::vector<std::string> opened, mailed;
  // What OpenUrl reports to its caller; false plays a browser that cannot be started. MailTo
  // ignores it.
  bool result = true;
};

// Every line ends in a break, so text appended by a test starts on a line of its own: Lines(1) +
// "neu" gives two lines.
std::string Lines(int n) {
  std::string t;
  for (int i = 0; i < n; ++i) t += "Zeile " + std::to_string(i) + "<br>";
  return t;
}

class HtmlCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The host takes ownership, so ctrl is a plain pointer that lives as long as the host. The 200
    // x 60 size is repeated in Draw and in the scroll arithmetic; change them together.
    ctrl = host->Add(std::make_unique<CHtmlTextCtrl>(), {0, 0, 200, 60});
    ctrl->AddStyle(plat::ui::kStyleVScroll);
  }
  plat::ui::Image Draw() {
    plat::ui::ImageCanvas canvas(200, 60);
    plat::ui::DrawItemInfo info;
    info.rect = ctrl->ClientRect();
    ctrl->OnDrawItem(canvas, info);
    return canvas.TakeImage();
  }
  // Turns a hot spot's content rectangle into a click in window coordinates, one pixel inside its
  // corner. With the text scrolled by 100, a spot at content top 150 is clicked at y = 51.
  plat::ui::MouseEvent At(const plat::ui::Rect& content) const {
    return {{content.left + 1, content.top + 1 - ctrl->Scroll().Pos()}, plat::ui::kMouseLeft};
  }
  std::unique_ptr<plat::ui::CustomWindow> host = std::make_unique<plat::ui::CustomWindow>();
  CHtmlTextCtrl* ctrl = nullptr;
};

TEST_F(HtmlCtrlTest, ScrollsByPixelsAndPagesWithinTheRange) {
  ctrl->SetText(Lines(30));
  Draw();
  // The range is the content height less the 60 visible pixels, so the last position shows the end
  // of the text at the lower edge.
  const int max = ctrl->MeasureHeight() - 60;
  ASSERT_GT(max, 0);
  EXPECT_EQ(ctrl->Scroll().Max(), max);
  const int page = ctrl->PageStep();
  EXPECT_GT(page, 10);
  // The steps build on each other, each starting where the one before stopped. Line up at 0 stays
  // at 0, a line down moves one pixel, and thumb values outside the range are clamped: 100000 to
  // max, -5 to 0. The thumb number matters for the two thumb requests and is 0 elsewhere.
  struct Step {
    ScrollRequest request;
    int thumb;
    int pos;
  } steps[] = {
      {ScrollRequest::kLineUp, 0, 0},          {ScrollRequest::kLineDown, 0, 1},
      {ScrollRequest::kPageDown, 0, 1 + page}, {ScrollRequest::kLineUp, 0, page},
      {ScrollRequest::kThumbTrack, 100000, max}, {ScrollRequest::kLineDown, 0, max},
      {ScrollRequest::kPageUp, 0, max - page}, {ScrollRequest::kThumbPosition, -5, 0},
  };
  for (const Step& s : steps) {
    ctrl->OnScroll(s.request, s.thumb);
    EXPECT_EQ(ctrl->Scroll().Pos(), s.pos) << static_cast<int>(s.request);
  }
  // Moves away from 0 first; otherwise the reset by the new text could not be seen.
  ctrl->OnScroll(ScrollRequest::kThumbTrack, 40);
  ctrl->SetText(Lines(1) + "neu");
  Draw();
  EXPECT_EQ(ctrl->Scroll().Pos(), 0);
  EXPECT_EQ(ctrl->Scroll().Max(), 0);
}

TEST_F(HtmlCtrlTest, ClicksOnLinksAndButtonsCountTheScrollOffset) {
  RecordingOpener opener;
  // Twelve lines push the links below the visible part, so they can be reached only after
  // scrolling.
  ctrl->SetText(Lines(12) + "http://example.de/seite mailto:kasse@example.de <button>Weiter</button> ende");
  Draw();
  ctrl->OnScroll(ScrollRequest::kThumbTrack, 100000);
  const auto spots = ctrl->HotSpots();
  ASSERT_EQ(spots.size(), 3u);
  // With an offset of 0, content and window coordinates would be equal and the clicks would prove
  // nothing.
  ASSERT_GT(ctrl->Scroll().Pos(), 0);

  EXPECT_TRUE(ctrl->OnMouseDown(At(spots[0].rect)));
  EXPECT_EQ(opener.opened, (std::vector<std::string>{"http://example.de/seite"}));
  EXPECT_TRUE(ctrl->OnMouseDown(At(spots[1].rect)));
  EXPECT_EQ(opener.mailed, (std::vector<std::string>{"kasse@example.de"}));
  EXPECT_EQ(ctrl->GetClickedButton(), -1);
  // An inline button lets the click go on to the parent and remembers its index.
  EXPECT_FALSE(ctrl->OnMouseDown(At(spots[2].rect)));
  // The index counts all hot spots, links included, so the button after two links is 2 and not 0.
  EXPECT_EQ(ctrl->GetClickedButton(), 2);
  // The same point without the offset hits nothing.
  EXPECT_FALSE(ctrl->OnMouseDown({{spots[0].rect.left + 1, spots[0].rect.top + 1}, plat::ui::kMouseLeft}));
  // A click that hits nothing also clears the remembered button, from 2 back to -1.
  EXPECT_EQ(ctrl->GetClickedButton(), -1);
  EXPECT_EQ(opener.opened.size(), 1u);
}

TEST_F(HtmlCtrlTest, TallContentLeavesRoomForTheScrollBar) {
  std::string text = Lines(10);
  for (int i = 0; i < 9; ++i) text += "Seite http://x.de/" + std::to_string(i) + " ";
  ctrl->SetText(text);
  Draw();
  const int right = 200 - plat::ui::VerticalScrollBarWidth() - 3;
  // Checked first, because an empty list would let the loop pass without comparing anything.
  ASSERT_EQ(ctrl->HotSpots().size(), 9u);
  for (const ui::HotSpot& s : ctrl->HotSpots()) EXPECT_LE(s.rect.right, right) << s.text;
}

TEST_F(HtmlCtrlTest, NewTextWhileTheScrollBarShowsKeepsTheTextWidth) {
  std::string text = Lines(10);
  for (int i = 0; i < 9; ++i) text += "Seite http://x.de/" + std::to_string(i) + " ";
  ctrl->SetText(text);
  Draw();
  const std::vector<ui::HotSpot> first = ctrl->HotSpots();
  // The first text was set before any scroll bar showed, this one while it shows. If the bar's
  // width were taken off a second time, the lines would wrap earlier and the rectangles differ.
  // The break at the end moves no link.
  ctrl->SetText(text + "<br>");
  Draw();
  ASSERT_EQ(ctrl->HotSpots().size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(ctrl->HotSpots()[i].rect, first[i].rect) << i;
}

TEST_F(HtmlCtrlTest, MessageBoxBuildShowsMailLinksWithoutReacting) {
  RecordingOpener opener;
  auto* mb = host->Add(std::make_unique<CHtmlTextCtrl>(ui::kMessageBoxDialect), {0, 0, 300, 60});
  mb->SetText("mailto:kasse@example.de");
  plat::ui::ImageCanvas canvas(300, 60);
  plat::ui::DrawItemInfo info;
  info.rect = mb->ClientRect();
  mb->OnDrawItem(canvas, info);
  // The link is still found as a hot spot, so the refused click below comes from the dialect and
  // not from a missing link.
  ASSERT_EQ(mb->HotSpots().size(), 1u);
  EXPECT_FALSE(mb->OnMouseDown({{mb->HotSpots()[0].rect.left + 1, 3}, plat::ui::kMouseLeft}));
  EXPECT_TRUE(opener.mailed.empty());
}

TEST(UrlOpener, OnlyWebAndMailAddressesAreHandedOn) {
  struct Case {
    const char* url;
    bool ok;
  } cases[] = {
      {"http://example.de", true}, {"HTTPS://example.de/a?b=c", true}, {"mailto:a@example.de", true},
      {"http://", false},          {"ftp://example.de", false},        {"file:///etc/passwd", false},
      {"-http://x", false},        {"http://a b", false},              {"http://a\nb", false},
      {"javascript:alert(1)", false},
  };
  RecordingOpener opener;
  for (const Case& c : cases) {
    EXPECT_EQ(ui::IsOpenableUrl(c.url), c.ok) << c.url;
    EXPECT_EQ(ui::OpenUrlInBrowser(c.url), c.ok) << c.url;
  }
  // Just the three accepted addresses arrive. The mailto one counts here too, since
  // OpenUrlInBrowser passes it to OpenUrl and not to MailTo.
  EXPECT_EQ(opener.opened.size(), 3u);
  EXPECT_FALSE(ui::MailTo("-oProxyCommand=x"));
  EXPECT_TRUE(ui::MailTo("a@example.de;b@example.de"));
  EXPECT_EQ(opener.mailed, (std::vector<std::string>{"a@example.de;b@example.de"}));
}

TEST(UrlOpener, MissingBrowserIsReported) {
  RecordingOpener opener;
  opener.result = false;
  // Must exist before the call below, whose message it collects.
  testsupport::RecordingSink messages;
  EXPECT_FALSE(ui::OpenUrlInBrowser("https://example.de"));
  EXPECT_EQ(messages.texts, (std::vector<std::string>{
                                "Der Webbrowser wurde nicht gefunden. Die Funktion kann nur ausgef\xC3\xBChrt werden, "
                                "wenn auf dem Desktop ein Webbrowser eingerichtet ist."}));
}

TEST(HtmlCtrlPicture, SampleRendersToPng) {
  auto host = std::make_unique<plat::ui::CustomWindow>();
  auto* ctrl = host->Add(std::make_unique<CHtmlTextCtrl>(), {0, 0, 360, 200});
  ctrl->SetBkColor(0xF0DCD2);
  // The last part goes through EscapeRichText so that "<9050>" is drawn as text and not read as a
  // tag.
  ctrl->SetText(
      "<h1>Rechnung</h1><br><strong>Kunde:</strong><tab80>Beispiel GmbH<br><yellowline>Offen:<tab80>2 Posten<br>"
      "<hr>Summe<rtab200>1.234,50<br><red>Bitte bis zum 31.12. zahlen.</red><br>"
      "Fragen an mailto:kasse@example.de oder http://example.de <smallhr>" +
      ui::EscapeRichText("Antwort der Bank: <9050> Teilweise fehlerhaft"));
  plat::ui::ImageCanvas canvas(360, 200);
  plat::ui::DrawItemInfo info;
  info.rect = ctrl->ClientRect();
  ctrl->OnDrawItem(canvas, info);
  const plat::ui::Image shot = canvas.TakeImage();
  uikit_test::SaveScreen(shot, "rich_text.png");
  // The corner lies beyond the text, so it shows that the background fills the whole control.
  EXPECT_EQ(shot.PixelAt(359, 199), 0xF0DCD2u);
}

}  // namespace
