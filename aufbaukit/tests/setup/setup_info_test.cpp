// CSetupInfo: the stored layout, "info.dat" and the package builder's record file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/data_path.h"
#include "core/message_sink.h"
#include "core/record_stream.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "setup/setup_info.h"
#include "setup/setup_store.h"
#include "testsupport/program_folder.h"

namespace {

// Runs the test program in a fresh builder folder with its "data0/" folder.
class BuilderFolder : public testsupport::ProgramFolderEnvironment {
 public:
  BuilderFolder() : ProgramFolderEnvironment("setup-", "data0") {}
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new BuilderFolder);

// The buffer has 100 bytes to spare, so a record that has grown shows as a wrong position instead
// of hitting the buffer's end.
std::vector<unsigned char> Stored(CSetupInfo& info) {
  CRecordStream s(CSetupInfo::kSize + 100, CRecordStream::kStore);
  info.Serialize(s);
  EXPECT_EQ(s.GetPosition(), CSetupInfo::kSize);
  return std::vector<unsigned char>(s.GetBuffer(), s.GetBuffer() + s.GetPosition());
}

std::string TextAt(const std::vector<unsigned char>& bytes, std::size_t offset) {
  return std::string(reinterpret_cast<const char*>(bytes.data() + offset));
}

// Fills the first and last entries of the arrays (subfolders 0 and 9, files 0 and 99), so that a
// wrong entry size shows up in the offsets.
CSetupInfo Product() {
  CSetupInfo info;
  info.SetName("Rechnung 2026");
  info.ErstelltAm = CDatum(14, 12, 2026);
  info.Quellverzeichnis = "C:\\Quellen\\rechnung";
  info.Installationsverzeichnis = "C:\\Programme\\Rechnung";
  info.Bild = "C:\\Quellen\\kopf.bmp";
  info.Unterverzeichnis[0] = "daten";
  info.Unterverzeichnis[9] = "vorlagen";
  info.Datei[0] = {"C:\\Quellen\\rechnung\\release\\rechnung.exe", -1, 1};
  info.Datei[1] = {"C:\\Quellen\\hilfe", 9, 0};
  info.Datei[99] = {"C:\\Quellen\\treiber.sys", CSetupDatei::kSystemFolder, 1};
  info.NurNeuere[1] = 1;
  info.NurNeuere[99] = 1;
  info.ZipName = "rech26";
  info.Autostart = 1;
  info.Endung = ".rgx";
  info.Dll = "kontowerk.dll";
  return info;
}

std::string InfoPath() { return GetProgramDir() + "info.dat"; }

}  // namespace

// A new record's files go to the installation folder and may overwrite: target -1 is stored as
// 0xFF at 1057 + 200 = 1257, the overwrite flag behind it. The next entry lies 202 bytes on.
TEST(SetupInfo, LayoutOfANewRecord) {
  CSetupInfo info;
  const std::vector<unsigned char> bytes = Stored(info);
  EXPECT_EQ(bytes[1257], 0xFF);
  EXPECT_EQ(bytes[1258], 1);
  EXPECT_EQ(bytes[1257 + 202], 0xFF);
  EXPECT_EQ(bytes[21267], 0);
  EXPECT_EQ(bytes[21283], 0);
  EXPECT_EQ(info.GetErstelltAm(), "");
}

