// The mail session against the local SMTP server with STARTTLS and a login
// (the server's certificate trusted through the test route): one connection
// and one login for many mails, a connection made again when the server
// closes it, refusals and failures with the server's reason.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "desktop_test_env.h"
#include "platform/mail.h"
#include "platform/mail_test_route.h"
#include "platform/registry.h"
#include "testsupport/smtp_sink.h"

namespace {

// Drives plat::MailSession against a local SMTP server that requires STARTTLS and a login. Start
// launches the server, makes its certificate known and saves the matching account; a session's
// Open takes no account as an argument, so Start has to come first. The options decide when the
// server closes a connection or refuses an address, and its counters, read through Stat, show what
// really arrived. Certificate and account are shared by the whole process, so TearDown withdraws
// both after each test.
class MailSessionTls : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testsupport::SmtpSink::Available()) GTEST_SKIP() << "python3 -m aiosmtpd is not available";
  }
  void TearDown() override {
    plat::SetMailTestCaFile("");
    plat::RegDeleteKey(plat::RegHive::CurrentUser, "Software\\Platform\\Mail");
  }
  // A server with TLS and the login "buero" / "geheim", and the account with the password given.
  std::unique_ptr<testsupport::SmtpSink> Start(testsupport::SmtpSinkOptions options, const std::string& password) {
    // TLS and login are set here whatever the test passed in; its other options, such as
    // close_after or refuse, stay as they are.
    options.tls = true;
    options.auth = "buero:geheim";
    // The server has to be running before the account is saved, because its port and certificate
    // file are asked from it.
    auto sink = std::make_unique<testsupport::SmtpSink>(DESKTOP_SMTP_SINK, desktop_test::TestDir() + "/smtp-session",
                                                        options);
    plat::SetMailTestCaFile(sink->ca_file());
    // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not compile in a
    // function that returns the sink.
    EXPECT_TRUE(plat::SaveMailAccount(
        {"127.0.0.1", sink->port(), plat::MailTls::kStartTls, "buero", "buero@example.org"}, password));
    return sink;
  }
  static plat::MailMessage To(const std::string& address) { return {{{"", address}}, "Betreff", "Text", ""}; }
  // The "host:port" form in which the error texts name the server.
  static std::string Where(const testsupport::SmtpSink& sink) { return "127.0.0.1:" + std::to_string(sink.port()); }
};

TEST_F(MailSessionTls, ManyMailsGoOverOneConnectionAndOneLogin) {
  testsupport::SmtpSinkOptions options;
  options.count = 40;
  const auto sink = Start(options, "geheim");
  ASSERT_NE(sink->port(), 0);
  plat::MailSession session;
  std::string error;
  ASSERT_TRUE(session.Open(&error)) << error;
  // ASSERT ends the test at the first mail that fails, instead of repeating the failure for all
  // that follow.
  for (int i = 0; i < 40; ++i)
    ASSERT_EQ(session.Send(To("kunde" + std::to_string(i) + "@example.org"), &error), plat::MailSendResult::kSent)
        << i << ": " << error;
  session.Close();
  EXPECT_EQ(sink->Stat("connections"), 1);
  EXPECT_EQ(sink->Stat("logins"), 1);
  EXPECT_EQ(sink->Stat("mails"), 40);
  // Every mail has a Message-ID of its own.
  const std::string json = sink->Mails();
  // A set drops duplicates, so it reaches 40 entries only if no two mails share an ID.
  std::set<std::string> ids;
  // The searched text is 15 characters long, so the ID begins at at + 15 and runs up to the next
  // quotation mark.
  for (std::size_t at = json.find("\"message_id\": \""); at != std::string::npos;
       at = json.find("\"message_id\": \"", at + 1))
    ids.insert(json.substr(at + 15, json.find('"', at + 15) - at - 15));
  EXPECT_EQ(ids.size(), 40u) << json;
}

TEST_F(MailSessionTls, AConnectionTheServerClosesIsMadeAgainWithANewLogin) {
  testsupport::SmtpSinkOptions options;
  options.count = 7;
  // Seven mails at three per connection make 3 + 3 + 1, hence three connections and three logins
  // below. Each Send still reports kSent, so the new connection is made inside Send.
  options.close_after = 3;
  const auto sink = Start(options, "geheim");
  ASSERT_NE(sink->port(), 0);
  plat::MailSession session;
  std::string error;
  ASSERT_TRUE(session.Open(&error)) << error;
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(session.Send(To("k" + std::to_string(i) + "@example.org"), &error), plat::MailSendResult::kSent)
        << i << ": " << error;
  EXPECT_EQ(sink->Stat("mails"), 7);
  EXPECT_EQ(sink->Stat("connections"), 3);
  EXPECT_EQ(sink->Stat("logins"), 3);
}

