// A user's work in a machine installation. The installer's machine-installation
// test runs this program as an ordinary user of the machine, by its path in the
// installed program folder (RECHNUNG_PROGRAMMORDNER) from the user's home, as
// the program takes that folder; the folder belongs to the administrator and
// its data folder to the group "users". A member of the
// group collects a debit online against the fake bank and saves and mails a
// document as PDF: every file lands where that user may write. A user outside
// the group is told at start, naming the folder and the group. Without the
// variable every test is skipped.
#include <cstdlib>
#include <filesystem>

#include "app/data_folder.h"
#include "bank_fixture.h"
#include "banking/hbci_library.h"
#include "business_records.h"
#include "core/data_path.h"
#include "data/adresse.h"
#include "data/rechnung.h"
#include "data/tables.h"
#include "fresh_data.h"
#include "platform/folders.h"
#include "testsupport/recording_sink.h"
#include "testsupport/temp_dir.h"
#include "views/adressen/adress_ids.h"
#include "views/adressen/adress_ports.h"
#include "views/adressen/adress_view_model.h"

namespace {

namespace fs = std::filesystem;

bool InInstalledFolder() { return std::getenv("RECHNUNG_PROGRAMMORDNER") != nullptr; }

class MachineMember : public BankingTest {
 protected:
  void SetUp() override {
    if (!InInstalledFolder()) GTEST_SKIP() << "nur in einer Maschineninstallation (aufbaukit_machine_install)";
    server_folder = testsupport::MakeTempFolder("bank-");
    BankingTest::SetUp();
  }
  void TearDown() override {
    if (!InInstalledFolder()) return;
    BankingTest::TearDown();
    fs::remove_all(server_folder);
  }
};

TEST_F(MachineMember, BanksSavesAndMailsWhereTheUserMayWrite) {
  ASSERT_TRUE(IsMachineInstallation());
  // The online collection synchronises the account first: the bank parameters
  // and the protocol are written, into the shared data folder.
  AddOrder("Anton Erster", "RN 100/26", "KN 7", 1000);
  CHbciEinzugModel model(Ports());
  EXPECT_TRUE(Collect(model));
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_TRUE(PendingOrders().empty());
  for (const char* file : {"finparam.dat", "protokoll.txt"}) {
    EXPECT_TRUE(fs::is_regular_file(GetDataPath(file))) << file;
    EXPECT_FALSE(fs::exists(GetProgramDir() + file)) << file;
  }

  // Saving and mailing a PDF: both in the user's documents folder, where the
  // save dialog also starts.
  CAdresse k;
  k.Kundennummer = "1";
  k.SetName("Kunde Köhler");
  k.kontakt[4] = "koehler@example.com";
  ASSERT_EQ(k.Append(), 1);
  CRechnung r = testenv::NetDokument(k.Nummer, 126, CDatum(1, 12, 2026), 11900, 0, CRechnung::kRechnung, 0);
  ASSERT_EQ(r.Append(), 1);
  const std::string documents = plat::GetSpecialFolder(plat::SpecialFolder::Documents) + "/";
  std::string start_folder, mailed;
  AdressPorts ports = DefaultAdressPorts();
  std::vector<std::string> shown;
  ports.message = [&](const std::string& text, unsigned) {
    shown.push_back(text);
    return 1;
  };
  ports.save_file = [&](const std::string&, const std::string& folder, const std::string&, std::string& name,
                        std::string& path) {
    start_folder = folder;
    path = folder + name;
    return 1;
  };
  ports.mail_pdf = [&](const std::string&, const std::string&, const std::string&, const std::string&,
                       const std::string& file) {
    mailed = file;
    return 1;
  };
  SetAdressPorts(std::move(ports));
  CAdressViewModel view;
  view.Start();
  view.Run(ID_PDF_SPEICHERN, {r.Nummer});
  view.Run(ID_PDF_MAIL, {r.Nummer});
  SetAdressPorts(DefaultAdressPorts());
  EXPECT_EQ(start_folder, documents);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("PDF wurde erstellt"), std::string::npos) << shown[0];
  EXPECT_EQ(mailed, documents + "RN012626.pdf");
  EXPECT_TRUE(fs::is_regular_file(documents + "RN012626.pdf"));
  EXPECT_FALSE(fs::exists(GetProgramDir() + "pdf"));
}

// Outside the group the data folder cannot be written: said once at start.
TEST(MachineOutsider, IsToldAtStartThatTheDataFolderIsTheGroups) {
  if (!InInstalledFolder()) GTEST_SKIP() << "nur in einer Maschineninstallation (aufbaukit_machine_install)";
  testsupport::RecordingSink sink;
  EXPECT_TRUE(EnsureDataFolder());
  EXPECT_FALSE(CheckDataFolderWritable());
  ASSERT_EQ(sink.texts.size(), 1u);
  EXPECT_NE(sink.texts[0].find(GetProgramDir() + "daten"), std::string::npos) << sink.texts[0];
  EXPECT_NE(sink.texts[0].find("Gruppe \"users\""), std::string::npos) << sink.texts[0];
  EXPECT_NE(sink.texts[0].find("adduser NAME users"), std::string::npos) << sink.texts[0];
}

}  // namespace