TEST(SetupInfo, FieldOffsets) {
  CSetupInfo info = Product();
  const std::vector<unsigned char> bytes = Stored(info);
  // The blocks follow each other: ten subfolders of 40 bytes from 657 end at 1057, a hundred files
  // of 202 bytes (200 for the path, then target and overwrite flag) end at 21257, where the zip
  // name starts.
  const std::pair<std::size_t, const char*> texts[] = {
      {9, "Rechnung 2026"},          {57, "C:\\Quellen\\rechnung"}, {257, "C:\\Programme\\Rechnung"},
      {457, "C:\\Quellen\\kopf.bmp"}, {657, "daten"},                {657 + 9 * 40, "vorlagen"},
      {1057 + 202, "C:\\Quellen\\hilfe"}, {21257, "rech26"},         {21278, ".rgx"},
      {21383, "kontowerk.dll"},
  };
  for (const auto& [offset, text] : texts) EXPECT_EQ(TextAt(bytes, offset), text) << offset;
  // The date takes four bytes, low byte first: 14, 12, then the year 2026 = 7 * 256 + 234 as 234
  // and 7.
  EXPECT_EQ(bytes[53] | bytes[54] << 8 | bytes[55] << 16 | bytes[56] << 24, 14 + 12 * 256 + 2026 * 65536);
  // Targets 0 to 9 are indexes into Unterverzeichnis, so 9 is "vorlagen"; the special folders lie
  // outside that range, -1 for the installation folder and 11 for the system's.
  EXPECT_EQ(bytes[1057 + 202 + 200], 9);
  EXPECT_EQ(bytes[1057 + 202 + 201], 0);
  EXPECT_EQ(bytes[1057 + 99 * 202 + 200], 11);
  EXPECT_EQ(bytes[21267], 0x04);
  EXPECT_EQ(bytes[21283 + 1], 1);
  EXPECT_EQ(bytes[21283 + 99], 1);
  EXPECT_EQ(bytes[21283], 0);
  // The last 877 bytes are zero; ASSERT stops at the first other byte instead of reporting
  // hundreds.
  for (std::size_t i = 21423; i < bytes.size(); ++i) ASSERT_EQ(bytes[i], 0) << i;

  info.Autostart = 0;
  info.DateiendungRegistrieren = 1;
  EXPECT_EQ(Stored(info)[21267], 0x08);
}

TEST(SetupInfo, InfoFileRoundTripKeepsReservedBytes) {
  CSetupInfo info = Product();
  info.ReservedFlags = {1, 1};
  info.ReservedText = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j'};
  ASSERT_EQ(info.SaveFile(InfoPath()), 1);
  plat::File f;
  f.Open(InfoPath(), plat::File::Access::Read);
  EXPECT_EQ(f.Length(), CSetupInfo::kSize);
  f.Close();

  CSetupInfo back;
  ASSERT_EQ(back.LoadFile(InfoPath()), 1);
  EXPECT_EQ(Stored(back), Stored(info));
  EXPECT_EQ(back.GetName(), "Rechnung 2026");
  EXPECT_EQ(back.GetErstelltAm(), "14.12.2026");
  EXPECT_EQ(back.Datei[0].Ziel, CSetupDatei::kInstallFolder);
  EXPECT_EQ(back.Datei[99].Ziel, CSetupDatei::kSystemFolder);
  EXPECT_EQ(back.GetDateiPfad(1), "C:\\Quellen\\hilfe");
  EXPECT_EQ(back.GetDateiPfad(100), "");
  EXPECT_EQ(back.GetUnterverzeichnis(9), "vorlagen");
  EXPECT_EQ(back.Autostart, 1);
  // The two reserved flags share the byte with Autostart: 0x01 + 0x02 + 0x04 = 0x07.
  EXPECT_EQ(Stored(back)[21267], 0x07);
}

TEST(SetupInfo, ShortInfoFileLoadsWithZeros) {
  CSetupInfo info = Product();
  std::vector<unsigned char> bytes = Stored(info);
  // 100 bytes still hold the name and the source folder, which starts at 57 and has 19 characters;
  // the installation folder at 257 is cut off.
  bytes.resize(100);
  {
    plat::File f;
    f.Open(InfoPath(), plat::File::Access::ReadWrite, plat::File::Create::Truncate);
    f.Write(bytes.data(), bytes.size());
  }
  // Starts filled, so the checks below show that missing fields are overwritten with zeros and not
  // left as they were.
  CSetupInfo back = Product();
  ASSERT_EQ(back.LoadFile(InfoPath()), 1);
  EXPECT_EQ(back.GetName(), "Rechnung 2026");
  EXPECT_EQ(back.GetQuellverzeichnis(), "C:\\Quellen\\rechnung");
  EXPECT_EQ(back.GetInstallationsverzeichnis(), "");
  EXPECT_EQ(back.GetDateiPfad(0), "");
  // Zero is not the -1 of a new record: it names the first subfolder. LoadFile still reports
  // success, so a caller that needs a whole file must check the length itself.
  EXPECT_EQ(back.Datei[0].Ziel, 0);
  EXPECT_EQ(back.Datei[0].Ueberschreiben, 0);
  EXPECT_EQ(back.NurNeuere[1], 0);
  EXPECT_EQ(back.Autostart, 0);
  EXPECT_EQ(back.GetZipName() + back.GetEndung() + back.GetDll(), "");
}

