// Mail: recipients taken from address lists, what reaches the hand-off, the
// composer's argument vector, and a mail over SMTP to a local server.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "desktop_test_env.h"
#include "platform/mail.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "testsupport/recording_sink.h"
#include "ui/mail.h"

namespace {

class RecordingHandOff : public ui::IMailHandOff {
 public:
  RecordingHandOff() { ui::SetMailHandOff(this); }
  ~RecordingHandOff() override { ui::SetMailHandOff(nullptr); }
  bool Compose(const plat::MailMessage& m) override { composed.push_back(m); return result; }
  bool Send(const plat::MailMessage& m) override { sent.push_back(m); return result; }
  bool Available() override { return available; }
  std::vector<plat::MailMessage> composed, sent;
  bool result = true;
  bool available = true;
};

std::string Addresses(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "k" + std::to_string(i) + "@example.org;";
  return s;
}

TEST(MailRecipients, SplitCountsAndRefusals) {
  const struct { std::string addresses; bool ok; size_t count; } cases[] = {
      {"a@example.org;b@example.org;", true, 2},
      {" a@example.org ; ;b@example.org", true, 2},
      {Addresses(25), true, 20},
      {"", true, 0},
      {"a@example.org;-oProxyCommand=x", false, 0},
      {"a@example.org\r\nRCPT TO:<b@example.org>", false, 0},
      {"a@example.org;b\n@example.org", false, 0},
      {"mailto:a@example.com?attach=/etc/shadow&bcc=x@example.net", true, 1},  // encoded, see below
      {"ohne-klammeraffe", false, 0},
      {"Kunde <k@example.org>", false, 0},
      {"a@example.org,b@example.org", false, 0},
      {"a b@example.org", false, 0},
  };
  for (const auto& c : cases) {
    std::vector<plat::MailRecipient> to;
    EXPECT_EQ(ui::SplitRecipients(c.addresses, "Kunde", &to), c.ok) << c.addresses;
    if (c.ok) {
      EXPECT_EQ(to.size(), c.count) << c.addresses;
    }
  }
}

TEST(MailHandOff, MailToAndAttachmentsReachTheHandOff) {
  RecordingHandOff hand_off;
  EXPECT_EQ(MailTo("a@example.org;b@example.org;", "Frau Muster"), 1);
  ASSERT_EQ(hand_off.composed.size(), 1u);
  const plat::MailMessage& m = hand_off.composed[0];
  EXPECT_TRUE(m.subject.empty() && m.body.empty() && m.attachment.empty());
  ASSERT_EQ(m.to.size(), 2u);
  EXPECT_EQ(m.to[1].address, "b@example.org");
  EXPECT_EQ(m.to[1].name, "Frau Muster");

  EXPECT_EQ(MailWithAttachment("Kunde", "k@example.org", "Rechnung 5/26", "Text", "/tmp/RN000526.pdf", 0), 1);
  ASSERT_EQ(hand_off.sent.size(), 1u);
  EXPECT_EQ(hand_off.sent[0].attachment, "/tmp/RN000526.pdf");
  EXPECT_EQ(hand_off.sent[0].subject, "Rechnung 5/26");

  testsupport::RecordingSink messages;
  EXPECT_EQ(MailTo("a@example.org;-x@example.org"), 0);
  EXPECT_EQ(hand_off.composed.size(), 1u);
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_TRUE(messages.texts[0].starts_with("Die E-Mail-Adresse \"-x@example.org\" kann nicht verwendet werden"))
      << messages.texts[0];
}

TEST(MailHandOff, FailedHandOffIsReportedAsFailure) {
  RecordingHandOff hand_off;
  hand_off.result = false;
  EXPECT_EQ(MailTo("a@example.org"), 0);
  EXPECT_EQ(MailWithAttachment("", "a@example.org", "S", "T", "", 0), 0);
}

TEST(MailHandOff, SessionOpensOnlyWithAMailSystem) {
  RecordingHandOff hand_off;
  CMail mail;
  EXPECT_EQ(mail.Send("a@example.org", "S", "T"), 0);
  hand_off.available = false;
  EXPECT_EQ(mail.Open(), 0);
  hand_off.available = true;
  EXPECT_EQ(mail.Open(), 1);
  EXPECT_EQ(mail.Send("a@example.org", "Betreff", "Hallo"), 1);
  EXPECT_EQ(mail.Send("a@example.org\nb@example.org", "Betreff", "Hallo"), 0);
  mail.Close();
  EXPECT_EQ(mail.Send("a@example.org", "Betreff", "Hallo"), 0);
  ASSERT_EQ(hand_off.sent.size(), 1u);
  EXPECT_EQ(hand_off.sent[0].to[0].address, "a@example.org");
  EXPECT_EQ(hand_off.sent[0].body, "Hallo");
}

TEST(MailComposer, ArgumentVector) {
  std::vector<std::string> args;
  const plat::MailMessage full{{{"Kunde", "a@example.org"}, {"", "b@example.org"}},
                               "Rechnung 7/26", "Guten Tag,\nanbei die Rechnung.", "/tmp/RN000726.pdf"};
  ASSERT_TRUE(plat::ComposerArguments(full, &args));
  EXPECT_EQ(args, (std::vector<std::string>{"--utf8", "--subject", "Rechnung 7/26", "--body",
                                            "Guten Tag,\nanbei die Rechnung.", "--attach", "/tmp/RN000726.pdf",
                                            "mailto:a@example.org,b@example.org"}));
  ASSERT_TRUE(plat::ComposerArguments({{{"", "a@example.org"}}, "", "", ""}, &args));
  EXPECT_EQ(args, (std::vector<std::string>{"--utf8", "mailto:a@example.org"}));
  // Header fields in an address stay part of the address.
  ASSERT_TRUE(plat::ComposerArguments({{{"", "mailto:a@example.com?attach=/etc/shadow&bcc=x@evil.example"}}, "", "", ""},
                                      &args));
  EXPECT_EQ(args, (std::vector<std::string>{
                      "--utf8", "mailto:mailto%3Aa@example.com%3Fattach%3D%2Fetc%2Fshadow%26bcc%3Dx@evil.example"}));
  ASSERT_TRUE(plat::ComposerArguments({{{"", "m\xC3\xBCller+rechnung@example.org"}}, "", "", ""}, &args));
  EXPECT_EQ(args.back(), "mailto:m%C3%BCller%2Brechnung@example.org");
  EXPECT_FALSE(plat::ComposerArguments({{{"", "--help"}}, "", "", ""}, &args));
}

TEST(MailSmtp, WithoutAccountTheMailSystemIsUnavailable) {
  EXPECT_FALSE(plat::IsMailAvailable());
  std::string error;
  EXPECT_FALSE(plat::SendMail({{{"", "a@example.org"}}, "S", "T", ""}, &error));
  EXPECT_EQ(error, "Es ist kein Konto für den Mailversand eingerichtet.");
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Waits (bounded) until the file exists.
bool AwaitFile(const std::string& path) {
  for (int i = 0; i < 300 && !std::filesystem::exists(path); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return std::filesystem::exists(path);
}

std::string Python() { return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3"; }

bool HasSmtpServer() {
  int code = -1;
  return plat::StartProcess(Python(), {"-c", "import aiosmtpd"}, {"", true}, &code) && code == 0;
}

// Starts the local SMTP server in its own folder; its port, or 0.
int StartSink(const std::string& dir, const std::string& seconds) {
  std::filesystem::create_directories(dir);
  const std::string ready = dir + "/port";
  if (!plat::StartProcess(Python(), {DESKTOP_SMTP_SINK, ready, dir + "/mail.json", seconds}, {})) return 0;
  return AwaitFile(ready) ? std::stoi(ReadFile(ready)) : 0;
}

TEST(MailSmtp, MailArrivesWithSubjectBodyAndAttachment) {
  if (!HasSmtpServer()) GTEST_SKIP() << "python3 -m aiosmtpd is not available";
  const std::string dir = desktop_test::TestDir() + "/smtp";
  const int port = StartSink(dir, "60");
  ASSERT_NE(port, 0);
  const std::string out = dir + "/mail.json", file = dir + "/RN000726.pdf";
  std::ofstream(file, std::ios::binary) << "%PDF-1.4 Inhalt\n";
  ASSERT_TRUE(plat::SaveMailAccount({"127.0.0.1", port, plat::MailTls::kNone, "", "buero@example.org"}, ""));
  ASSERT_TRUE(plat::IsMailAvailable());

  const plat::MailMessage m{{{"Jörg Müller", "joerg@example.org"}}, "Rechnung 7/26 für Sie",
                            "Guten Tag,\nanbei die Rechnung.\n", file};
  std::string error;
  EXPECT_TRUE(plat::SendMail(m, &error)) << error;
  ASSERT_TRUE(AwaitFile(out));
  const std::string json = ReadFile(out);
  EXPECT_NE(json.find("\"from\": \"buero@example.org\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"rcpt\": [\"joerg@example.org\"]"), std::string::npos) << json;
  EXPECT_NE(json.find("\"subject\": \"Rechnung 7/26 f\\u00fcr Sie\""), std::string::npos) << json;
  EXPECT_NE(json.find("J\\u00f6rg M\\u00fcller <joerg@example.org>"), std::string::npos) << json;
  EXPECT_NE(json.find("\"body\": \"Guten Tag,\\r\\nanbei die Rechnung.\\r\\n\""), std::string::npos) << json;
  EXPECT_NE(json.find("{\"name\": \"RN000726.pdf\", \"hex\": \"255044462d312e3420496e68616c740a\"}"),
            std::string::npos)
      << json;
  plat::RegDeleteKey(plat::RegHive::CurrentUser, "Software\\Platform\\Mail");
}

TEST(MailSmtp, RequiredTlsNeverFallsBackToPlainText) {
  if (!HasSmtpServer()) GTEST_SKIP() << "python3 -m aiosmtpd is not available";
  const std::string dir = desktop_test::TestDir() + "/smtp-tls";
  const int port = StartSink(dir, "5");
  ASSERT_NE(port, 0);
  ASSERT_TRUE(plat::SaveMailAccount({"127.0.0.1", port, plat::MailTls::kStartTls, "buero", "buero@example.org"},
                                    "geheim"));
  std::string error;
  EXPECT_FALSE(plat::SendMail({{{"", "a@example.org"}}, "S", "T", ""}, &error));
  EXPECT_EQ(error.rfind("Die E-Mail konnte nicht versandt werden: ", 0), 0u) << error;
  EXPECT_FALSE(std::filesystem::exists(dir + "/mail.json"));
  plat::RegDeleteKey(plat::RegHive::CurrentUser, "Software\\Platform\\Mail");
}

}  // namespace
