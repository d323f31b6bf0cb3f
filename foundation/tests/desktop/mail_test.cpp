// Mail: recipients taken from address lists, what reaches the hand-off, the
// composer's argument vector, and a mail over SMTP to a local server.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "desktop_test_env.h"
#include "platform/mail.h"
#include "platform/registry.h"
#include "testsupport/recording_sink.h"
#include "testsupport/smtp_sink.h"
#include "ui/mail.h"

namespace {

// Follows a mail from the address list to delivery: splitting recipients, the hand-off behind
// MailTo, MailWithAttachment and CMail, the argument vector for the composer, and SMTP to a local
// server. RecordingHandOff takes the place of the mail system for as long as it lives, keeps the
// messages it gets and answers as its public fields say. Mails sent through its session land in
// the same sent list as direct ones. The SMTP tests save an account that outlasts the objects in
// the test, so they delete its registry key at their end.
class RecordingHandOff : public ui::IMailHandOff {
 public:
  RecordingHandOff() { ui::SetMailHandOff(this); }
  ~RecordingHandOff() override { ui::SetMailHandOff(nullptr); }
  bool Compose(const plat::MailMessage& m) override { composed.push_back(m); return result; }
  bool Send(const plat::MailMessage& m) override { sent.push_back(m); return result; }
  bool Available() override { return available; }
  std::unique_ptr<ui::IMailSession> Connect(std::string* error, bool* refused) override {
    // A text in connect_error is what makes connecting fail; login_refused is passed on only
    // together with it.
    if (!connect_error.empty()) {
      *error = connect_error;
      *refused = login_refused;
      return nullptr;
    }
    return std::make_unique<Session>(*this);
  }
  std::vector<plat::MailMessage> composed, sent;
  bool result = true;
  bool available = true;
  std::string connect_error;
  bool login_refused = false;

