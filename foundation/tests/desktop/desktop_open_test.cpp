// Outside programs: what xdg-open gets for addresses, files and the manual, and
// what is refused before anything starts.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/data_path.h"
#include "ui/desktop_open.h"
#include "ui/mail.h"
#include "ui/url_opener.h"

namespace {

// Replaces the real program start with a recorder and checks what would have been launched. The
// starter that SetUp installs notes each program with its argument vector in starts and answers
// with start_result, so a test sets the outcome first, calls ShowInBrowser, OpenManual,
// ShowInNotepad or ui::UrlOpener, and then reads starts. The recorder captures the fixture itself,
// which is why TearDown has to take it out before the fixture is destroyed.
class DesktopOpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::SetDesktopStarter([this](const std::string& program, const std::vector<std::string>& args) {
      starts.push_back({program, args});
      return start_result;
    });
  }
  void TearDown() override { ui::SetDesktopStarter({}); }
  struct Start {
    std::string program;
    std::vector<std::string> args;
  };
  std::vector<Start> starts;
  bool start_result = true;
};

TEST_F(DesktopOpenTest, BrowserGetsOneArgumentOrNothing) {
  // A relative target is expected as an absolute path, so "handbuch/seite.htm" must arrive as this
  // folder plus "/handbuch/seite.htm".
  const std::string cwd = std::filesystem::current_path().string();
  // A space is accepted in a file path ("/tmp/x y.htm") but refused in a web address; a leading
  // dash is refused because xdg-open could take it for an option.
  const struct { const char* target; int result; std::string arg; } cases[] = {
      {"https://example.org/a?b=c", 1, "https://example.org/a?b=c"},
      {"mailto:info@example.org", 1, "mailto:info@example.org"},
      {"handbuch/seite.htm", 1, cwd + "/handbuch/seite.htm"},
      {"/tmp/x y.htm", 1, "/tmp/x y.htm"},
      {"--new-window", 0, ""},
      {"-", 0, ""},
      {"javascript:alert(1)", 0, ""},
      {"file:///etc/passwd", 0, ""},
      {"https://example.org/a b", 0, ""},
      {"", 0, ""},
  };
  for (const auto& c : cases) {
    // Emptied for each case, so that the size check below counts the starts of this target alone.
    starts.clear();
    EXPECT_EQ(ShowInBrowser(c.target), c.result) << c.target;
    if (c.result == 0) {
      EXPECT_TRUE(starts.empty()) << c.target;
      continue;
    }
    ASSERT_EQ(starts.size(), 1u) << c.target;
    EXPECT_EQ(starts[0].program, "xdg-open");
    EXPECT_EQ(starts[0].args, std::vector<std::string>{c.arg}) << c.target;
  }
}

TEST_F(DesktopOpenTest, ManualAndTextViewer) {
  EXPECT_EQ(OpenManual(), 1);
  EXPECT_EQ(ShowInNotepad("protokoll.txt"), 1);
  EXPECT_EQ(ShowInNotepad("-protokoll.txt"), 0);
  // Three calls, two starts: the refused "-protokoll.txt" must not reach the starter.
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0].args, std::vector<std::string>{GetProgramDir() + "handbuch/index.htm"});
  EXPECT_EQ(starts[1].args, std::vector<std::string>{(std::filesystem::current_path() / "protokoll.txt").string()});
}

TEST_F(DesktopOpenTest, ProgramThatCannotStartGivesZero) {
  // The starter still gets the call, but its failure has to come back as 0.
  start_result = false;
  EXPECT_EQ(ShowInBrowser("https://example.org"), 0);
  EXPECT_EQ(ShowInNotepad("a.txt"), 0);
}

TEST_F(DesktopOpenTest, LinksOfRichTextGoThroughTheDesktopServices) {
  struct Composer : ui::IMailHandOff {
    // Only Compose succeeds here, so a true result from MailTo shows that the link took this way.
    bool Compose(const plat::MailMessage& m) override { to = m.to; return true; }
    bool Send(const plat::MailMessage&) override { return false; }
    bool Available() override { return false; }
    std::unique_ptr<ui::IMailSession> Connect(std::string*, bool*) override { return nullptr; }
    std::vector<plat::MailRecipient> to;
  } composer;
  ui::SetMailHandOff(&composer);
  EXPECT_TRUE(ui::UrlOpener().OpenUrl("https://example.org"));
  EXPECT_TRUE(ui::UrlOpener().MailTo("a@example.org;b@example.org"));
  // Taken out before the first ASSERT, which may leave the test early while the pointer to this
  // local object is still installed.
  ui::SetMailHandOff(nullptr);
  // The mail link adds no start of its own; the single entry is the web address.
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].args, std::vector<std::string>{"https://example.org"});
  ASSERT_EQ(composer.to.size(), 2u);
  EXPECT_EQ(composer.to[1].address, "b@example.org");
}

}  // namespace
