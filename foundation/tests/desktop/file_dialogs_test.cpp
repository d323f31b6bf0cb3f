// File dialogs: what the dialog is asked, what comes back, and the current
// folder left as it was whatever the dialog did.
#include <gtest/gtest.h>

#include <filesystem>

#include "desktop_test_env.h"
#include "ui/file_dialogs.h"

namespace {

// Browses into another folder (as the dialog does) and answers with a fixed choice.
class BrowsingChooser : public ui::IFileChooser {
 public:
  // The object is the installed chooser for exactly its own lifetime, so a local variable in a
  // test covers the dialog calls that follow it.
  BrowsingChooser() { ui::SetFileChooser(this); }
  ~BrowsingChooser() override { ui::SetFileChooser(nullptr); }
  std::vector<std::string> Open(const plat::ui::FileDialogOptions& o) override {
    Browse(o);
    // An empty answer plays the cancelled dialog: no entries here, nullopt in Save.
    return answer.empty() ? std::vector<std::string>{} : std::vector<std::string>{answer};
  }
  std::optional<std::string> Save(const plat::ui::FileDialogOptions& o) override {
    Browse(o);
    return answer.empty() ? std::nullopt : std::optional<std::string>(answer);
  }
  void Browse(const plat::ui::FileDialogOptions& o) {
    asked = o;
    // Leaves the folder changed on purpose; the tests' comparisons with start_ hold only if the
    // dialog functions put it back.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
  }
  plat::ui::FileDialogOptions asked;
  std::string answer;
};

class FileDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    before_ = std::filesystem::current_path();
    std::filesystem::current_path(desktop_test::TestDir());
    // Read back instead of copied from TestDir(), so that later comparisons use the spelling
    // current_path() itself returns.
    start_ = std::filesystem::current_path();
  }
  void TearDown() override { std::filesystem::current_path(before_); }
  std::filesystem::path before_, start_;
};

TEST_F(FileDialogsTest, CancelledDialogsLeaveNamesAndCurrentFolder) {
  BrowsingChooser chooser;
  // Both are passed in with recognisable values, so an overwrite by a cancelled dialog would show.
  std::string name = "alt.bkp", path = "unverändert";
  EXPECT_EQ(SaveFileDialog("Sicherungen (*.bkp)|*.bkp||", "/tmp", "bkp", name, path), 0);
  EXPECT_EQ(std::filesystem::current_path(), start_);
  EXPECT_EQ(SelectFileDialog("Sicherungen (*.bkp)|*.bkp||", "", name, path), 0);
  EXPECT_EQ(std::filesystem::current_path(), start_);
  EXPECT_EQ(name, "alt.bkp");
  EXPECT_EQ(path, "unverändert");
}

TEST_F(FileDialogsTest, ChosenFileGivesNameAndPath) {
  BrowsingChooser chooser;
  // Chosen without an extension: "bkp" is added, which gives "/daten/sicherung.bkp", and the name
  // is the last part of that.
  chooser.answer = "/daten/sicherung";
  std::string name = "vorschlag.bkp", path;
  EXPECT_EQ(SaveFileDialog("Sicherungen (*.bkp)|*.bkp||", "/daten", "bkp", name, path), 1);
  EXPECT_EQ(chooser.asked.filters, "Sicherungen (*.bkp)|*.bkp||");
  EXPECT_EQ(chooser.asked.start_folder, "/daten");
  EXPECT_EQ(chooser.asked.file_name, "vorschlag.bkp");
  EXPECT_TRUE(chooser.asked.ask_overwrite);
  EXPECT_EQ(path, "/daten/sicherung.bkp");
  EXPECT_EQ(name, "sicherung.bkp");
  EXPECT_EQ(std::filesystem::current_path(), start_);

  // The same variables are used again, still holding the saved file's name and path, so the
  // opening dialog must replace both.
  chooser.answer = "/daten/kunden.dat";
  EXPECT_EQ(SelectFileDialog("Daten (*.dat)|*.dat||", "/daten", name, path), 1);
  EXPECT_TRUE(chooser.asked.must_exist);
  EXPECT_EQ(name, "kunden.dat");
  EXPECT_EQ(path, "/daten/kunden.dat");
}

}  // namespace
