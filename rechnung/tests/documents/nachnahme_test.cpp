// The cash-on-delivery hand-over file and the start of the forms program.
#include <filesystem>
#include <string>
#include <vector>

#include "documents_env.h"
#include "output/nachnahme.h"
#include "pdf_test_util.h"
#include "platform/registry.h"
#include "testsupport/recording_sink.h"

namespace {

// Checks the hand-over with its two outward steps replaced: the notice is counted, and the program
// start is recorded instead of carried out. SetUp leaves no product registered and no old file, so
// a test that needs the product calls Install before its first export, which looks up the folder
// and keeps the result.
class NachnahmeTest : public DocumentsTest {
 protected:
  void SetUp() override {
    DocumentsTest::SetUp();
    ForgetPorvelloPath();
    plat::RegDeleteKey(plat::RegHive::CurrentUser, "Software\\Veltrano");
    NachnahmePorts ports;
    ports.show_notice = [this] { ++notices; };
    ports.start = [this](const std::string& program, const std::vector<std::string>& args,
                         const plat::ProcessOptions& options) {
      // One flat list: program, arguments, working folder.
      started.push_back(program);
      started.insert(started.end(), args.begin(), args.end());
      started.push_back(options.working_dir);
      return true;
    };
    SetNachnahmePorts(ports);
    std::error_code ec;
    std::filesystem::remove(GetDataPath("nachnahme.txt"), ec);
  }
  void TearDown() override {
    // The ports hold this fixture's address and must not outlive it.
    SetNachnahmePorts({});
    DocumentsTest::TearDown();
  }
  static void Install(const std::string& folder) {
    plat::RegKey key;
    ASSERT_TRUE(key.Create(plat::RegHive::CurrentUser, "Software\\Veltrano\\Porvello\\Porvello"));
    ASSERT_TRUE(key.WriteString("Path", folder));
  }
  int notices = 0;
  std::vector<std::string> started;
};

TEST_F(NachnahmeTest, WritesTheFileAndStartsTheProgram) {
  Install("/opt/porvello");
  CRechnung r = Invoice();
  AddLine(r, "Ware", 100, 10000);
  CAdresse kunde = Customer();
  kunde.Name2 = "Zeile\r\nzwei";
  r.ExportNachnahme(kunde);
  // Quantity 1.00 at 100.00 net plus 16 % gives 11600 cents. The line break in Name2 becomes two
  // spaces, as it would otherwise split the entry. The ß is the single Windows-1252 byte DF; the
  // literal is split after it because the following e would be read as another hex digit.
  EXPECT_EQ(ReadFile(GetDataPath("nachnahme.txt")),
            "name=Karl Beispiel\r\nname2=Zeile  zwei\r\nstrasse=Hauptstra\xDF" "e 1\r\nstadt=12345 Musterstadt\r\n"
            "betrag=11600\r\nverwendung=RE.NR.7/05\r\nverwendung2=KD.NR.K-0815\r\n");
  EXPECT_EQ(started, (std::vector<std::string>{"/opt/porvello/porvdruck.exe",
                                               "/import:" + GetDataPath("nachnahme.txt"), "/opt/porvello"}));
  EXPECT_EQ(notices, 0);
}

TEST_F(NachnahmeTest, CreditNoteAndEmptyFields) {
  CRechnung r = Invoice();
  r.Typ = CRechnung::kGutschrift;
  AddLine(r, "Ware", -100, 1000);
  CAdresse kunde;
  const std::string text = NachnahmeText(r, kunde);
  // An empty field still gets its key, and the negative sum keeps its sign.
  EXPECT_NE(text.find("\r\nname2=\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nbetrag=-"), std::string::npos) << text;
}

TEST_F(NachnahmeTest, SumsThatDoNotFitAreNotHandedOver) {
  testsupport::RecordingSink messages;
  // Registered, so that the refusal can come from the sums alone.
  Install("/opt/porvello");
  CRechnung r = Invoice();
  // Each price fits into 32 bits, but two make 4,000,000,000, above the limit of 2,147,483,647.
  AddLine(r, "Teuer", 100, 2000000000);
  AddLine(r, "Teuer", 100, 2000000000);
  r.ExportNachnahme(Customer());
  EXPECT_FALSE(std::filesystem::exists(GetDataPath("nachnahme.txt")));
  EXPECT_TRUE(started.empty());
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0], "Summe zu gro\xC3\x9F\n\n"
                               "Die Summen des Dokuments 7/05 sind zu gro\xC3\x9F f\xC3\xBCr das Programm. "
                               "Das Dokument wird nicht an den Porvello \xC3\xBC" "bergeben.");
}

TEST_F(NachnahmeTest, MissingProductShowsTheNoticeForTheWholeRun) {
  CRechnung r = Invoice();
  r.ExportNachnahme(Customer());
  // Too late to count: the first export has already looked for the folder.
  Install("/opt/porvello");
  r.ExportNachnahme(Customer());  // the empty folder was kept
  EXPECT_EQ(notices, 2);
  EXPECT_TRUE(started.empty());
  EXPECT_FALSE(std::filesystem::exists(GetDataPath("nachnahme.txt")));
}

}  // namespace
