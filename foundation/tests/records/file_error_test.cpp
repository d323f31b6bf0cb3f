// Folder rules and the file error message.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/data_path.h"
#include "core/file_error.h"
#include "platform/folders.h"
#include "platform/msgbox_flags.h"
#include "testsupport/recording_sink.h"
#include "testsupport/temp_dir.h"

// Checks where the program looks for its data and how a file failure is worded for the user.
// GetProgramDir settles on a folder at its first call and GetDataPath builds on it, so a later
// change of the current folder does not move the data. ChooseProgramFolder decides between two
// candidates by which of them has a daten folder. FileErrorText turns a code into a cause, and
// ShowFileError sends cause and path as one message to the sink.
TEST(DataPath, ProgramDirIsFixedAtFirstCall) {
  const std::string first = GetProgramDir();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.back(), '/');
  const std::string old = plat::CurrentDir();
  ASSERT_TRUE(plat::SetCurrentDir("/"));
  EXPECT_EQ(GetProgramDir(), first);
  EXPECT_EQ(GetDataPath("adress.dat"), first + "daten/adress.dat");
  // The current folder belongs to the whole process, so it is put back for the tests that follow.
  plat::SetCurrentDir(old);
}

// Started by its path from another folder, the program takes the folder of the
// executable when that, and not the current folder, holds the data.
TEST(DataPath, TheExecutablesFolderIsChosenWhenOnlyItHoldsTheData) {
  testsupport::TempDir dir;
  const std::string here = dir / "hier", installed = dir / "installiert";
  for (const std::string& folder : {here, installed}) ASSERT_TRUE(plat::CreatePath(folder));
  // The installed folder wins only when it alone has the data; with data in both or in neither,
  // the current folder is taken.
  const struct {
    bool here_has_data, installed_has_data;
    const std::string* chosen;
  } cases[] = {
      {false, true, &installed},
      {true, true, &here},
      {true, false, &here},
      {false, false, &here},
  };
  for (const auto& c : cases) {
    // The cases share both folders, so what an earlier case created has to go first.
    std::filesystem::remove_all(here + "/daten");
    std::filesystem::remove_all(installed + "/daten");
    if (c.here_has_data) {
      ASSERT_TRUE(plat::CreatePath(here + "/daten"));
    }
    if (c.installed_has_data) {
      ASSERT_TRUE(plat::CreatePath(installed + "/daten"));
    }
    EXPECT_EQ(ChooseProgramFolder(here, installed), *c.chosen) << c.here_has_data << c.installed_has_data;
  }
}

TEST(FileError, CauseTexts) {
  // Codes without a text of their own, here 15 and -3, come out as their number; the blanks at
  // both ends belong to the text.
  const struct {
    int code;
    const char* text;
  } cases[] = {
      {0, "Keine Fehlerinformation"},
      {2, "Datei nicht gefunden"},
      {11, "mehrere Zugriffe auf den gleichen Bereich"},
      {14, "Zugriff hinter Dateiende"},
      {15, " Diskerror : 15 "},
      {-3, " Diskerror : -3 "},
  };
  for (const auto& c : cases) EXPECT_EQ(FileErrorText(c.code), c.text) << c.code;
}

TEST(FileError, ShowsWarningWithCauseAndPath) {
  testsupport::RecordingSink sink;
  ShowFileError("/tmp/x/adress.dat", plat::FileException(plat::FileCause::DiskFull, "/tmp/x/adress.dat"));
  ASSERT_EQ(sink.texts.size(), 1u);
  EXPECT_EQ(sink.texts[0], "Der folgende Fehler ist aufgetreten:\nFestplatte voll\n/tmp/x/adress.dat");
  EXPECT_EQ(sink.last_flags, plat::kMbOk | plat::kMbIconWarning);
}
