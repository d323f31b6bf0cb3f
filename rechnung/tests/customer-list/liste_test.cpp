// The customer list on a fresh data folder: the column choice and its sort, the
// filters, the salutations, the stored mass-mail texts and the mass mail through
// a local SMTP server.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/data_path.h"
#include "data/adresse.h"
#include "data/settings_cache.h"
#include "data/tables.h"
#include "platform/clock.h"
#include "platform/mail.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "ui/mail.h"
#include "ui_program_folder.h"
#include "views/kundenliste/liste_model.h"

namespace {

namespace fs = std::filesystem;

[[maybe_unused]] ::testing::Environment* const kFolder = testenv::AddUiProgramFolder(
    "customer-list-", "rechnung_customer_list_tests", {.program_module = true, .own_registry = true});

struct Kunde {
  const char* name;
  const char* name2;
  int anrede, anrede2, land;
  int gruppe;  // -1: none
  const char* mail;
};

class ListeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const plat::LocalTime t{2026, 12, 15, 10, 0, 0, 0};
    plat::SetFixedTime(&t);
    g_AdressDatei.Reset();
    fs::remove_all(GetDataPath(""));
    fs::create_directories(GetDataPath(""));
    GetMwstSatz(1, 1);
  }
  void TearDown() override { plat::SetFixedTime(nullptr); }
  void Add(const Kunde& k) {
    CAdresse a;
    a.SetName(k.name);
    a.Name2 = k.name2;
    a.Anrede = k.anrede;
    a.Anrede2 = k.anrede2;
    a.Land = k.land;
    if (k.gruppe >= 0) a.gruppen[k.gruppe] = 1;
    a.kontakt[4] = k.mail;
    a.Kundennummer = std::string("K-") + k.name;
    ASSERT_TRUE(a.Append());
  }
  void Four() {
    Add({"Zeta Bau", "", 2, 0, 0, 3, "zeta@example.org"});
    Add({"Eva Muster", "", 1, 0, 1, 5, "eva@example.org"});
    Add({"Alpha GmbH", "Max Meier", 2, 0, 0, -1, ""});
    Add({"Beta AG", "Lisa", 2, 1, 0, 5, "beta@example.org"});
  }
  std::vector<std::string> Column(const CListeModel& m, int c) {
    std::vector<std::string> v;
    for (const ListeRow& r : m.Rows()) v.push_back(r.cells[static_cast<std::size_t>(c)]);
    return v;
  }
};

TEST_F(ListeTest, ColumnChoiceDecidesColumnsAndSort) {
  Four();
  struct Case {
    std::vector<int> on;
    std::vector<std::string> titles;
    int sort;
    std::vector<std::string> first_column;
  } cases[] = {
      {{}, {"Kundennummer", "Firma/Name", "Strasse", "Stadt"}, 1,
       {"K-Alpha GmbH", "K-Beta AG", "K-Eva Muster", "K-Zeta Bau"}},
      {{4, 7}, {"Ansprechpartner", "Land"}, 0, {"", "", "Lisa", "Max Meier"}},
      {{12, 17}, {"E-Mail", "Bankverbindung"}, -1,
       {"zeta@example.org", "eva@example.org", "", "beta@example.org"}},
  };
  for (const Case& c : cases) {
    ListeOptionen o;
    for (int f : c.on) o.spalten[static_cast<std::size_t>(f)] = 1;
    CListeModel m;
    m.ApplyOptionen(o);
    EXPECT_EQ(m.Titles(), c.titles);
    EXPECT_EQ(m.SortColumn(), c.sort);
    EXPECT_EQ(Column(m, 0), c.first_column);
    EXPECT_EQ(m.CountText(), "4 Kunde(n)");
  }
  CListeModel reread;  // the options were stored
  reread.SetupColumns();
  EXPECT_EQ(reread.Titles(), (std::vector<std::string>{"E-Mail", "Bankverbindung"}));
  reread.FillList();
  EXPECT_EQ(reread.Rows()[0].cells[1], " (BLZ: ), Kto: , Inh: ");
}