TEST(SetupInfo, InfoFileThatCannotBeOpened) {
  CSetupInfo info = Product();
  EXPECT_EQ(info.LoadFile(GetProgramDir() + "fehlt.dat"), 0);
  EXPECT_EQ(info.GetName(), "Rechnung 2026");
  EXPECT_EQ(info.SaveFile(GetProgramDir() + "kein/ordner/info.dat"), 0);
}

TEST(SetupInfo, RecordFileInTheDataSetFolder) {
  EXPECT_EQ(g_SetupInfoDatei.GetPath(), GetProgramDir() + "data0/setupinfo.dat");
  EXPECT_EQ(g_SetupInfoDatei.GetRecordSize(), CSetupInfo::kSize);
  // Emptied first, so that the record positions checked below start at 0.
  ASSERT_EQ(g_SetupInfoDatei.DeleteAll(), 1);

  CSetupInfo first = Product();
  first.Nummer = 5;
  first.Extern = 5;
  ASSERT_EQ(first.Append(), 1);
  CSetupInfo second = Product();
  second.SetName("Meldix");
  second.Nummer = 2;
  ASSERT_EQ(second.Append(), 1);
  EXPECT_EQ(second.Dnr, 1);
  EXPECT_EQ(second.Nummer, 2);

  CSetupInfo back;
  // Found by its number, 5, though it lies at position 0: Dnr follows the order of appending,
  // whatever the numbers are.
  ASSERT_EQ(back.LoadByNummer(5), 1);
  EXPECT_EQ(back.Dnr, 0);
  EXPECT_EQ(back.Datei[1].Ziel, 9);
  // Stored without substitution.
  plat::File f;
  f.Open(g_SetupInfoDatei.GetPath(), plat::File::Access::Read);
  std::string raw(CSetupInfo::kSize, '\0');
  f.Read(raw.data(), raw.size());
  EXPECT_EQ(raw.substr(9, 13), "Rechnung 2026");
}

TEST(SetupInfo, SizeWarningNamesTheFullPath) {
  struct Sink : IMessageSink {
    int Show(const std::string& text, unsigned) override {
      texts.push_back(text);
      return 1;
    }
    std::vector<std::string> texts;
  } sink;
  struct WrongSize : CSetupDatenDatei {
    WrongSize() : CSetupDatenDatei(kGlobal) {
      SetControlSize(100);
      CSetupInfo prototype;
      SetupWithPath(prototype, 23244, "probe.dat", 0, 0);
    }
  };
  // Set before the store is constructed, as the warning comes from its constructor, and taken back
  // afterwards because the sink lives on this test's stack.
  SetMessageSink(&sink);
  WrongSize store;
  SetMessageSink(nullptr);
  EXPECT_EQ(store.GetRecordSize(), CSetupInfo::kSize);
  ASSERT_EQ(sink.texts.size(), 1u);
  EXPECT_EQ(sink.texts[0],
            "WARNUNG!!\nControlSize stimmt nicht überein.\nSize=22300 ControlSize=100\nDaten können beschädigt "
            "werden!!Datei " + GetProgramDir() + "global/probe.dat");
}

TEST(SetupInfo, ChecksOnlyBelegtAndNummerOfTheNumberedPart) {
  struct Case {
    int belegt, nummer, ext;
    int valid;
    int repaired_belegt, repaired_nummer;
  };
  // Belegt 2 is invalid and repaired to 1, the number -5 to 0. With Belegt 0 the record is not
  // valid either, but Repair leaves it and its number -1 alone. Extern plays no part, even at -7.
  const Case cases[] = {
      {1, 0, -7, 1, 1, 0}, {1, 3, 5000000, 1, 1, 3}, {2, 3, 0, 0, 1, 3}, {1, -5, 0, 0, 1, 0}, {0, -1, 0, 0, 0, -1},
  };
  for (const Case& c : cases) {
    CSetupInfo info;
    info.Belegt = c.belegt;
    info.Nummer = c.nummer;
    info.Extern = c.ext;
    EXPECT_EQ(info.IsValid(), c.valid) << c.belegt << " " << c.nummer;
    EXPECT_EQ(info.Repair(), 1);
    EXPECT_EQ(info.Belegt, c.repaired_belegt);
    EXPECT_EQ(info.Nummer, c.repaired_nummer);
    EXPECT_EQ(info.Extern, c.ext);
  }
}
