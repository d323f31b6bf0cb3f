// Banking in a machine installation, shared by the members of "users". The
// installer's machine-installation test runs this program as ordinary users of
// the machine, each with a home and so a data-protection key of his own, from
// that home by its path in the installed program folder (RECHNUNG_PROGRAMMORDNER
// names the folder). The first member adds an account and stores its PIN; a
// second lists it, refreshes it against a fake bank, asked for the PIN that the
// first member's key sealed, and changes it; the first then finds his PIN and
// the second's work. A user outside the group is told which file he cannot
// read. Without the variable every test is skipped.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "accounts/konto.h"
#include "accounts/umsatz.h"
#include "accounts/umsatz_filter.h"
#include "core/data_path.h"
#include "dialogs/konto_edit_model.h"
#include "fake_bank.h"
#include "manager/konten_model.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/app.h"
#include "res/kontowerk_module.h"
#include "testsupport/recording_sink.h"
#include "ui/theme.h"

namespace {

namespace fs = std::filesystem;

const char* InstalledFolder() { return std::getenv("RECHNUNG_PROGRAMMORDNER"); }

// Started from elsewhere, the program works in the installed folder.
class StartedByPath : public ::testing::Environment {
 public:
  void SetUp() override {
    EnterProgramFolder();
    ASSERT_EQ(GetProgramDir(), std::string(InstalledFolder()) + "/");
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    plat::ui::InitApplication(1, argv_);
    ui::SetResourceModule(&KontowerkModule());
  }

 private:
  char name_[32] = "kontowerk_machine_user_probe";
  char* argv_[2] = {name_, nullptr};
};

[[maybe_unused]] ::testing::Environment* const kFolder =
    InstalledFolder() ? ::testing::AddGlobalTestEnvironment(new StartedByPath) : nullptr;

const std::string kOk = "HIRMG:2:2+0010::Nachricht entgegengenommen.'";

// Synchronisation, balance and a statement of two bookings.
std::string BankAnswer(const SentMessage& m) {
  if (m.Has("HKSYN")) return kOk + "HIRMS:3:2:5+0020::ok'HISYN:4:3:5+SYS42'";
  if (m.Has("HKEND")) return "HIRMG:2:2+0100::Dialog beendet.'";
  if (m.Has("HKSAL")) return kOk + "HISAL:3:5:3+1+Giro+EUR+C:12,5:EUR:20260301'";
  if (m.Has("HKKAZ")) {
    const std::string mt940 = ":20:STARTUMS\r\n:25:20010020/1234567\r\n:28C:0\r\n:60F:C260301EUR100,00\r\n"
                              ":61:2603100310C50,00NTRFNONREF\r\n:86:051?20Miete\r\n"
                              ":61:2603120312D20,00NMSCNONREF\r\n:86:005?20Strom\r\n:62F:C260315EUR130,00\r\n-";
    return kOk + "HIKAZ:3:5:3+@" + std::to_string(mt940.size()) + "@" + mt940 + "'";
  }
  return kOk + "HIRMS:3:2:3+0020::ok'";
}

// Group members read and write the file; others nothing.
unsigned GroupAndOthers(const std::string& path) {
  return static_cast<unsigned>(fs::status(path).permissions()) & 077;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class MachineBanker : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!InstalledFolder()) GTEST_SKIP() << "nur in einer Maschineninstallation (aufbaukit_machine_install)";
    bank_.answer = BankAnswer;
    ports_.konto.ask = [this](const std::string& text, unsigned flags) {
      asked.push_back(text);
      return (flags & plat::kMbButtonMask) == plat::kMbYesNo ? plat::kIdYes : plat::kIdOk;
    };
    ports_.konto.meldung = [this](const std::string& text) { meldungen.push_back(text); };
    ports_.konto.ask_pin = [this](CKonto& konto) {
      ++pin_asks;
      konto.SitzungsPin = "12345";
      return 1;
    };
    ports_.konto.edit = [this](CKontoEditModel& m, plat::ui::Window* parent) { return edit(m, parent); };
    ports_.konto.transport = [this] { return std::make_unique<FakeTransport>(bank_); };
    ports_.on_ui = plat::ui::RunOnUiThread;
    ports_.post_end = [this] { ended = true; };
  }

  CKontenModel& Model() {
    if (!model_) model_ = std::make_unique<CKontenModel>(ports_);
    return *model_;
  }
  // The refresh of all accounts on the manager's worker, to its end.
  void RefreshAll() {
    ended = false;
    ASSERT_TRUE(Model().Command(IDC_ALLE_AKTUALISIEREN, nullptr));
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!ended && std::chrono::steady_clock::now() < limit) {
      plat::ui::ProcessPendingEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(ended);
    Model().OnRefreshEnd();
  }
  static int StatementLines() {
    CUmsatz u;
    int n = 0;
    while (u.FindNext(CUmsatzFilter())) ++n;
    return n;
  }

  FakeBank bank_;
  CKontenModel::Ports ports_;
  std::function<int(CKontoEditModel&, plat::ui::Window*)> edit;  // the account data dialog
  std::vector<std::string> asked, meldungen;
  int pin_asks = 0;
  std::atomic<bool> ended{false};

 private:
  std::unique_ptr<CKontenModel> model_;
};