// Editing a row goes through the edit port: offered only with the port and a
// row, OK stores the customer and rewrites the row, cancel keeps both.
TEST_F(ListeTest, EditingARowStoresTheCustomerAndRewritesTheRow) {
  Four();
  CListeModel m;
  m.SetupColumns();
  m.FillList();
  ASSERT_EQ(m.Rows().at(0).cells[1], "Alpha GmbH");
  EXPECT_FALSE(m.IsEnabled(ID_LISTE_BEARBEITEN, 0));
  struct Case {
    bool ok;
    const char* shown;
  } cases[] = {{false, "Alpha GmbH"}, {true, "Alpha Bau GmbH"}};
  for (const Case& c : cases) {
    ListePorts ports;
    ports.edit = [&c](CAdresse& k) {
      k.SetName("Alpha Bau GmbH");
      return c.ok;
    };
    m.SetPorts(std::move(ports));
    EXPECT_TRUE(m.IsEnabled(ID_LISTE_BEARBEITEN, 0));
    EXPECT_FALSE(m.IsEnabled(ID_LISTE_BEARBEITEN, 4));
    m.Edit(0);
    EXPECT_EQ(m.Rows()[0].cells[1], c.shown);
    CAdresse stored;
    ASSERT_TRUE(stored.LoadByNummer(m.Rows()[0].nummer));
    EXPECT_EQ(stored.GetName(), c.shown);
  }
}

TEST_F(ListeTest, GroupAndCountryFilters) {
  Four();
  struct Case {
    int filter_gruppen;
    std::vector<int> gruppen;
    int land;
    std::vector<std::string> names;  // sorted by name
  } cases[] = {
      {0, {}, -1, {"Alpha GmbH", "Beta AG", "Eva Muster", "Zeta Bau"}},
      {0, {}, 0, {"Alpha GmbH", "Beta AG", "Zeta Bau"}},
      {0, {}, 1, {"Eva Muster"}},
      {1, {}, -1, {}},
      {1, {5}, -1, {"Beta AG", "Eva Muster"}},
      {1, {3, 5}, 0, {"Beta AG", "Zeta Bau"}},
  };
  for (const Case& c : cases) {
    ListeOptionen o;
    o.spalten[2] = 1;
    o.filter_gruppen = c.filter_gruppen;
    for (int g : c.gruppen) o.gruppen[static_cast<std::size_t>(g)] = 1;
    o.land = c.land;
    CListeModel m;
    m.ApplyOptionen(o);
    EXPECT_EQ(Column(m, 0), c.names);
    EXPECT_EQ(m.CountText(), std::to_string(c.names.size()) + " Kunde(n)");
  }
}

TEST(FillMailSalutation, PersonalSalutations) {
  struct Case {
    const char* name;
    const char* name2;
    int anrede, anrede2;
    const char* text;
    const char* expected;
  } cases[] = {
      {"Hans Peter Müller", "", 0, 2, "<HALLO>,", "Hallo Herr Müller,"},
      {"Hans Peter Müller", "", 0, 2, "<ANREDE>,", "Sehr geehrter Herr Müller,"},
      {"Firma X", "Schmidt", 2, 1, "<ANREDE>", "Sehr geehrte Frau Schmidt"},
      {"Firma X", "", 2, 0, "<ANREDE>|<HALLO>", "Sehr geehrte Damen und Herren|Hallo "},
      {"Eva Muster", "", 1, 0, "<HALLO> <HALLO>", "Hallo Frau Muster Hallo Frau Muster"},
      {"Eva Muster", "", 1, 0, "<Anrede> <hallo>", "<Anrede> <hallo>"},
  };
  for (const Case& c : cases) {
    CAdresse k;
    k.SetName(c.name);
    k.Name2 = c.name2;
    k.Anrede = c.anrede;
    k.Anrede2 = c.anrede2;
    std::string text = c.text;
    FillMailSalutation(text, k);
    EXPECT_EQ(text, c.expected) << c.name << " / " << c.text;
  }
}

// Records the markup messages; answers with the set result.
struct Messages {
  ListePorts Ports() {
    ListePorts p;
    p.message = [this](const std::string& html, unsigned) {
      texts.push_back(html);
      return answer;
    };
    return p;
  }
  std::vector<std::string> texts;
  int answer = 1;
};

TEST_F(ListeTest, SavingAndCancellingTheMassMailDialog) {
  Messages msg;
  CListeModel m;
  m.SetPorts(msg.Ports());
  const Rundmail draft{"Angebot", "<HALLO>,\nneu!", 0};
  EXPECT_EQ(m.FinishRundmail(Rundmail::kAbbrechen, draft), 0);
  EXPECT_EQ(Rundmail::Load().subject, "");
  EXPECT_EQ(m.FinishRundmail(Rundmail::kNurSpeichern, draft), 0);
  EXPECT_EQ(Rundmail::Load().subject, "Angebot");
  EXPECT_EQ(Rundmail::Load().text, draft.text);
  EXPECT_TRUE(msg.texts.empty());
}