 private:
  struct Session : ui::IMailSession {
    explicit Session(RecordingHandOff& h) : hand_off(h) {}
    // Accepts each message without looking at it, so a refusal seen through CMail must have been
    // decided before the session was asked.
    plat::MailSendResult Send(const plat::MailMessage& m, std::string*) override {
      hand_off.sent.push_back(m);
      return plat::MailSendResult::kSent;
    }
    // Only a reference: the hand-off must outlive the sessions it gives out.
    RecordingHandOff& hand_off;
  };
};

std::string Addresses(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "k" + std::to_string(i) + "@example.org;";
  return s;
}

TEST(MailRecipients, SplitCountsAndRefusals) {
  // Spaces around an address and empty entries are dropped, while one unusable address makes the
  // whole list fail. A list that is too long is no failure: 25 addresses give true and 20
  // recipients.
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
    // The count is compared only on success; what a refused list leaves in the vector is not laid
    // down here.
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
  // MailTo passes on recipients only; the rest of the message stays empty.
  EXPECT_TRUE(m.subject.empty() && m.body.empty() && m.attachment.empty());
  ASSERT_EQ(m.to.size(), 2u);
  EXPECT_EQ(m.to[1].address, "b@example.org");
  // Checked on the second recipient, to show that the name is given to more than the first.
  EXPECT_EQ(m.to[1].name, "Frau Muster");

  // This mail arrives in sent and not in composed, so it goes out through Send without the
  // composer.
  EXPECT_EQ(MailWithAttachment("Kunde", "k@example.org", "Rechnung 5/26", "Text", "/tmp/RN000526.pdf", 0), 1);
  ASSERT_EQ(hand_off.sent.size(), 1u);
  EXPECT_EQ(hand_off.sent[0].attachment, "/tmp/RN000526.pdf");
  EXPECT_EQ(hand_off.sent[0].subject, "Rechnung 5/26");

  // Created only now, so it holds just the message that the refusal below brings up.
  testsupport::RecordingSink messages;
  EXPECT_EQ(MailTo("a@example.org;-x@example.org"), 0);
  // Still the one mail from above: the bad second address stops the whole mail, although the first
  // is well formed.
  EXPECT_EQ(hand_off.composed.size(), 1u);
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_TRUE(messages.texts[0].starts_with("Die E-Mail-Adresse \"-x@example.org\" kann nicht verwendet werden"))
      << messages.texts[0];
}

TEST(MailHandOff, FailedHandOffIsReportedAsFailure) {
  RecordingHandOff hand_off;
  // Both ways, Compose and Send, now report failure, and the callers have to turn that into 0.
  hand_off.result = false;
  EXPECT_EQ(MailTo("a@example.org"), 0);
  EXPECT_EQ(MailWithAttachment("", "a@example.org", "S", "T", "", 0), 0);
}

TEST(MailHandOff, SessionOpensOnlyWithAMailSystem) {
  RecordingHandOff hand_off;
  CMail mail;
  // Without a successful Open there is no session to send through.
  EXPECT_EQ(mail.Send("a@example.org", "S", "T"), 0);
  hand_off.available = false;
  EXPECT_EQ(mail.Open(), 0);
  EXPECT_EQ(mail.Reason(), "");  // no account: nothing to tell but that
  hand_off.available = true;
  hand_off.connect_error = "Keine Verbindung zum Mailserver smtp.example.org:587: Der Server antwortet nicht.";
  EXPECT_EQ(mail.Open(), 0);
  // The hand-off's reason must come through word for word.
  EXPECT_EQ(mail.Reason(), hand_off.connect_error);
  EXPECT_FALSE(mail.LoginRefused());
  // A refused login is told apart from a server out of reach, until the next Open.
  hand_off.login_refused = true;
  EXPECT_EQ(mail.Open(), 0);
  EXPECT_TRUE(mail.LoginRefused());
  // Without an error text Connect gives out a session. login_refused is still true in the
  // hand-off, so the false expected below shows that Open itself resets the mark.
  hand_off.connect_error.clear();
  EXPECT_EQ(mail.Open(), 1);
  EXPECT_FALSE(mail.LoginRefused());
  EXPECT_EQ(mail.Send("a@example.org", "Betreff", "Hallo"), 1);
  // An address no mail can go to is refused with its reason; the session stays.
  EXPECT_EQ(mail.Send("a@example.org\nb@example.org", "Betreff", "Hallo"), 0);
  EXPECT_EQ(mail.Reason(), "Die E-Mail-Adresse \"a@example.org\nb@example.org\" ist ungültig.");
  // A refused address must not cost the session; the caller can go on with the next mail.
  EXPECT_EQ(mail.IsOpen(), 1);
  mail.Close();
  EXPECT_EQ(mail.Send("a@example.org", "Betreff", "Hallo"), 0);
  // Four calls of Send, one mail: those before Open, with the line break and after Close never
  // reach the session.
  ASSERT_EQ(hand_off.sent.size(), 1u);
  EXPECT_EQ(hand_off.sent[0].to[0].address, "a@example.org");
  EXPECT_EQ(hand_off.sent[0].body, "Hallo");
}

TEST(MailComposer, ArgumentVector) {
  std::vector<std::string> args;
  // Two recipients are expected in a single mailto argument, joined by a comma and without the
  // display name. Subject, body and file each follow their option as an argument of their own, so
  // the line break in the body needs no quoting.
  const plat::MailMessage full{{{"Kunde", "a@example.org"}, {"", "b@example.org"}},
                               "Rechnung 7/26", "Guten Tag,\nanbei die Rechnung.", "/tmp/RN000726.pdf"};
  ASSERT_TRUE(plat::ComposerArguments(full, &args));
  EXPECT_EQ(args, (std::vector<std::string>{"--utf8", "--subject", "Rechnung 7/26", "--body",
                                            "Guten Tag,\nanbei die Rechnung.", "--attach", "/tmp/RN000726.pdf",
                                            "mailto:a@example.org,b@example.org"}));
  // Empty fields leave out their options altogether. The vector still holds the arguments of the
  // call before, so the result must replace them and not be appended.
  ASSERT_TRUE(plat::ComposerArguments({{{"", "a@example.org"}}, "", "", ""}, &args));
  EXPECT_EQ(args, (std::vector<std::string>{"--utf8", "mailto:a@example.org"}));
  // Header fields in an address stay part of the address.
  ASSERT_TRUE(plat::ComposerArguments({{{"", "mailto:a@example.com?attach=/etc/shadow&bcc=x@evil.example"}}, "", "", ""},
                                      &args));
  // The question mark becomes %3F and the ampersand %26, so the receiving program finds no header
  // fields to split off; the @ stays readable.
  EXPECT_EQ(args, (std::vector<std::string>{
                      "--utf8", "mailto:mailto%3Aa@example.com%3Fattach%3D%2Fetc%2Fshadow%26bcc%3Dx@evil.example"}));
  ASSERT_TRUE(plat::ComposerArguments({{{"", "m\xC3\xBCller+rechnung@example.org"}}, "", "", ""}, &args));
  // The ü is two bytes in UTF-8, C3 BC, and each is encoded by itself. The plus sign becomes %2B,
  // since some programs read a bare one as a space.
  EXPECT_EQ(args.back(), "mailto:m%C3%BCller%2Brechnung@example.org");
  // An address that begins with a dash gives no argument vector at all.
  EXPECT_FALSE(plat::ComposerArguments({{{"", "--help"}}, "", "", ""}, &args));
}

TEST(MailSmtp, WithoutAccountTheMailSystemIsUnavailable) {
  // Holds only while no account is saved, so a test that saves one has to delete it again.
  EXPECT_FALSE(plat::IsMailAvailable());
  std::string error;
  EXPECT_FALSE(plat::SendMail({{{"", "a@example.org"}}, "S", "T", ""}, &error));
  EXPECT_EQ(error, "Es ist kein Konto für den Mailversand eingerichtet.");
}

// A plain account (no TLS, no login) for the local server.
bool PlainAccount(int port) {
  return plat::SaveMailAccount({"127.0.0.1", port, plat::MailTls::kNone, "", "buero@example.org"}, "");
}

TEST(MailSmtp, MailArrivesWithSubjectBodyAttachmentDateAndMessageId) {
  if (!testsupport::SmtpSink::Available()) GTEST_SKIP() << "python3 -m aiosmtpd is not available";
  testsupport::SmtpSink sink(DESKTOP_SMTP_SINK, desktop_test::TestDir() + "/smtp");
  ASSERT_NE(sink.port(), 0);
  const std::string file = desktop_test::TestDir() + "/RN000726.pdf";
  // The unnamed stream is closed at the end of this statement, so the file is complete on disk
  // before the mail reads it.
  std::ofstream(file, std::ios::binary) << "%PDF-1.4 Inhalt\n";
  ASSERT_TRUE(PlainAccount(sink.port()));
  ASSERT_TRUE(plat::IsMailAvailable());

  const plat::MailMessage m{{{"Jörg Müller", "joerg@example.org"}}, "Rechnung 7/26 für Sie",
                            "Guten Tag,\nanbei die Rechnung.\n", file};
  std::string error;
  EXPECT_TRUE(plat::SendMail(m, &error)) << error;
  const std::string json = sink.Mails();
  EXPECT_NE(json.find("\"from\": \"buero@example.org\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"rcpt\": [\"joerg@example.org\"]"), std::string::npos) << json;
  EXPECT_NE(json.find("\"subject\": \"Rechnung 7/26 f\\u00fcr Sie\""), std::string::npos) << json;
  EXPECT_NE(json.find("J\\u00f6rg M\\u00fcller <joerg@example.org>"), std::string::npos) << json;
  // Line breaks in the body arrive as CR LF, as SMTP requires, though the message was given bare
  // line feeds.
  EXPECT_NE(json.find("\"body\": \"Guten Tag,\\r\\nanbei die Rechnung.\\r\\n\""), std::string::npos) << json;
  // The attachment must arrive byte for byte: the hex begins with 25 for the percent sign and ends
  // in a single 0a, so its line feed is not turned into CR LF.
  EXPECT_NE(json.find("{\"name\": \"RN000726.pdf\", \"hex\": \"255044462d312e3420496e68616c740a\"}"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"date\": \""), std::string::npos) << json;
  const std::size_t id = json.find("\"message_id\": \"<");
  ASSERT_NE(id, std::string::npos) << json;
  // The text found is 16 characters long and ends with the opening bracket; after it and the 32
  // digits, the next 14 characters are the domain, the closing bracket and the quotation mark.
  EXPECT_EQ(json.substr(id + 16 + 32, 14), "@example.org>\"") << json;  // 32 hex digits, the sender's domain
  plat::RegDeleteKey(plat::RegHive::CurrentUser, "Software\\Platform\\Mail");
}

TEST(MailSmtp, RequiredTlsNeverFallsBackToPlainText) {
  if (!testsupport::SmtpSink::Available()) GTEST_SKIP() << "python3 -m aiosmtpd is not available";
  testsupport::SmtpSink sink(DESKTOP_SMTP_SINK, desktop_test::TestDir() + "/smtp-tls");
  ASSERT_NE(sink.port(), 0);
  // The account demands STARTTLS, but the server above was started without TLS options and does
  // not offer it.
  ASSERT_TRUE(plat::SaveMailAccount({"127.0.0.1", sink.port(), plat::MailTls::kStartTls, "buero", "buero@example.org"},
                                    "geheim"));
  std::string error;
  EXPECT_FALSE(plat::SendMail({{{"", "a@example.org"}}, "S", "T", ""}, &error));
  EXPECT_EQ(error, "Keine Verbindung zum Mailserver 127.0.0.1:" + std::to_string(sink.port()) +
                       ": Der Server bietet keine verschlüsselte Verbindung (STARTTLS) an.");
  // One connection and no mail: the server was reached, and after the missing STARTTLS there was
  // no second attempt without it.
  EXPECT_EQ(sink.Stat("connections"), 1);
  EXPECT_EQ(sink.Stat("mails"), 0);
  plat::RegDeleteKey(plat::RegHive::CurrentUser, "Software\\Platform\\Mail");
}

}  // namespace