TEST_F(MachineBanker, AddsAnAccountAndStoresItsPin) {
  edit = [](CKontoEditModel& m, plat::ui::Window*) {
    m.v.Blz = "20010020";
    m.v.Kontonummer = "1234567";
    m.v.Benutzerkennung = m.v.KundenId = "erster";
    m.v.Inhaber = "Firma Erster";
    m.v.Url = "https://bank.test/hbci";
    m.v.Name = "Giro";
    m.v.Bank = "Testbank";
    m.v.Pin = "12345";
    return 1;
  };
  Model().Fill();
  EXPECT_TRUE(Model().rows.empty());
  ASSERT_TRUE(Model().Command(IDC_KONTO_NEU, nullptr));
  ASSERT_EQ(Model().rows.size(), 1u);
  EXPECT_EQ(meldungen, std::vector<std::string>{KontowerkString(135)});  // synchronised
  for (const char* file : {"konten.dat", "finparam.dat", "protokoll.txt"})
    EXPECT_EQ(GroupAndOthers(GetDataPath(file)), 060u) << file;
}

TEST_F(MachineBanker, ListsRefreshesAndChangesAnotherMembersAccount) {
  Model().Fill();
  ASSERT_EQ(Model().rows.size(), 1u);
  EXPECT_EQ(Model().rows[0].cells[0], "Giro 1234567");
  RefreshAll();
  EXPECT_EQ(pin_asks, 1);  // the first member's PIN is sealed for him alone
  EXPECT_EQ(Model().NeueUmsaetze.load(), 2);
  EXPECT_EQ(Model().rows[0].cells[3], "12.50 EUR");
  EXPECT_EQ(asked, std::vector<std::string>{KontowerkString(143)});

  std::string pin_shown = "?";
  edit = [&pin_shown](CKontoEditModel& m, plat::ui::Window*) {
    pin_shown = m.v.Pin;
    m.v.Name = "Giro gemeinsam";
    return 1;
  };
  Model().selected = 0;
  ASSERT_TRUE(Model().Command(IDC_KONTO_AENDERN, nullptr));
  EXPECT_EQ(pin_shown, "");
  EXPECT_EQ(Model().rows[0].cells[0], "Giro gemeinsam 1234567");
  EXPECT_EQ(GroupAndOthers(GetDataPath("umsatz.dat")), 060u);
  // The protocol the first member began holds this member's refresh too.
  EXPECT_NE(ReadText(GetDataPath("protokoll.txt")).find("HKSAL"), std::string::npos);
}

TEST_F(MachineBanker, FindsItsPinKeptAndTheOtherMembersWork) {
  Model().Fill();
  ASSERT_EQ(Model().rows.size(), 1u);
  EXPECT_EQ(Model().rows[0].cells[0], "Giro gemeinsam 1234567");
  EXPECT_EQ(StatementLines(), 2);
  RefreshAll();
  EXPECT_EQ(pin_asks, 0);  // his own PIN is still stored
  EXPECT_EQ(Model().NeueUmsaetze.load(), 0);
  EXPECT_EQ(StatementLines(), 2);
}

// Outside the group the data folder cannot be entered: the account manager
// names the file instead of showing an empty list.
TEST(MachineOutsiderBanker, IsToldWhichFileHeCannotRead) {
  if (!InstalledFolder()) GTEST_SKIP() << "nur in einer Maschineninstallation (aufbaukit_machine_install)";
  testsupport::RecordingSink sink;
  CKontenModel model({});
  model.Fill();
  EXPECT_TRUE(model.rows.empty());
  ASSERT_EQ(sink.texts.size(), 1u);
  EXPECT_NE(sink.texts[0].find("Zugriff verweigert\n" + GetDataPath("konten.dat")), std::string::npos)
      << sink.texts[0];
}

}  // namespace
