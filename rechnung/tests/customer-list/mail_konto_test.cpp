// The mail account for the mass mail: the dialog's checks and its port
// following the encryption, the password sealed and kept unless replaced, the
// dialog itself (with its picture under views-screens/), and a mass mail
// without an account that sets one up through the dialog and then reaches a
// local SMTP server.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/data_path.h"
#include "data/adresse.h"
#include "data/tables.h"
#include "dialogs/mailkonto/mail_konto_dlg.h"
#include "platform/mail.h"
#include "platform/msgbox_flags.h"
#include "platform/registry.h"
#include "platform/ui/app.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_watch.h"
#include "screen_host.h"
#include "testsupport/smtp_sink.h"
#include "views/kundenliste/liste_model.h"

namespace {

namespace fs = std::filesystem;
namespace pui = plat::ui;

// The tests go to this key directly, past the mail functions, to delete the account and to read
// the password as it is stored.
constexpr const char* kAccountKey = "Software\\Platform\\Mail";

// Binary mode keeps the bytes as they are on disk, so a search for a password sees exactly what
// was written. A file that cannot be opened gives an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every hive file of the test's registry in one text.
std::string RegistryText() {
  std::string all;
  // The whole registry folder is searched and not just the account's key, so a password written in
  // clear under some other key would be found as well. The iterator throws if the folder does not
  // exist, so something must have been stored before.
  for (const auto& e : fs::recursive_directory_iterator(GetProgramDir() + "registry"))
    if (e.is_regular_file()) all += ReadAll(e.path().string());
  return all;
}

// Returns the password value as stored, without unsealing it. A missing key and a missing value
// both give "", so a caller has to check for a non-empty result before comparing two of them.
std::string SealedPassword() {
  plat::RegKey key;
  return key.Open(plat::RegHive::CurrentUser, kAccountKey) ? key.ReadString("Password").value_or("") : "";
}

// Deletes the account before and after each test. The tests that expect no account depend on the
// first deletion; the second keeps an account from reaching tests that run later.
class MailKontoTest : public ::testing::Test {
 protected:
  void SetUp() override { plat::RegDeleteKey(plat::RegHive::CurrentUser, kAccountKey); }
  void TearDown() override { plat::RegDeleteKey(plat::RegHive::CurrentUser, kAccountKey); }
};

TEST_F(MailKontoTest, ChecksNameTheFieldThatKeepsTheFocus) {
  const struct {
    // The initializers below fill sender, server, port, encryption, user and password in this
    // order; the encryption is the combo index, 0 meaning none.
    MailKontoFelder felder;
    CMailKontoModel::Feld feld;
  } cases[] = {
      {{"buero@example.org", "smtp.example.org", "587", 1, "buero", "x"}, CMailKontoModel::kKeinFehler},
      {{"buero@example.org", "127.0.0.1", "25", 0, "", ""}, CMailKontoModel::kKeinFehler},
      {{"", "smtp.example.org", "587", 1, "", ""}, CMailKontoModel::kAbsender},
      {{"Büro <buero@example.org>", "smtp.example.org", "587", 1, "", ""}, CMailKontoModel::kAbsender},
      {{"buero@example.org", "", "587", 1, "", ""}, CMailKontoModel::kServer},
      {{"buero@example.org", "smtp.example.org/x", "587", 1, "", ""}, CMailKontoModel::kServer},
      {{"buero@example.org", "-oProxy", "587", 1, "", ""}, CMailKontoModel::kServer},
      {{"buero@example.org", "smtp.example.org", "", 1, "", ""}, CMailKontoModel::kPort},
      {{"buero@example.org", "smtp.example.org", "0", 1, "", ""}, CMailKontoModel::kPort},
      {{"buero@example.org", "smtp.example.org", "65536", 1, "", ""}, CMailKontoModel::kPort},
      // Without encryption no login is sent: a user name would be dropped silently.
      {{"buero@example.org", "smtp.example.org", "25", 0, "buero", "x"}, CMailKontoModel::kTls},
  };
  for (const auto& c : cases) {
    CMailKontoModel m;
    m.Felder() = c.felder;
    const CMailKontoModel::Pruefung p = m.Pruefen();
    EXPECT_EQ(p.feld, c.feld) << c.felder.absender << " " << c.felder.server << ":" << c.felder.port;
    // The message has to be empty exactly when no field is at fault; a field named without a
    // message would leave the user without a reason.
    EXPECT_EQ(p.meldung.empty(), c.feld == CMailKontoModel::kKeinFehler) << p.meldung;
  }
}

// A port is replaced if it is empty or one of the standard ports 25, 587 and 465: "587" with
// encryption 2 becomes "465", and "465" with 0 becomes "25". "2525" belongs to no encryption, so
// it counts as typed on purpose and stays.
TEST_F(MailKontoTest, PortFollowsTheEncryptionUnlessTypedOtherwise) {
  const struct {
    const char* port;
    int tls;
    const char* expected;
  } cases[] = {{"587", 2, "465"}, {"465", 0, "25"}, {"25", 1, "587"}, {"", 2, "465"}, {"2525", 0, "2525"}};
  for (const auto& c : cases) {
    CMailKontoModel m;
    m.Felder().port = c.port;
    m.ChangeTls(c.tls);
    EXPECT_EQ(m.Felder().tls, c.tls);
    EXPECT_EQ(m.Felder().port, c.expected) << c.port << " -> " << c.tls;
  }
  // With no account stored, a new model starts with encryption 1 and its port 587. This holds only
  // because SetUp deleted the key.
  CMailKontoModel fresh;
  EXPECT_FALSE(fresh.HatKonto());
  EXPECT_EQ(fresh.Felder().tls, 1);
  EXPECT_EQ(fresh.Felder().port, "587");
}

// Three models in turn stand for three openings of the dialog. Each reads the account from the
// registry when it is constructed, so the values checked have gone through storage and are not
// left over in memory.
TEST_F(MailKontoTest, PasswordIsSealedNeverShownAndKeptUntilReplaced) {
  {
    CMailKontoModel m;
    m.Felder() = {"buero@example.org", "smtp.example.org", "465", 2, "buero", "Geheim-4711"};
    ASSERT_TRUE(m.Speichern(nullptr));
  }
  EXPECT_EQ(RegistryText().find("Geheim-4711"), std::string::npos);
  const std::string sealed = SealedPassword();
  // Without this check the later comparison of the sealed values could succeed with two empty
  // strings.
  ASSERT_FALSE(sealed.empty());
  {
    CMailKontoModel m;
    ASSERT_TRUE(m.HatKonto());
    EXPECT_EQ(m.Felder().kennwort, CMailKontoModel::kKennwortPlatzhalter);
    EXPECT_EQ(m.Felder().server, "smtp.example.org");
    EXPECT_EQ(m.Felder().port, "465");
    EXPECT_EQ(m.Felder().tls, 2);
    EXPECT_EQ(m.Felder().benutzer, "buero");
    // Only the server is changed; the password field still holds the placeholder when the model
    // saves.
    m.Felder().server = "mail.example.org";
    ASSERT_TRUE(m.Speichern(nullptr));
  }
  EXPECT_EQ(SealedPassword(), sealed);  // the placeholder kept the stored password
  EXPECT_EQ(plat::LoadMailAccount()->server, "mail.example.org");
  {
    CMailKontoModel m;
    // Any text other than the placeholder is a new password, so the sealed value must change while
    // the rest of the account is left alone.
    m.Felder().kennwort = "Neu-0815";
    ASSERT_TRUE(m.Speichern(nullptr));
  }
  EXPECT_NE(SealedPassword(), sealed);
  EXPECT_EQ(RegistryText().find("Neu-0815"), std::string::npos);
}

// Sets a field of the open dialog. The ASSERT leaves only this helper, so the calling test runs on
// after a missing field.
void Type(pui::Dialog& d, int id, const std::string& text) {
  auto* edit = d.Child<pui::Edit>(id);
  ASSERT_NE(edit, nullptr) << id;
  edit->SetText(text);
}

// The dialog: the stored account shown with the password masked, the
// encryption combo moving the port, a refused sender keeping the dialog open.
TEST_F(MailKontoTest, DialogShowsChecksAndTakesTheFields) {
  // The account has to be stored before the model is constructed, because the model loads it in
  // its constructor.
  ASSERT_TRUE(plat::SaveMailAccount({"smtp.example.org", 587, plat::MailTls::kStartTls, "buero", "buero@example.org"},
                                    "Geheim-4711"));
  CMailKontoModel model;
  std::vector<std::string> messages;
  CMailKontoDlg dlg(model, nullptr, [&messages](const std::string& html, unsigned) {
    messages.push_back(html);
    return plat::kIdOk;
  });
  // The callback is registered before DoModal, which does not return until the dialog ends;
  // everything the user would do happens in here. It returns false for any other window and true
  // once it has dealt with this one.
  pui::WhenModal([&](const pui::ModalWindow& w) {
    if (w.window != &dlg) return false;
    pui::ProcessPendingEvents();
    EXPECT_TRUE(testenv::SavePicture(dlg, LIST_SCREENS_DIR, "mail_konto_dlg.png"));
    auto* kennwort = dlg.Child<pui::Edit>(IDC_MK_KENNWORT);
    // EXPECT is used throughout the callback because ASSERT cannot be used in a lambda that
    // returns a value; leaving early would also keep the dialog open.
    EXPECT_EQ(kennwort->Text(), CMailKontoModel::kKennwortPlatzhalter);
    EXPECT_NE(kennwort->Style() & pui::kEditPassword, 0u);
    auto* tls = dlg.Child<pui::ComboBox>(IDC_MK_TLS);
    EXPECT_EQ(tls->Count(), 3);
    EXPECT_EQ(tls->Selection(), 1);
    tls->SetSelection(2);
    pui::Notification n{pui::Notify::kSelChange, IDC_MK_TLS};
    // The selection change is handed to the dialog by hand. Its handler then moves the port from
    // 587 to 465, as ChangeTls does in the model.
    dlg.OnNotify(n);
    EXPECT_EQ(dlg.Child<pui::Edit>(IDC_MK_PORT)->Text(), "465");
    // This text is no mail address, so the first OK is refused with one message. The second OK,
    // after a valid sender, must close the dialog without another.
    Type(dlg, IDC_MK_ABSENDER, "kein Absender");
    dlg.OnCommand(plat::kIdOk);
    EXPECT_TRUE(dlg.IsModal());  // still open
    EXPECT_EQ(messages.size(), 1u);
    Type(dlg, IDC_MK_ABSENDER, "rechnung@example.org");
    dlg.OnCommand(plat::kIdOk);
    return true;
  });
  EXPECT_EQ(dlg.DoModal(), plat::kIdOk);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Absender ungültig"), std::string::npos);
  // After OK the model holds what the controls showed, with the password still as the placeholder.
  EXPECT_EQ(model.Felder().absender, "rechnung@example.org");
  EXPECT_EQ(model.Felder().tls, 2);
  EXPECT_EQ(model.Felder().port, "465");
  EXPECT_EQ(model.Felder().kennwort, CMailKontoModel::kKennwortPlatzhalter);
}

// "Versenden" without an account: the question, answered "Ja", opens the
// dialog; the account typed there is stored and the mass mail goes out.
TEST_F(MailKontoTest, MassMailWithoutAccountSetsItUpAndSends) {
  if (!testsupport::SmtpSink::Available()) GTEST_SKIP() << "python3 -m aiosmtpd is not available";
  // The global table outlives the single tests, so it is reset before its files are removed from
  // under it.
  g_AdressDatei.Reset();
  fs::remove_all(GetDataPath(""));
  fs::create_directories(GetDataPath(""));
  CAdresse kunde;
  kunde.SetName("Erika Muster");
  // This value leads to the salutation "Sehr geehrte Frau Muster," that the sent mail is checked
  // for; kontakt[4] holds the recipient's address.
  kunde.Anrede = 1;
  kunde.kontakt[4] = "erika@example.org";
  ASSERT_TRUE(kunde.Append());

  testsupport::SmtpSink sink(LIST_SMTP_SINK, GetProgramDir() + "smtp-konto");
  ASSERT_NE(sink.port(), 0);
  const std::string port = std::to_string(sink.port());

  std::vector<std::string> messages;
  ListePorts ports;
  // Answers "Ja" to every message, both to the question about the account and to the closing
  // report.
  ports.message = [&messages](const std::string& html, unsigned) {
    messages.push_back(html);
    return plat::kIdYes;
  };
  ports.mail_konto = [] { return EditMailKonto(nullptr); };
  pui::WhenModal([&port](const pui::ModalWindow& w) {
    auto* dlg = dynamic_cast<CMailKontoDlg*>(w.window);
    if (!dlg) return false;
    Type(*dlg, IDC_MK_ABSENDER, "buero@example.org");
    Type(*dlg, IDC_MK_SERVER, "127.0.0.1");
    // The local server is used without encryption or login. The port is typed after this choice,
    // so a change of encryption cannot replace it with a standard port.
    dlg->Child<pui::ComboBox>(IDC_MK_TLS)->SetSelection(0);
    Type(*dlg, IDC_MK_PORT, port);
    dlg->OnCommand(plat::kIdOk);
    return true;
  });
  CListeModel m;
  m.SetPorts(std::move(ports));
  m.SetupColumns();
  m.FillList();
  ASSERT_TRUE(m.StartRundmail({"Neuigkeiten", "<ANREDE>,\nes gibt Neues.", 1}, [] {}));
  // EndRundmail waits for the run and returns the number of mails handed over, here the single
  // customer.
  EXPECT_EQ(m.EndRundmail(), 1);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[0].find("Kein E-Mail-Konto eingerichtet"), std::string::npos);
  EXPECT_NE(messages[1].find("Es wurden 1 E-Mails"), std::string::npos);
  const std::string json = sink.Mails();
  EXPECT_NE(json.find("\"from\": \"buero@example.org\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"rcpt\": [\"erika@example.org\"]"), std::string::npos) << json;
  EXPECT_NE(json.find("Sehr geehrte Frau Muster,"), std::string::npos) << json;
}

// Declining the question sends nothing and tells nothing more.
TEST_F(MailKontoTest, DecliningTheAccountEndsTheMassMailQuietly) {
  std::vector<std::string> messages;
  bool opened = false;
  ListePorts ports;
  ports.message = [&messages](const std::string& html, unsigned) {
    messages.push_back(html);
    return plat::kIdNo;
  };
  // Notes the call and returns true in one expression. If the dialog were opened despite the
  // "Nein", the flag would show it.
  ports.mail_konto = [&opened] { return opened = true; };
  CListeModel m;
  m.SetPorts(std::move(ports));
  // The start still reports true when the question is declined; only the -1 from EndRundmail tells
  // that nothing was sent.
  ASSERT_TRUE(m.StartRundmail({"S", "T", 0}, [] {}));
  EXPECT_EQ(m.EndRundmail(), -1);
  EXPECT_FALSE(opened);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Kein E-Mail-Konto eingerichtet"), std::string::npos);
}

}  // namespace
