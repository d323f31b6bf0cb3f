// The customer list on a fresh data folder: the column choice and its sort, the
// filters, the salutations, the stored mass-mail texts and the mass mail through
// a local SMTP server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/data_path.h"
#include "data/adresse.h"
#include "data/settings_cache.h"
#include "data/tables.h"
#include "platform/clock.h"
#include "platform/mail.h"
#include "platform/msgbox_flags.h"
#include "platform/registry.h"
#include "platform/ui/app.h"
#include "testsupport/smtp_sink.h"
#include "ui/mail.h"
#include "ui_program_folder.h"
#include "views/kundenliste/liste_model.h"

namespace {

namespace fs = std::filesystem;

// The fixed start of the question asked after a refused mail. The server's reason follows it, so
// the tests compare the beginning of the message or append the reason themselves.
constexpr const char* kFehlerBeimSenden =
    "<strong>Fehler beim Senden</strong><br>Beim Versenden einer E-Mail ist ein Fehler aufgetreten, wollen Sie "
    "trotzdem mit dem Versenden der anderen E-Mails fortfahren?";

// Initialised before main, so the folder is registered before the tests run. The pointer itself is
// never read.
[[maybe_unused]] ::testing::Environment* const kFolder = testenv::AddUiProgramFolder(
    "customer-list-", "rechnung_customer_list_tests", {.program_module = true, .own_registry = true});

struct Kunde {
  const char* name;
  const char* name2;
  // Codes for anrede as the tests use them: 0 gives "Herr", 1 "Frau", and 2 marks a company, for
  // which name2 and anrede2 describe the contact person.
  int anrede, anrede2, land;
  int gruppe;  // -1: none
  const char* mail;
};

// Gives each test a fixed clock and an empty data folder, and lets the real time return
// afterwards. The global table is reset before its files are deleted, so nothing from the test
// before is carried over.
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
    // Deriving the number from the name lets a column of customer numbers show the order of the
    // names as well.
    a.Kundennummer = std::string("K-") + k.name;
    ASSERT_TRUE(a.Append());
  }
  // Appended out of alphabetical order, so a sorted list can be told from an unsorted one. Eva is
  // the only one in country 1, Alpha has neither group nor mail address, and Eva and Beta share
  // group 5.
  void Four() {
    Add({"Zeta Bau", "", 2, 0, 0, 3, "zeta@example.org"});
    Add({"Eva Muster", "", 1, 0, 1, 5, "eva@example.org"});
    Add({"Alpha GmbH", "Max Meier", 2, 0, 0, -1, ""});
    Add({"Beta AG", "Lisa", 2, 1, 0, 5, "beta@example.org"});
  }
  // Here c counts the columns shown, not the fields that can be chosen; the rows come in list
  // order.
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
    // An index into the shown columns. With nothing chosen, the four standard columns sort by the
    // name in column 1. With fields 4 and 7 the contact person in column 0 decides, empty ones
    // first. With 12 and 17 it is -1, and the rows keep their stored order.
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
  // No options are applied to this model, so the titles can only come from what the last case
  // stored.
  reread.SetupColumns();
  EXPECT_EQ(reread.Titles(), (std::vector<std::string>{"E-Mail", "Bankverbindung"}));
  reread.FillList();
  // The labels of the bank column appear even when the customer has no bank details.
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
  // Row 0 exists, but without an edit port the command stays off.
  EXPECT_FALSE(m.IsEnabled(ID_LISTE_BEARBEITEN, 0));
  struct Case {
    bool ok;
    // The cancelled edit runs first, while the old name is still there to be kept.
    const char* shown;
  } cases[] = {{false, "Alpha GmbH"}, {true, "Alpha Bau GmbH"}};
  for (const Case& c : cases) {
    ListePorts ports;
    // The port changes the customer in both cases, so with cancel the model has to discard a
    // change already made to the object it handed out.
    ports.edit = [&c](CAdresse& k) {
      k.SetName("Alpha Bau GmbH");
      return c.ok;
    };
    m.SetPorts(std::move(ports));
    EXPECT_TRUE(m.IsEnabled(ID_LISTE_BEARBEITEN, 0));
    // The four rows have the indexes 0 to 3, so 4 is just past the end.
    EXPECT_FALSE(m.IsEnabled(ID_LISTE_BEARBEITEN, 4));
    m.Edit(0);
    EXPECT_EQ(m.Rows()[0].cells[1], c.shown);
    CAdresse stored;
    // Reads the record again through the number in the row, so the stored customer and the shown
    // text are checked separately.
    ASSERT_TRUE(stored.LoadByNummer(m.Rows()[0].nummer));
    EXPECT_EQ(stored.GetName(), c.shown);
  }
}