TEST_F(ListeTest, WithoutMailAccountNothingIsSent) {
  Four();
  Messages msg;
  CListeModel m;
  m.SetPorts(msg.Ports());
  m.SetupColumns();
  m.FillList();
  EXPECT_EQ(m.SendRundmail("S", "T"), -1);
  EXPECT_EQ(msg.texts, (std::vector<std::string>{kNoMailSystemMessage}));
}

// A hand-off whose sends fail.
struct FailingHandOff : ui::IMailHandOff {
  bool Compose(const plat::MailMessage&) override { return false; }
  bool Send(const plat::MailMessage&) override {
    ++sends;
    return false;
  }
  bool Available() override { return true; }
  int sends = 0;
};

TEST_F(ListeTest, FailedHandOverAsksAndCancelStops) {
  Four();
  FailingHandOff hand_off;
  ui::SetMailHandOff(&hand_off);
  Messages msg;
  msg.answer = 2;
  CListeModel m;
  m.SetPorts(msg.Ports());
  m.SetupColumns();
  m.FillList();
  EXPECT_EQ(m.SendRundmail("S", "T"), 0);
  ui::SetMailHandOff(nullptr);
  EXPECT_EQ(hand_off.sends, 1);
  ASSERT_EQ(msg.texts.size(), 2u);
  EXPECT_NE(msg.texts[0].find("Fehler beim Senden"), std::string::npos);
  EXPECT_NE(msg.texts[1].find("Es wurden 0 E-Mails"), std::string::npos);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Python() { return fs::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3"; }

bool HasSmtpServer() {
  int code = -1;
  return plat::StartProcess(Python(), {"-c", "import aiosmtpd"}, {"", true}, &code) && code == 0;
}

std::size_t Occurrences(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Waits (bounded) until the file holds n mails.
std::string AwaitMails(const std::string& path, std::size_t n) {
  std::string json;
  for (int i = 0; i < 300; ++i) {
    json = ReadFile(path);
    if (Occurrences(json, "\"rcpt\"") >= n) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return json;
}

TEST_F(ListeTest, MassMailReachesEveryShownCustomerWithAnAddress) {
  if (!HasSmtpServer()) GTEST_SKIP() << "python3 -m aiosmtpd is not available";
  Four();
  Add({"Hidden Person", "", 0, 0, 1, -1, "hidden@example.org"});  // Land 1: filtered out below
  const std::string dir = GetProgramDir() + "smtp";
  fs::create_directories(dir);
  ASSERT_TRUE(plat::StartProcess(Python(), {LIST_SMTP_SINK, dir + "/port", dir + "/mail.json", "60", "2"}, {}));
  for (int i = 0; i < 300 && !fs::exists(dir + "/port"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const int port = std::stoi(ReadFile(dir + "/port"));
  ASSERT_TRUE(plat::SaveMailAccount({"127.0.0.1", port, plat::MailTls::kNone, "", "buero@example.org"}, ""));

  Messages msg;
  CListeModel m;
  m.SetPorts(msg.Ports());
  ListeOptionen o;
  o.spalten[2] = 1;
  o.land = 0;
  m.ApplyOptionen(o);
  EXPECT_EQ(m.FinishRundmail(Rundmail::kVersenden, {"Neuigkeiten", "<ANREDE>,\nes gibt Neues.", 1}), 2);
  const std::string json = AwaitMails(dir + "/mail.json", 2);
  plat::RegDeleteKey(plat::RegHive::CurrentUser, "Software\\Platform\\Mail");
  EXPECT_EQ(Occurrences(json, "\"rcpt\""), 2u) << json;
  EXPECT_NE(json.find("\"rcpt\": [\"zeta@example.org\"]"), std::string::npos) << json;
  EXPECT_NE(json.find("\"rcpt\": [\"beta@example.org\"]"), std::string::npos) << json;
  EXPECT_NE(json.find("Sehr geehrte Damen und Herren,\\r\\nes gibt Neues."), std::string::npos) << json;
  EXPECT_NE(json.find("Sehr geehrte Frau Lisa,"), std::string::npos) << json;
  EXPECT_EQ(json.find("hidden@example.org"), std::string::npos);
  EXPECT_EQ(json.find("eva@example.org"), std::string::npos);
  EXPECT_EQ(Rundmail::Load().subject, "Neuigkeiten");
  ASSERT_EQ(msg.texts.size(), 1u);
  EXPECT_NE(msg.texts[0].find("Es wurden 2 E-Mails an den Postausgang"), std::string::npos);
}

}  // namespace
