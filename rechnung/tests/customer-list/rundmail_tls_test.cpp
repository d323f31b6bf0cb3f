// The mass mail to 500 customers through the local SMTP server with STARTTLS
// and a login: one connection and one login for the whole run, a stop half
// way that ends it after the mail in work, and a wrong password that costs
// one message and no further attempt.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/data_path.h"
#include "core/progress.h"
#include "mail_customers.h"
#include "data/adresse.h"
#include "data/tables.h"
#include "platform/mail.h"
#include "platform/mail_test_route.h"
#include "platform/msgbox_flags.h"
#include "platform/registry.h"
#include "testsupport/smtp_sink.h"
#include "ui/mail.h"
#include "views/kundenliste/liste_model.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKunden = 500;

// Stops the model's mass mail when the bar of the run (the second bar: the
// first is the scan for the recipients) reaches half way; keeps the positions.
struct StopHalfWay : IProgressTarget {
  void CreateControl(bool) override { ++bars; }
  void SetPosition(int position) override {
    if (bars < 2) return;
    positions.push_back(position);
    if (position == 10) model->StopRundmail();
  }
  void DestroyControl() override {}
  CListeModel* model = nullptr;
  int bars = 0;
  std::vector<int> positions;
};

class RundmailTls : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testsupport::SmtpSink::Available()) GTEST_SKIP() << "python3 -m aiosmtpd is not available";
    g_AdressDatei.Reset();
    fs::remove_all(GetDataPath(""));
    fs::create_directories(GetDataPath(""));
    WriteMailCustomers(kKunden, 2);
  }
  void TearDown() override {
    SetProgressTarget(nullptr);
    plat::SetMailTestCaFile("");
    plat::RegDeleteKey(plat::RegHive::CurrentUser, "Software\\Platform\\Mail");
    g_AdressDatei.Reset();
  }
  // The server with TLS and the login "buero" / "geheim"; the account with the password given.
  std::unique_ptr<testsupport::SmtpSink> Start(const std::string& password) {
    testsupport::SmtpSinkOptions options;
    options.count = kKunden;
    options.tls = true;
    options.auth = "buero:geheim";
    auto sink = std::make_unique<testsupport::SmtpSink>(LIST_SMTP_SINK, GetProgramDir() + "smtp-tls", options);
    plat::SetMailTestCaFile(sink->ca_file());
    EXPECT_TRUE(plat::SaveMailAccount(
        {"127.0.0.1", sink->port(), plat::MailTls::kStartTls, "buero", "buero@example.org"}, password));
    return sink;
  }
  void Prepare() {
    ListePorts ports;
    ports.message = [this](const std::string& html, unsigned) {
      messages.push_back(html);
      return plat::kIdOk;
    };
    model.SetPorts(std::move(ports));
    model.SetupColumns();
    model.FillList();
  }
  int SendAndWait() {
    if (!model.StartRundmail({"Neuigkeiten", "<ANREDE>,\nes gibt Neues.", 1}, [] {})) return -2;
    return model.EndRundmail();
  }

  CListeModel model;
  std::vector<std::string> messages;
};

TEST_F(RundmailTls, FiveHundredCustomersGoOverOneConnectionAndOneLogin) {
  const auto sink = Start("geheim");
  ASSERT_NE(sink->port(), 0);
  Prepare();
  EXPECT_EQ(SendAndWait(), kKunden);
  EXPECT_EQ(sink->Stat("mails"), kKunden);
  EXPECT_EQ(sink->Stat("connections"), 1);
  EXPECT_EQ(sink->Stat("logins"), 1);
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "<strong>Rundmail versandt</strong><br>Es wurden 500 E-Mails an den Postausgang übergeben."}));
  EXPECT_NE(sink->Mails().find("Sehr geehrte Damen und Herren,\\r\\nes gibt Neues."), std::string::npos);
}

TEST_F(RundmailTls, AStopHalfWayEndsTheRunAfterTheMailInWork) {
  const auto sink = Start("geheim");
  ASSERT_NE(sink->port(), 0);
  Prepare();
  StopHalfWay bar;
  bar.model = &model;
  SetProgressTarget(&bar);
  EXPECT_EQ(SendAndWait(), kKunden / 2);
  EXPECT_EQ(bar.positions, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(sink->Stat("mails"), kKunden / 2);
  EXPECT_EQ(sink->Stat("connections"), 1);
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "<strong>Rundmail versandt</strong><br>Es wurden 250 E-Mails an den Postausgang übergeben."}));
}

// A wrong password is reported as the refused login it is, a server gone as
// no connection; either gives one message and no further attempt.
TEST_F(RundmailTls, AWrongPasswordGivesOneMessageAndNoFurtherAttempt) {
  struct Case {
    const char* password;
    bool stopped;
    std::string message;  // "@" stands for the server's "host:port"
  } cases[] = {
      {"falsch", false,
       "<strong>Anmeldung am Mailserver abgelehnt</strong><br>Der Mailserver hat die Anmeldung abgelehnt. Bitte "
       "prüfen Sie den Benutzernamen und das Kennwort des E-Mail-Kontos.<br><br>Die Anmeldung als \"buero\" am "
       "Mailserver @ ist fehlgeschlagen: Der Server hat die Anmeldung abgelehnt (Antwort des Servers: \"535 5.7.8 "
       "Authentication credentials invalid\")."},
      {"geheim", true,
       std::string(kNoMailServerMessage) +
           "<br><br>Keine Verbindung zum Mailserver @: Der Server nimmt keine Verbindung an."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.password);
    messages.clear();
    const auto sink = Start(c.password);
    ASSERT_NE(sink->port(), 0);
    std::string expected = c.message;
    expected.replace(expected.find('@'), 1, "127.0.0.1:" + std::to_string(sink->port()));
    if (c.stopped) sink->Stop();
    Prepare();
    EXPECT_EQ(SendAndWait(), -1);
    EXPECT_EQ(messages, std::vector<std::string>{expected});
    if (c.stopped) continue;
    EXPECT_EQ(sink->Stat("connections"), 1);
    EXPECT_EQ(sink->Stat("refused_logins"), 1);
    EXPECT_EQ(sink->Stat("mails"), 0);
  }
}

}  // namespace