// A wrong password, a server gone: the session does not open, with the
// reason; a refused login is told apart from a connection that failed, and
// costs one login and no mail.
TEST_F(MailSessionTls, OpeningFailsWithTheServersReason) {
  struct Case {
    const char* password;
    bool stopped;
    const char* error;  // "@" stands for the server's "host:port"
    bool login_refused;
  } cases[] = {
      {"falsch", false,
       "Die Anmeldung als \"buero\" am Mailserver @ ist fehlgeschlagen: Der Server hat die Anmeldung abgelehnt "
       "(Antwort des Servers: \"535 5.7.8 Authentication credentials invalid\").",
       true},
      {"geheim", true, "Keine Verbindung zum Mailserver @: Der Server nimmt keine Verbindung an.", false},
  };
  for (const Case& c : cases) {
    // The password goes only into the account; the server keeps expecting "geheim", so "falsch"
    // brings about the refused login.
    const auto sink = Start({}, c.password);
    ASSERT_NE(sink->port(), 0);
    std::string expected = c.error;
    // The port is known only once the server runs, so the text is completed here. Each text needs
    // its "@": without one, find gives npos and replace throws.
    expected.replace(expected.find('@'), 1, Where(*sink));
    // Stopped only after the account is saved, so the account names a port on which the server no
    // longer listens.
    if (c.stopped) sink->Stop();
    plat::MailSession session;
    std::string error;
    // Starts as the opposite of the expected value, so the check below passes only if Open really
    // writes it.
    bool login_refused = !c.login_refused;
    EXPECT_FALSE(session.Open(&error, &login_refused));
    EXPECT_FALSE(session.IsOpen());
    EXPECT_EQ(error, expected);
    EXPECT_EQ(login_refused, c.login_refused) << c.password;
    // The counters are asked only of a server that is still running.
    if (c.stopped) continue;
    EXPECT_EQ(sink->Stat("refused_logins"), 1);
    EXPECT_EQ(sink->Stat("mails"), 0);
  }
}

TEST_F(MailSessionTls, ARefusedMailLeavesTheSessionOpen) {
  testsupport::SmtpSinkOptions options;
  options.count = 2;
  options.refuse = {"weg@example.org"};
  const auto sink = Start(options, "geheim");
  ASSERT_NE(sink->port(), 0);
  plat::MailSession session;
  std::string error;
  ASSERT_TRUE(session.Open(&error)) << error;
  EXPECT_EQ(session.Send(To("a@example.org"), &error), plat::MailSendResult::kSent) << error;
  EXPECT_EQ(session.Send(To("weg@example.org"), &error), plat::MailSendResult::kRefused);
  // This refusal comes from the server and quotes its reply; the one for the address with the line
  // break further down names only the address as invalid.
  EXPECT_EQ(error, "Der Mailserver " + Where(*sink) +
                       " hat die E-Mail an weg@example.org nicht angenommen (Antwort des Servers: \"550 5.1.1 "
                       "Mailbox unavailable\").");
  EXPECT_EQ(session.Send(To("b@example.org\nc@example.org"), &error), plat::MailSendResult::kRefused);
  EXPECT_EQ(error, "Die E-Mail-Adresse \"b@example.org\nc@example.org\" ist ungültig.");
  EXPECT_TRUE(session.IsOpen());
  EXPECT_EQ(session.Send(To("b@example.org"), &error), plat::MailSendResult::kSent) << error;
  // Of the four mails, the refused address and the one with the line break do not count.
  EXPECT_EQ(sink->Stat("mails"), 2);
}

TEST_F(MailSessionTls, AServerGoneForGoodClosesTheSession) {
  testsupport::SmtpSinkOptions options;
  options.count = 5;
  // The server closes the connection after the first mail, so the second needs a new one, which
  // the stopped server cannot give.
  options.close_after = 1;
  const auto sink = Start(options, "geheim");
  ASSERT_NE(sink->port(), 0);
  // Noted while the server is still running, for the error text expected after Stop.
  const std::string where = Where(*sink);
  plat::MailSession session;
  std::string error;
  ASSERT_TRUE(session.Open(&error)) << error;
  EXPECT_EQ(session.Send(To("a@example.org"), &error), plat::MailSendResult::kSent) << error;
  sink->Stop();
  // Unlike kRefused, which concerns one mail and leaves the session open, kDisconnected goes with
  // a closed session.
  EXPECT_EQ(session.Send(To("b@example.org"), &error), plat::MailSendResult::kDisconnected);
  EXPECT_EQ(error, "Die Verbindung zum Mailserver " + where +
                       " ist abgebrochen und kam nicht wieder zustande: Der Server nimmt keine Verbindung an.");
  EXPECT_FALSE(session.IsOpen());
}

}  // namespace
