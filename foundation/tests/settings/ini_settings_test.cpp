// The settings object: reading a Windows-written file, integers, length limit,
// multi-line texts and scrambled values.
#include "core/ini_settings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/message_sink.h"
#include "core/settings_scramble.h"
#include "platform/codec.h"
#include "program_folder.h"

namespace {

const auto* const kFolder = ::testing::AddGlobalTestEnvironment(new ProgramFolder);

void WriteDataIni(const std::string& bytes) {
  std::ofstream(GetDataPath("data.ini"), std::ios::binary) << bytes;
}

std::string ReadDataIni() {
  std::ifstream in(GetDataPath("data.ini"), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

using IniSettings = SettingsTest;

TEST_F(IniSettings, ReadsAWindowsWrittenFile) {
  CIniSettings ini;
  EXPECT_EQ(ini.GetFilePath(), GetProgramDir() + "daten/data.ini");
  EXPECT_EQ(ini.GetString("waehrung", "EUR"), "EUR");  // no file yet
  WriteDataIni("[global]\r\n Waehrung = DM \r\nfirma=M\xFC" "ller\r\nrnr=\r\nfrist=21 Tage\r\nmwst1=abc\r\n");
  EXPECT_EQ(ini.GetString("WAEHRUNG", "EUR"), "DM");
  EXPECT_EQ(ini.GetString("Firma", ""), "M\xC3\xBCller");
  EXPECT_EQ(ini.GetString("fehlt", "x"), "x");
  const struct { const char* key; int def; int want; } ints[] = {
      {"rnr", 1, 1},       // empty value: the default, not 0
      {"fehlt", 14, 14},
      {"frist", 14, 21},   // leading integer
      {"mwst1", 1600, 0},  // not a number
  };
  for (const auto& c : ints) EXPECT_EQ(ini.GetInt(c.key, c.def), c.want) << c.key;
}

TEST_F(IniSettings, WritesIntegersAndCutsLongValues) {
  CIniSettings ini;
  ASSERT_EQ(ini.WriteInt("lastknr", -1), 1);
  ASSERT_EQ(ini.WriteInt("porto", 450), 1);
  EXPECT_EQ(ini.GetInt("lastknr", 0), -1);
  EXPECT_EQ(ReadDataIni(), "[GLOBAL]\r\nlastknr=-1\r\nporto=450\r\n");
  ASSERT_EQ(ini.WriteString("lang", std::string(10000, 'x')), 1);
  EXPECT_EQ(ini.GetString("lang", ""), std::string(CIniSettings::kMaxValueChars, 'x'));
  EXPECT_EQ(ini.GetInt("porto", 0), 450);  // the long line does not disturb the rest
}

TEST_F(IniSettings, MultiLineTextsUseBrAndNoRawLineBreakReachesTheFile) {
  CIniSettings ini;
  ASSERT_EQ(ini.WriteMultiLine("Fusszeile", "Zeile 1\r\nZeile 2\nZeile 3"), 1);
  EXPECT_EQ(ReadDataIni(), "[GLOBAL]\r\nFusszeile=Zeile 1<br>Zeile 2<br>Zeile 3\r\n");
  EXPECT_EQ(ini.GetMultiLine("Fusszeile", ""), "Zeile 1\nZeile 2\nZeile 3");
  EXPECT_EQ(ini.GetMultiLine("fehlt", "a<br>b"), "a\nb");
  ASSERT_EQ(ini.WriteString("Notiz", "a\r\nrnr=99"), 1);
  EXPECT_EQ(ini.GetInt("rnr", 1), 1);
  EXPECT_EQ(ini.GetString("Notiz", ""), "a rnr=99");
}

TEST_F(IniSettings, ScrambledValuesComeBackInLowerCase) {
  CIniSettings ini;
  ASSERT_EQ(ini.WriteScrambled("Benutzer", "Max.Muster-01 \xC3\x84"), 1);
  EXPECT_NE(ini.GetString("Benutzer", ""), "max.muster-01 \xC3\xA4");
  EXPECT_EQ(ini.GetScrambled("Benutzer", ""), "max.muster-01 \xC3\xA4");
  EXPECT_EQ(ini.GetScrambled("KundenID", "Vorgabe"), "Vorgabe");  // missing: default as it is
  ASSERT_EQ(ini.WriteString("KundenID", "Vorgabe"), 1);
  EXPECT_EQ(ini.GetScrambled("KundenID", "Vorgabe"), "Vorgabe");  // equal to the default
}

class RecordingSink : public IMessageSink {
 public:
  int Show(const std::string& text, unsigned) override {
    texts.push_back(text);
    return plat::kIdOk;
  }
  std::vector<std::string> texts;
};

// A data.ini that is a FIFO or a link to a device gives the defaults, stores
// nothing and is reported once, however often it is read; once it is a file
// again it is read, and a new fault is reported anew.
// A holding object and its copies answer from one reading of the file until
// the object writes; other objects go to the file at every read.
TEST_F(IniSettings, HeldFileAnswersFromOneReadingUntilAWrite) {
  WriteDataIni("[GLOBAL]\r\nporto=300\r\nwaehrung=DM\r\n");
  CIniSettings held;
  held.HoldFile();
  const CIniSettings copy = held;
  WriteDataIni("[GLOBAL]\r\nporto=400\r\n");
  struct Case {
    const char* name;
    const CIniSettings& ini;
    std::int32_t porto;
    const char* waehrung;
  } cases[] = {{"held", held, 300, "DM"}, {"copy", copy, 300, "DM"}, {"plain", CIniSettings(), 400, "EUR"}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.ini.GetInt("porto", 0), c.porto) << c.name;
    EXPECT_EQ(c.ini.GetString("waehrung", "EUR"), c.waehrung) << c.name;
  }
  ASSERT_EQ(held.WriteInt("frist", 21), 1);
  EXPECT_EQ(held.GetInt("porto", 0), 400) << "a write ends the hold";
  EXPECT_EQ(held.GetInt("frist", 0), 21);
  EXPECT_EQ(copy.GetInt("porto", 0), 300) << "a copy keeps its hold";
  std::filesystem::remove(GetDataPath("data.ini"));
}

TEST_F(IniSettings, ADataIniThatIsNoFileIsReportedOnceAndGivesTheDefaults) {
  RecordingSink sink;
  SetMessageSink(&sink);
  const std::string path = GetDataPath("data.ini");
  const std::string report = "Die Einstellungsdatei " + path +
                             " ist keine gewöhnliche Datei und wird nicht gelesen. Es gelten die Voreinstellungen, "
                             "Änderungen werden nicht gespeichert.";
  CIniSettings ini;
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  EXPECT_EQ(ini.GetInt("porto", 450), 450);
  EXPECT_EQ(ini.WriteInt("porto", 500), 0);
  EXPECT_EQ(ini.GetString("waehrung", "EUR"), "EUR");
  EXPECT_EQ(sink.texts, std::vector<std::string>{report});

  std::filesystem::remove(path);
  WriteDataIni("[GLOBAL]\r\nporto=300\r\n");
  EXPECT_EQ(ini.GetInt("porto", 450), 300);
  std::filesystem::remove(path);
  std::filesystem::create_symlink("/dev/zero", path);
  EXPECT_EQ(ini.GetInt("porto", 450), 450);
  EXPECT_EQ(sink.texts, (std::vector<std::string>{report, report}));
  std::filesystem::remove(path);
  SetMessageSink(nullptr);
}

TEST(SettingsScramble, ShiftsByPositionAndKeepsOtherCharacters) {
  // Stored values depend on the second alphabet: these must never change.
  EXPECT_EQ(ScrambleText("aaa"), "olq");
  EXPECT_EQ(ScrambleText("Abc 99"), "oqg kg");
  const std::string texts[] = {"", "HBCI-Kennung 4711", "\xC3\xA4 \xC3\x9F ?!", std::string(80, 'z')};
  for (const std::string& t : texts) {
    const std::string lower = plat::ToLower(t);
    const std::string s = ScrambleText(t);
    EXPECT_EQ(UnscrambleText(s), lower) << t;
    ASSERT_EQ(s.size(), lower.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (!std::isalnum(static_cast<unsigned char>(lower[i]))) {
        EXPECT_EQ(s[i], lower[i]) << t;
      }
    }
  }
}

}  // namespace