TEST_F(ListeTest, GroupAndCountryFilters) {
  Four();
  struct Case {
    // With 0 the groups are ignored; with 1 a customer needs at least one of the chosen groups, so
    // an empty choice shows nobody. The country must match as well: groups 3 and 5 with country 0
    // give Zeta and Beta, but not Eva, who is in group 5 and country 1.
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
    // Field 2 is the name. As the only column it becomes cell 0 and the sort key.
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

// The last word of the name serves as surname, so "Hans Peter Müller" becomes "Herr Müller". A
// company is addressed through its contact person or, without one, in general terms, where
// "<HALLO>" leaves "Hallo " with its trailing space. Each occurrence is replaced, but only in
// capitals.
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

// Records the markup messages, and whether each came on the UI thread;
// answers with the set result.
struct Messages {
  ListePorts Ports() {
    ListePorts p;
    // The port keeps a pointer to this object, so the tests declare the Messages before the model
    // that uses it.
    p.message = [this](const std::string& html, unsigned) {
      texts.push_back(html);
      on_ui_thread = on_ui_thread && plat::ui::IsUiThread();
      return answer;
    };
    return p;
  }
  std::vector<std::string> texts;
  bool on_ui_thread = true;
  int answer = 1;
};

// "Versenden": the mass mail started and waited for (serving its calls onto
// this, the UI thread); the count, -2 when it did not start.
int SendAndWait(CListeModel& m, const Rundmail& mail) {
  if (!m.StartRundmail(mail, [] {})) return -2;
  return m.EndRundmail();
}

TEST_F(ListeTest, SavingAndCancellingTheMassMailDialog) {
  Messages msg;
  CListeModel m;
  m.SetPorts(msg.Ports());
  const Rundmail draft{"Angebot", "<HALLO>,\nneu!", 0};
  // Cancelling leaves the stored texts alone, saving stores them; neither sends a mail nor shows a
  // message.
  m.FinishRundmail(Rundmail::kAbbrechen, draft);
  EXPECT_EQ(Rundmail::Load().subject, "");
  m.FinishRundmail(Rundmail::kNurSpeichern, draft);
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
  // -1 means that no mail system was found, as opposed to 0 for a run in which no mail was
  // accepted.
  EXPECT_EQ(SendAndWait(m, {"S", "T", 0}), -1);
  EXPECT_EQ(msg.texts, (std::vector<std::string>{kNoMailSystemMessage}));
  EXPECT_EQ(Rundmail::Load().subject, "S");  // stored before sending
}

// A hand-off whose session refuses the mails, or loses its connection at a
// given mail, with a reason.
struct ScriptedHandOff : ui::IMailHandOff {
  // Installs itself for its own lifetime. It has to outlive the model that sends through it, so it
  // is declared first.
  ScriptedHandOff() { ui::SetMailHandOff(this); }
  ~ScriptedHandOff() override { ui::SetMailHandOff(nullptr); }
  bool Compose(const plat::MailMessage&) override { return false; }
  bool Send(const plat::MailMessage&) override { return false; }
  bool Available() override { return true; }
  std::unique_ptr<ui::IMailSession> Connect(std::string*, bool*) override { return std::make_unique<Session>(*this); }
  struct Session : ui::IMailSession {
    explicit Session(ScriptedHandOff& h) : hand_off(h) {}
    plat::MailSendResult Send(const plat::MailMessage& m, std::string* error) override {
      // Noted before the outcome is decided, so refused and lost mails are listed too. The list
      // belongs to the hand-off, not the session, so the count would carry on over a new
      // connection.
      hand_off.to.push_back(m.to[0].address);
      // The list has at least one entry here, so a lost_at of 0 never matches. With 2, Zeta's mail
      // is sent and Eva's finds the connection gone, which gives a count of 1.
      if (static_cast<int>(hand_off.to.size()) == hand_off.lost_at) {
        *error = "Die Verbindung ist weg <421>.";
        return plat::MailSendResult::kDisconnected;
      }
      if (!hand_off.refuse) return plat::MailSendResult::kSent;
      *error = "Abgelehnt: \"550 <" + m.to[0].address + ">\".";
      return plat::MailSendResult::kRefused;
    }
    ScriptedHandOff& hand_off;
  };
  std::vector<std::string> to;
  bool refuse = false;
  int lost_at = 0;  // the mail (from 1) at which the connection is lost for good
};

// A refused mail asks, with the server's reason, whether to go on; Cancel
// stops there. A connection lost for good ends the run with one message
// naming the reason, then the count; every message comes on the UI thread.
TEST_F(ListeTest, RefusedMailsAskAndALostConnectionEndsTheRun) {
  struct Case {
    bool refuse;
    int lost_at;
    int answer;
    // The mails follow the stored order, Zeta, Eva, Beta, although the standard columns sort the
    // list by name. Alpha has no address and is skipped.
    std::vector<std::string> to;
    // The reason is put into a markup message, so its "<" arrives as "<lt>" while ">" stays as it
    // is.
    std::vector<std::string> texts;  // the start of each message
    int count;
  } cases[] = {
      {true, 0, plat::kIdCancel, {"zeta@example.org"},
       {kFehlerBeimSenden + std::string("<br><br>Abgelehnt: \"550 <lt>zeta@example.org>\"."),
        "<strong>Rundmail versandt</strong><br>Es wurden 0 E-Mails"},
       0},
      {true, 0, plat::kIdOk, {"zeta@example.org", "eva@example.org", "beta@example.org"},
       {kFehlerBeimSenden, kFehlerBeimSenden, kFehlerBeimSenden, "<strong>Rundmail versandt</strong><br>Es wurden 0 "},
       0},
      {false, 2, plat::kIdOk, {"zeta@example.org", "eva@example.org"},
       {"<strong>Verbindung zum Mailserver verloren</strong><br>Die Verbindung zum Mailserver ist abgebrochen und "
        "konnte nicht wieder hergestellt werden. Die übrigen E-Mails wurden nicht versandt.<br><br>Die Verbindung "
        "ist weg <lt>421>.",
        "<strong>Rundmail versandt</strong><br>Es wurden 1 E-Mails"},
       1},
  };
  Four();
  for (const Case& c : cases) {
    ScriptedHandOff hand_off;
    hand_off.refuse = c.refuse;
    hand_off.lost_at = c.lost_at;
    Messages msg;
    msg.answer = c.answer;
    CListeModel m;
    m.SetPorts(msg.Ports());
    m.SetupColumns();
    m.FillList();
    EXPECT_EQ(SendAndWait(m, {"S", "T", 0}), c.count);
    EXPECT_EQ(hand_off.to, c.to);
    // Stops on a different number of messages, since the loop below indexes both lists together.
    ASSERT_EQ(msg.texts.size(), c.texts.size());
    for (std::size_t i = 0; i < c.texts.size(); ++i)
      EXPECT_EQ(msg.texts[i].rfind(c.texts[i], 0), 0u) << msg.texts[i];
    EXPECT_TRUE(msg.on_ui_thread);
  }
}

// Moves on by one character after each hit, so overlapping matches count too: "aa" occurs twice in
// "aaa".
std::size_t Occurrences(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST_F(ListeTest, MassMailReachesEveryShownCustomerWithAnAddress) {
  if (!testsupport::SmtpSink::Available()) GTEST_SKIP() << "python3 -m aiosmtpd is not available";
  Four();
  Add({"Hidden Person", "", 0, 0, 1, -1, "hidden@example.org"});  // Land 1: filtered out below
  testsupport::SmtpSinkOptions options;
  options.count = 2;
  testsupport::SmtpSink sink(LIST_SMTP_SINK, GetProgramDir() + "smtp", options);
  ASSERT_NE(sink.port(), 0);
  ASSERT_TRUE(plat::SaveMailAccount({"127.0.0.1", sink.port(), plat::MailTls::kNone, "", "buero@example.org"}, ""));

  Messages msg;
  CListeModel m;
  m.SetPorts(msg.Ports());
  ListeOptionen o;
  o.spalten[2] = 1;
  // Country 0 leaves out Eva and the hidden customer. Of the three rows shown Alpha has no
  // address, so two mails remain.
  o.land = 0;
  m.ApplyOptionen(o);
  EXPECT_EQ(SendAndWait(m, {"Neuigkeiten", "<ANREDE>,\nes gibt Neues.", 1}), 2);
  const std::string json = sink.Mails();
  // The account goes before the checks, so a failing one cannot leave it behind for later tests.
  plat::RegDeleteKey(plat::RegHive::CurrentUser, "Software\\Platform\\Mail");
  EXPECT_EQ(Occurrences(json, "\"rcpt\""), 2u) << json;
  EXPECT_NE(json.find("\"rcpt\": [\"zeta@example.org\"]"), std::string::npos) << json;
  EXPECT_NE(json.find("\"rcpt\": [\"beta@example.org\"]"), std::string::npos) << json;
  // Zeta has no contact person and gets the general form, Beta is addressed through Lisa. The
  // plain line break of the text has become CR LF in the mail, which the JSON shows as escapes.
  EXPECT_NE(json.find("Sehr geehrte Damen und Herren,\\r\\nes gibt Neues."), std::string::npos) << json;
  EXPECT_NE(json.find("Sehr geehrte Frau Lisa,"), std::string::npos) << json;
  EXPECT_EQ(json.find("hidden@example.org"), std::string::npos);
  EXPECT_EQ(json.find("eva@example.org"), std::string::npos);
  // Both mails have to go over a single connection.
  EXPECT_EQ(sink.Stat("connections"), 1);
  EXPECT_EQ(Rundmail::Load().subject, "Neuigkeiten");
  ASSERT_EQ(msg.texts.size(), 1u);
  EXPECT_NE(msg.texts[0].find("Es wurden 2 E-Mails an den Postausgang"), std::string::npos);
}

}  // namespace
