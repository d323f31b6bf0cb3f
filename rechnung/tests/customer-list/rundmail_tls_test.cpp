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
    for (int i = 0; i < kKunden; ++i) {
      CAdresse a;
      a.Belegt = 1;
      a.Nummer = a.Extern = i + 1;
      a.Dnr = i;
      a.SetName("Kunde " + std::to_string(i));
      a.Anrede = 2;
      a.kontakt[4] = "kunde" + std::to_string(i) + "@example.org";
      ASSERT_TRUE(g_AdressDatei.Write(a));
    }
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

TEST_F(RundmailTls, AWrongPasswordGivesOneMessageAndNoFurtherAttempt) {
  const auto sink = Start("falsch");
  ASSERT_NE(sink->port(), 0);
  Prepare();
  EXPECT_EQ(SendAndWait(), -1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], std::string(kNoMailSystemMessage) + "<br><br>Keine Verbindung zum Mailserver 127.0.0.1:" +
                             std::to_string(sink->port()) +
                             ": Der Server hat die Anmeldung abgelehnt (Antwort des Servers: \"535 5.7.8 "
                             "Authentication credentials invalid\").");
  EXPECT_EQ(sink->Stat("connections"), 1);
  EXPECT_EQ(sink->Stat("refused_logins"), 1);
  EXPECT_EQ(sink->Stat("mails"), 0);
}

}  // namespace
