// The account manager over the fake bank of the engine tests: the refresh of
// all accounts on its worker (row states, cancel, end message, automatic mode),
// the download period, a failed store, the engine's messages in the standard box
// on the UI thread, closing during a refresh, the synchronisation question, a PIN
// typed into the PIN dialog, the Postbank import into "umsatz.dat", and a
// command on the row shown first after a click on a column heading.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "accounts/konto.h"
#include "accounts/umsatz.h"
#include "account_fixture.h"
#include "bank_env.h"
#include "core/message_sink.h"
#include "dialogs/kontowerk_message_sink.h"
#include "dialogs/pin_dlg.h"
#include "fake_bank.h"
#include "hbci/fin_param.h"
#include "manager/download_period.h"
#include "manager/konten_dlg.h"
#include "manager/konten_model.h"
#include "manager/postbank_store.h"
#include "dialogs/umsatz_dlg.h"
#include "platform/folders.h"
#include "platform/ui/app.h"
#include "platform/ui/list_clicks.h"
#include "platform/ui/modal_watch.h"
#include "ui/list_ctrl_ex.h"
#include "res/kontowerk_module.h"
#include "refresh_all.h"
#include "testsupport/odd_files.h"
#include "testsupport/recording_sink.h"
#include "ui/file_dialogs.h"

namespace {

// The bank's acceptance of a message. The fake answers put it in front of their own segments, and
// it is a complete answer where nothing else is asked.
const std::string kOk = "HIRMG:2:2+0010::Nachricht entgegengenommen.'";

// Two bookings of the account the statement request names.
std::string Statement(const std::string& account) {
  // The figures agree with each other: 100,00 opening + 50,00 credit - 20,00 debit = 130,00
  // closing. Change an amount and the closing balance has to follow.
  const std::string mt940 = ":20:STARTUMS\r\n:25:20010020/" + account +
                            "\r\n:28C:0\r\n:60F:C260301EUR100,00\r\n:61:2603100310C50,00NTRFNONREF\r\n"
                            ":86:051?20Miete März\r\n:61:2603120312D20,00NMSCNONREF\r\n:86:005?20Strom\r\n"
                            ":62F:C260315EUR130,00\r\n-";
  // The statement travels as binary data with its length in bytes in front, because it contains
  // ":" and line breaks that would otherwise be read as syntax. Taking the length from size()
  // keeps it right when the text changes.
  return "HIKAZ:3:5:3+@" + std::to_string(mt940.size()) + "@" + mt940 + "'";
}

// Cuts the account number out of the first element. This relies on the seven-digit numbers the
// tests use; a longer one would be cut short and then match nothing.
std::string KazAccount(const SentMessage& m) { return SentMessage::Element(m.Segment("HKKAZ"), 1).substr(0, 7); }

// Joins a real CKontenModel to a fake bank and to ports that record instead of showing. Tests
// steer it through ask_answer, on_balance and bank_.answer, then look at what was asked, which
// messages were sent, and what images and states noted for each row. Settings of the ports belong
// before the first call of Model(), which builds the model from them.
class ManagerTest : public BankTest {
 protected:
  void SetUp() override {
    BankTest::SetUp();
    // Goes through Answer(), so a test can replace this function for one message and hand the rest
    // back to Answer().
    bank_.answer = [this](const SentMessage& m) { return Answer(m); };
    ports_.konto.ask = [this](const std::string& text, unsigned flags) {
      asked.push_back(text);
      ask_flags.push_back(flags);
      return ask_answer;
    };
    ports_.konto.meldung = [this](const std::string& text) { meldungen.push_back(text); };
    // Sets the session PIN only, as a user's entry would, and counts the call. Tests with a stored
    // PIN can so prove that nobody was asked.
    ports_.konto.ask_pin = [this](CKonto& konto) {
      ++pin_asks;
      konto.SitzungsPin = "54321";
      return 1;
    };
    ports_.konto.transport = [this] { return std::make_unique<FakeTransport>(bank_); };
    // The real hand-over to the UI thread, so the tests run with the same two threads as the
    // program.
    ports_.on_ui = plat::ui::RunOnUiThread;
    ports_.post_end = [this] { ended = true; };
    // Notes the row as it is at the moment of the change. The end of a refresh resets the rows, so
    // the states in between can be checked only from these copies. A row that was never reported
    // has no entry.
    ports_.row_changed = [this](int row) { images[row] = model_->rows[row].image, states[row] = model_->rows[row].cells[2]; };
    ports_.close = [this] { ++closed; };
  }
  void TearDown() override {
    // The model goes first, while everything its ports write to still exists. Left to the member
    // order, the maps and lists declared after it would be destroyed before it.
    model_.reset();
    BankTest::TearDown();
  }

  std::string Answer(const SentMessage& m) {
    // Runs before the answer is given, so a test can act while the worker is in the middle of an
    // account.
    if (m.Has("HKSAL") && on_balance) on_balance(m);
    // Asked before HKIDN, because a synchronisation message carries the identification segment too
    // and would otherwise get the plain answer without the system id.
    if (m.Has("HKSYN")) return kOk + "HIRMS:3:2:5+0020::ok'HISYN:4:3:5+SYS42'";
    if (m.Has("HKIDN")) return kOk + "HIRMS:3:2:3+0020::ok'";
    if (m.Has("HKEND")) return "HIRMG:2:2+0100::Dialog beendet.'";
    // "12,5" is 12.50 EUR and is stored as 1250 cents.
    if (m.Has("HKSAL")) return kOk + "HISAL:3:5:3+1+Giro+EUR+C:12,5:EUR:20260301'";
    // The statement names the account that was asked for, so one answer serves any number of
    // accounts.
    if (m.Has("HKKAZ")) return kOk + Statement(KazAccount(m));
    return kOk;
  }

  // An account in "konten.dat" whose bank parameters are synchronised.
  CKonto AddKonto(const std::string& kontonummer, int online = 1, const std::string& pin = "12345") {
    CKonto k;
    k.SetName("Giro");
    k.Blz = "20010020";
    k.Kontonummer = kontonummer;
    k.Benutzerkennung = "user" + kontonummer;
    k.Url = "https://bank.test/hbci";
    k.Bank = "Testbank";
    k.Pin = pin;
    k.Online = online;
    EXPECT_EQ(k.Append(), 1);
    // The parameter record has the same bank code, user id and account number as the account. With
    // it the account counts as synchronised, and a refresh can go straight to balance and
    // statements.
    CFinParamRecord r;
    r.bankleitzahl = k.Blz;
    r.benutzerkennung = k.Benutzerkennung;
    r.SetKontonummer(kontonummer);
    r.kundensystem_id = "SYS42";
    EXPECT_EQ(SaveOrAppend(r), 1);
    return k;
  }

  CKontenModel& Model() {
    // Built on first use, so a test can still change ports_ after SetUp(). After model_.reset()
    // the next call starts with a fresh model and a new count of lines.
    if (!model_) model_ = std::make_unique<CKontenModel>(ports_);
    return *model_;
  }
  void RefreshAll() { RefreshAllAccounts(Model(), ended); }
  // Reads the account from the file again, so checks see what was really stored and not the
  // caller's copy.
  static CKonto Reload(std::int32_t nummer) {
    CKonto k;
    EXPECT_EQ(k.LoadByNummer(nummer), 1);
    return k;
  }
  // Counts messages that contain the segment, not the segments: two in one message count once.
  int Count(const char* segment) const {
    int n = 0;
    for (const SentMessage& m : bank_.sent) n += m.Has(segment);
    return n;
  }

  FakeBank bank_;
  CKontenModel::Ports ports_;
  std::unique_ptr<CKontenModel> model_;
  std::function<void(const SentMessage&)> on_balance;
  std::vector<std::string> asked, meldungen;
  std::vector<unsigned> ask_flags;
  std::map<int, int> images;
  std::map<int, std::string> states;
  std::atomic<bool> ended{false};
  int ask_answer = plat::kIdOk;
  int pin_asks = 0;
  int closed = 0;
  // Starts as true, so the test that expects false also fails when its callback never runs.
  std::atomic<bool> can_close_while_running{true};
};

// With Online at 0 no message goes to the bank, and the rows get their picture without a text. The
// closing message is still 143, because offline accounts are not among those it names as missing.
TEST_F(ManagerTest, WithNoAccountOnlineEveryRowFailsAndNothingIsStored) {
  for (const char* k : {"1000001", "1000002", "1000003"}) AddKonto(k, 0);
  Model().Fill();
  RefreshAll();
  EXPECT_EQ(images, (std::map<int, int>{{0, 2}, {1, 2}, {2, 2}}));
  EXPECT_EQ(states, (std::map<int, std::string>{{0, ""}, {1, ""}, {2, ""}}));
  EXPECT_EQ(asked, std::vector<std::string>{KontowerkString(143)});
  EXPECT_TRUE(bank_.sent.empty());
  EXPECT_EQ(CUmsatz().GetCount(), 0);
  EXPECT_EQ(Model().NeueUmsaetze.load(), 0);
}

// An account file that cannot be opened (here a folder in its place; for a user
// the access refused) is named in a message, not shown as an empty list.
TEST_F(ManagerTest, AnAccountFileThatCannotBeOpenedIsNamed) {
  AddKonto("1234567");
  const std::string path = g_KontenDatei.GetPath();
  // The table has to let go of the file before a folder can take its place.
  g_KontenDatei.Reset();
  ASSERT_TRUE(std::filesystem::remove(path));
  ASSERT_TRUE(std::filesystem::create_directory(path));
  // Created after the preparations, so it holds only what Fill() reports.
  testsupport::RecordingSink sink;
  Model().Fill();
  EXPECT_TRUE(Model().rows.empty());
  ASSERT_EQ(sink.texts.size(), 1u);
  // rfind with position 0 tests for the beginning of the text.
  EXPECT_EQ(sink.texts[0].rfind("Der folgende Fehler ist aufgetreten:\n", 0), 0u) << sink.texts[0];
  EXPECT_NE(sink.texts[0].find(path), std::string::npos) << sink.texts[0];
  // Clears the path, so the next test can create its account file there again.
  std::filesystem::remove(path);
}

TEST_F(ManagerTest, RefreshStoresNewLinesOnceAndMovesTheStart) {
  CKonto k = AddKonto("1234567");
  // A year before the fixed day of 15.03.2026, so the period has to be shortened: the request
  // starts at 01.01.2026, the first of the month two months back.
  k.AuszuegeAb = CDatum(15, 3, 2025);
  ASSERT_EQ(k.Save(), 1);
  Model().Fill();
  RefreshAll();
  EXPECT_EQ(images[0], CKontenModel::kDone);
  EXPECT_EQ(states[0], "Ausgeführt");
  EXPECT_EQ(Model().NeueUmsaetze.load(), 2);
  std::string from;
  for (const SentMessage& m : bank_.sent)
    if (m.Has("HKKAZ")) from = SentMessage::Element(m.Segment("HKKAZ"), 3);
  EXPECT_EQ(from, "20260101");
  // Balance, balance date and the next start are stored together. The date is the day of the
  // refresh, not the 20260301 in the bank's answer, and the next download begins on that same day.
  CKonto saved = Reload(k.Nummer);
  EXPECT_EQ(saved.Saldo, 1250);
  EXPECT_EQ(saved.SaldoDatum.Format(), "15.03.2026");
  EXPECT_EQ(saved.AuszuegeAb.Format(), "15.03.2026");
  // Once the refresh is over the row shows the date and no picture; "Ausgeführt" was only there
  // while it ran.
  EXPECT_EQ(Model().rows[0].cells[2], "15.03.2026");
  EXPECT_EQ(Model().rows[0].image, -1);

  // The bank sends the same two bookings again and neither is stored twice. NeueUmsaetze counts
  // over the life of the model, so it stays at 2 and does not fall to 0.
  RefreshAll();
  EXPECT_EQ(Model().NeueUmsaetze.load(), 2);
  EXPECT_EQ(CUmsatz().GetCount(), 2);
  EXPECT_EQ(pin_asks, 0);
}

// The cancel arrives with the third balance request. That account still gets its statements, which
// makes 3 x 2 = 6 new lines, and the fourth and fifth are named in the closing message. Afterwards
// the cancel flag is clear and the commands are enabled again.
TEST_F(ManagerTest, CancelDuringTheThirdAccountFinishesItAndLeavesTheRest) {
  for (const char* k : {"1000001", "1000002", "1000003", "1000004", "1000005"}) AddKonto(k);
  Model().Fill();
  // The same command that starts the refresh cancels it while it runs. It is handed to the UI
  // thread from inside the request, so it is in effect before the third account ends.
  on_balance = [this](const SentMessage& m) {
    if (m.Segment("HKSAL").find("1000003") != std::string::npos)
      plat::ui::RunOnUiThread([this] { Model().Command(IDC_ALLE_AKTUALISIEREN, nullptr); });
  };
  RefreshAll();
  EXPECT_EQ(images, (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}}));
  EXPECT_EQ(Count("HKSAL"), 3);
  EXPECT_EQ(Model().NeueUmsaetze.load(), 6);
  EXPECT_EQ(asked, std::vector<std::string>{KontowerkString(140, "Giro 1000004<br>Giro 1000005")});
  EXPECT_EQ(Model().AbbruchAngefordert.load(), 0);
  EXPECT_TRUE(Model().IsEnabled(IDC_KONTO_NEU));
}

// The end of a refresh says "all fetched" only when every account taking part
// was fetched; else it names those that were not: failed ones and, after a
// cancel, the ones not reached. Offline accounts are named in neither case.
TEST_F(ManagerTest, TheEndMessageNamesTheAccountsNotFetched) {
  struct Case {
    const char* what;
    const char* no_statements;  // the account whose statement answer lacks the statements
    const char* cancel_at;      // the account during whose balance request the user cancels
    const char* named;          // empty: message 143
  } cases[] = {
      {"all fetched", "", "", ""},
      {"answer without statements", "1000002", "", "Giro 1000002"},
      {"cancel", "", "1000002", "Tages<lt>geld 1000004"},
      {"failure and cancel", "1000001", "1000002", "Giro 1000001<br>Tages<lt>geld 1000004"},
  };
  AddKonto("1000001");
  AddKonto("1000002");
  // Offline and between the others, so each case also proves that such an account is skipped and
  // not named.
  AddKonto("1000003", 0);
  CKonto tagesgeld = AddKonto("1000004");
  // The "<" must reach the message as "<lt>", because the text is shown as markup.
  tagesgeld.SetName("Tages<geld");
  ASSERT_EQ(tagesgeld.Save(), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new model, while the accounts and the lines already stored stay. The
    // outcome therefore may not depend on whether a line is new.
    model_.reset();
    asked.clear();
    ask_flags.clear();
    bank_.answer = [this, &c](const SentMessage& m) {
      // The bank accepts the request but sends no statements. That counts as not fetched, although
      // no error was reported.
      if (m.Has("HKKAZ") && KazAccount(m) == c.no_statements) return kOk + "HIRMS:3:2:5+0020::ok'";
      return Answer(m);
    };
    on_balance = [this, &c](const SentMessage& m) {
      // The check for an empty name is needed: find("") matches any text, so the cases without a
      // cancel would cancel at once.
      if (*c.cancel_at && m.Segment("HKSAL").find(c.cancel_at) != std::string::npos)
        plat::ui::RunOnUiThread([this] { Model().Command(IDC_ALLE_AKTUALISIEREN, nullptr); });
    };
    Model().Fill();
    RefreshAll();
    const bool all = *c.named == 0;
    // In the last case 1000001 failed, 1000002 was finished in spite of the cancel and 1000004 was
    // not reached, so the first and the last are named, in the order of the file.
    EXPECT_EQ(asked, std::vector<std::string>{all ? KontowerkString(143) : KontowerkString(140, c.named)});
    EXPECT_EQ(ask_flags, std::vector<unsigned>{plat::kMbOk | (all ? plat::kMbIconInformation : plat::kMbIconWarning)});
  }
}

// A start inside the window is kept, and one that is unset or in the future becomes today. An
// older one is moved to the first of the month two months back. Counting is by month, so 30.04.
// gives 01.02. without passing through a 30 February, and 10.01.2026 goes back over the year to
// 01.11.2025.
TEST_F(ManagerTest, DownloadStartNeverReachesBeyondTheFirstOfTheMonthTwoMonthsBack) {
  struct Case {
    CDatum ab, today;
    const char* start;
  } cases[] = {
      {CDatum(15, 3, 2025), CDatum(15, 3, 2026), "01.01.2026"},
      {CDatum(1, 6, 2026), CDatum(15, 3, 2026), "15.03.2026"},
      {CDatum(), CDatum(15, 3, 2026), "15.03.2026"},
      {CDatum(10, 3, 2026), CDatum(15, 3, 2026), "10.03.2026"},
      {CDatum(1, 1, 2025), CDatum(30, 4, 2026), "01.02.2026"},
      {CDatum(1, 1, 2025), CDatum(31, 8, 2026), "01.06.2026"},
      {CDatum(1, 1, 2025), CDatum(10, 1, 2026), "01.11.2025"},
  };
  for (const Case& c : cases) EXPECT_EQ(DownloadStart(c.ab, c.today).Format(), c.start) << c.today.Format();
}

TEST_F(ManagerTest, ALineThatCannotBeStoredKeepsTheRecordAndItsPeriod) {
  const CKonto k = AddKonto("1234567");
  Model().Fill();
  // Storing fails although the bank's answers are good. The mode is taken back before the checks,
  // since the table is shared with the other tests.
  g_UmsatzDatei.SetReadOnly(1);
  RefreshAll();
  g_UmsatzDatei.SetReadOnly(0);
  EXPECT_EQ(images[0], CKontenModel::kFailed);
  EXPECT_EQ(states[0], "Fehler");
  // The start stays where it was, so the next refresh asks for the same period and the lost lines
  // come again. The balance is not stored either, although the bank had sent it.
  const CKonto saved = Reload(k.Nummer);
  EXPECT_EQ(saved.AuszuegeAb.Format(), k.AuszuegeAb.Format());
  EXPECT_FALSE(saved.SaldoDatum.IsSet());
  EXPECT_EQ(Model().NeueUmsaetze.load(), 0);
}

// Runs the same refresh by hand and automatically. Only the automatic one calls the close port,
// exactly once, at its end.
TEST_F(ManagerTest, AutomaticRefreshClosesTheDialogAndCannotBeClosedMeanwhile) {
  AddKonto("1234567");
  for (int automatic : {0, 1}) {
    model_.reset();
    closed = 0;
    Model().AutoAktualisieren = automatic;
    Model().Fill();
    // In automatic mode the OK button is disabled even before the refresh begins.
    EXPECT_EQ(Model().IsEnabled(1), automatic == 0);
    on_balance = [this](const SentMessage&) {
      // Asked on the UI thread while the worker is inside a request. Either way of closing being
      // open would make the flag true.
      plat::ui::RunOnUiThread([this] { can_close_while_running = Model().CanClose() || Model().IsEnabled(1); });
    };
    RefreshAll();
    EXPECT_FALSE(can_close_while_running);
    EXPECT_EQ(closed, automatic);
  }
  EXPECT_EQ(Model().NeueUmsaetze.load(), 0);  // the second run found the lines of the first
}

// The engine's messages during "Alle aktualisieren" go through the library's own
// sink into the standard message box, shown on the UI thread while the worker waits.
TEST_F(ManagerTest, EngineErrorsOfTheRefreshShowInTheStandardBox) {
  struct Case {
    bool no_connection;
    const char* shown;
  } cases[] = {
      {true, "Es konnte keine Verbindung zum Bankrechner hergestellt werden."},
      {false, "Fehlernummer: 9050\nMeldung: Auftrag abgelehnt."},
  };
  // Replaces the sink for the engine's messages only. The closing message goes through the
  // fixture's ask port, which is why exactly one real box is expected per case.
  CKontowerkMessageSink sink;
  SetMessageSink(&sink);
  AddKonto("1234567");
  for (const Case& c : cases) {
    model_.reset();
    images.clear();
    bank_.fail_connect = c.no_connection;
    bank_.answer = [this](const SentMessage& m) {
      // The rejection comes with the balance request, so the dialog with the bank is already open
      // by then. In the other case not even the connection succeeds.
      return m.Has("HKSAL") ? std::string("HIRMG:2:2+9050::Auftrag abgelehnt.'") : Answer(m);
    };
    std::vector<std::string> boxes;
    plat::ui::WhenModal([&](const plat::ui::ModalWindow& m) {
      // A message box has no window of the toolkit's own, only a text; anything else is left
      // alone. The box has to be closed here, because the worker waits until it is gone.
      if (m.window || m.text.empty()) return false;
      boxes.push_back(m.text);
      return plat::ui::CloseMessageBox();
    });
    Model().Fill();
    RefreshAll();
    ASSERT_EQ(boxes.size(), 1u) << c.shown;
    EXPECT_NE(boxes[0].find(c.shown), std::string::npos) << boxes[0];
    EXPECT_EQ(images[0], CKontenModel::kFailed) << c.shown;
  }
  // The sink is a local object, so it is taken out before it ends.
  SetMessageSink(nullptr);
}

// Closing the manager while its worker waits for the UI thread serves that call
// and ends after the account in hand; the closed manager shows nothing more.
TEST_F(ManagerTest, ClosingWhileTheWorkerWaitsForTheUiThreadDoesNotHang) {
  for (const char* k : {"1000001", "1000002", "1000003"}) AddKonto(k);
  std::atomic<bool> waiting{false};
  // Tells the test when the worker is about to wait for the UI thread, then hands over as usual.
  // It has to be set before Model() is first called.
  ports_.on_ui = [&waiting](const std::function<void()>& fn) {
    waiting = true;
    plat::ui::RunOnUiThread(fn);
  };
  Model().Fill();
  // Returns with the worker running. This thread then handles no events until the flag is set, so
  // the worker's call is certain to be still unserved.
  ASSERT_TRUE(Model().Command(IDC_ALLE_AKTUALISIEREN, nullptr));
  while (!waiting) std::this_thread::yield();
  // The destructor has to serve the waiting call before it can wait for the worker; otherwise each
  // thread would wait for the other.
  model_.reset();
  // No row was reported after closing, not even for the account that was finished.
  EXPECT_TRUE(images.empty());
  EXPECT_EQ(Count("HKSAL"), 1);  // the account in hand, no further one
  EXPECT_TRUE(ended);
}

// AddKonto() stored the parameters, so Synchronize() first asks with message 133. Cancel means
// keeping what is there: the result is 1, with nothing sent and no message.
TEST_F(ManagerTest, CancelToTheAlreadySynchronisedQuestionSucceedsWithoutSynchronising) {
  CKonto k = AddKonto("1234567");
  ask_answer = plat::kIdCancel;
  EXPECT_EQ(k.Synchronize(ports_.konto), 1);
  EXPECT_EQ(asked, std::vector<std::string>{KontowerkString(133)});
  EXPECT_TRUE(bank_.sent.empty());
  EXPECT_TRUE(meldungen.empty());
}

TEST_F(ManagerTest, BankErrorTextOfAFailedSynchronisationCarriesNoMarkup) {
  CKonto k = AddKonto("1234567");
  // Without the stored parameters there is no question first, and the call goes to the bank.
  g_FinParamDatei.Reset();
  std::remove("finparam.dat");
  bank_.answer = [](const SentMessage&) {
    return std::string("HIRMG:2:2+9050::<b>Fehler</b> siehe http://evil.test'");
  };
  EXPECT_EQ(k.Synchronize(ports_.konto), 0);
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].find("<b>"), std::string::npos);
  EXPECT_NE(meldungen[0].find("<lt>b>Fehler"), std::string::npos) << meldungen[0];
  EXPECT_EQ(meldungen[0].find("http://"), std::string::npos);
}

TEST_F(ManagerTest, PinTypedIntoTheDialogIsUsedAndNeverStoredOrLogged) {
  const CKonto k = AddKonto("1234567", 1, "");
  // Puts the library's own PIN question in place of the fixture's, so the real dialog opens. The
  // account has an empty PIN, which is what leads to the question.
  ports_.konto.ask_pin = DefaultKontoPorts().ask_pin;
  Model().Fill();
  int dialogs = 0;
  plat::ui::WhenModal([&](const plat::ui::ModalWindow& m) {
    auto* dlg = dynamic_cast<CPinDlg*>(m.window);
    if (!dlg) return false;
    ++dialogs;
    EXPECT_EQ(dlg->FindChild(IDC_PIN_KONTONUMMER)->Text(), "1234567");
    dlg->FindChild(IDC_PIN_EDIT)->SetText("98765");
    dlg->OnCommand(1);
    return true;
  });
  RefreshAll();
  // One dialog for the whole refresh: the PIN is kept for the requests that follow.
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(images[0], CKontenModel::kDone);
  // The typed PIN must reach the bank in the signature segment; without this the checks below
  // could pass with a PIN that was never used.
  EXPECT_NE(bank_.sent[0].Segment("HNSHA").find("98765"), std::string::npos);
  std::ifstream log("protokoll.txt", std::ios::binary);
  std::stringstream text;
  text << log.rdbuf();
  // The log must have content, or the search for the PIN in it would prove nothing.
  EXPECT_FALSE(text.str().empty());
  EXPECT_EQ(text.str().find("98765"), std::string::npos);
  // Searches the account file itself, and then the reloaded record, so the PIN is neither in the
  // raw data nor in the field.
  EXPECT_FALSE(FileHolds(g_KontenDatei.GetPath(), CKonto::kSize, "98765"));
  EXPECT_TRUE(Reload(k.Nummer).GetPin().empty());
}

TEST_F(ManagerTest, DialogListsTheAccountsAndRefreshesThemByItself) {
  CKonto k = AddKonto("1234567");
  k.SetName("Geschäftskonto");
  k.Bank = "Sparkasse Köln";
  k.Saldo = 123456;
  k.SaldoDatum = CDatum(1, 3, 2026);
  ASSERT_EQ(k.Save(), 1);
  AddKonto("7654321", 0);
  // The dialog builds its own model from the installed ports and does not know the fixture's. Only
  // the transport is replaced; messages therefore arrive in the recorded message box and not in
  // "asked".
  InstalledKontoPorts().transport = ports_.konto.transport;
  std::vector<std::string> cells;
  {
    CKontenDlg dlg(nullptr);
    plat::ui::WhenModal([&](const plat::ui::ModalWindow& m) {
      if (m.window != &dlg) return false;
      // Lets the dialog finish its layout and drawing before the picture is taken and the cells
      // are read.
      plat::ui::ProcessPendingEvents();
      SaveScreen(dlg, "konten");
      for (int c = 0; c < 4; ++c) cells.push_back(dlg.List()->GetCellText(0, c));
      // The columns fit beside each other: "Saldo" and the balance show whole.
      dlg.List()->SetHorizontalScroll(100);
      EXPECT_EQ(dlg.List()->HorizontalScroll(), 0);
      dlg.OnCommand(1);
      return true;
    });
    EXPECT_EQ(dlg.DoModal(), 1);
    // Opening the manager by hand starts no refresh.
    EXPECT_EQ(dlg.Model().NeueUmsaetze.load(), 0);
  }
  EXPECT_EQ(cells, (std::vector<std::string>{"Geschäftskonto 1234567", "Sparkasse Köln 20010020", "01.03.2026",
                                             "1234.56 EUR"}));

  CKontenDlg automatic(nullptr);
  // Nothing closes this dialog from outside: it has to start the refresh, finish it and end with 1
  // by itself.
  automatic.Model().AutoAktualisieren = 1;
  EXPECT_EQ(automatic.DoModal(), 1);
  // The transport refers to this test's fake bank, so it must not stay installed.
  InstalledKontoPorts().transport = nullptr;
  EXPECT_EQ(automatic.Model().NeueUmsaetze.load(), 2);
  EXPECT_EQ(automatic.Model().rows[0].cells[2], "15.03.2026");
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back().text, KontowerkString(143));
}

// The export is written in Windows-1252, so "\xFC" and "\xE4" have to arrive as "ü" and "ä" in
// UTF-8. The file gives a balance for the account but none for a booking, so the stored lines have
// 0.
TEST_F(ManagerTest, PostbankExportIsStoredOnce) {
  const std::string file = "pb_giro_test.txt";
  {
    std::ofstream out(file, std::ios::binary);
    out << "BLZ: 20010020\r\nKontonummer: 1234567\r\nAktueller Kontostand\t1.234,56\r\n"
           "Datum\tArt\tAuftraggeber\tBuchungshinweis\tBetrag Euro\r\n"
           "01.03.2026\tGutschrift\tM\xFCller\tMiete M\xE4rz\t500,00\r\n"
           "02.03.2026\tLastschrift\tStadtwerke\tStrom\t-0,50\r\n";
  }
  int stored = -1;
  EXPECT_EQ(ImportPostbankFile(file, stored), 1);
  EXPECT_EQ(stored, 2);
  CUmsatz line;
  ASSERT_EQ(line.Load(0), 1);
  EXPECT_EQ(line.Auftraggeber, "Müller");
  EXPECT_EQ(line.Verwendungszweck, "Miete März");
  EXPECT_EQ(line.Saldo, 0);
  EXPECT_EQ(line.Nummer, 0);
  // A repeated import succeeds and stores nothing. Only a file that cannot be read gives 0 as the
  // result.
  EXPECT_EQ(ImportPostbankFile(file, stored), 1);
  EXPECT_EQ(stored, 0);
  EXPECT_EQ(ImportPostbankFile("fehlt.txt", stored), 0);
  std::remove(file.c_str());
}

// Chooses one path in every open dialog while it lives.
class FixedChooser : public ui::IFileChooser {
 public:
  // Registers itself for as long as it lives, so the block around it decides which import sees the
  // path.
  explicit FixedChooser(std::string path) : path_(std::move(path)) { ui::SetFileChooser(this); }
  ~FixedChooser() override { ui::SetFileChooser(nullptr); }
  std::vector<std::string> Open(const plat::ui::FileDialogOptions&) override { return {path_}; }
  std::optional<std::string> Save(const plat::ui::FileDialogOptions&) override { return path_; }

 private:
  std::string path_;
};

// A FIFO, a device, a folder or an export beyond 8 MB chosen for the import is
// refused with one message naming it (instead of message 147), and
// "umsatz.dat" stays as it was; a file that is missing still gives message 147.
TEST_F(ManagerTest, PostbankImportRefusesWhatIsNoRegularFileOrTooLarge) {
  const std::string file = plat::CurrentDir() + "/pb_giro_fremd.txt";
  // With the error code a missing file gives a fixed value instead of an exception. The comparison
  // so also holds when "umsatz.dat" does not exist before and after.
  const auto size = [] {
    std::error_code ec;
    return std::filesystem::file_size(g_UmsatzDatei.GetPath(), ec);
  };
  const std::uintmax_t stored = size();
  for (const testsupport::OddFile& c : testsupport::OddFiles()) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.make(file));
    // A new sink for each case, so exactly one text is expected in it. These refusals go to the
    // standard sink, while message 147 would appear in "messages"; both are checked to tell the
    // two ways apart.
    testsupport::RecordingSink standard;
    messages.clear();
    {
      FixedChooser chooser(file);
      EXPECT_EQ(ImportPostbankChosenFile(), 0);
    }
    const std::string why = c.too_large ? " ist größer als 8 MB" : " ist keine gewöhnliche Datei";
    EXPECT_EQ(standard.texts, std::vector<std::string>{"Die Datei " + file + why + " und wird nicht gelesen."});
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(size(), stored);
    testsupport::RemoveOddFile(file);
  }
  // The last odd file has been removed, so the same path now names nothing.
  FixedChooser chooser(file);
  EXPECT_EQ(ImportPostbankChosenFile(), 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, KontowerkString(147));
}

// After a click on the name heading the first row on screen is the second
// account of the file; "Umsätze" shows the statements of the account on screen.
TEST_F(BankTest, ManagerCommandsActOnTheRowOnScreenAfterAHeadingClick) {
  // "Zins" is stored first and "Alpha" second. Sorting by name turns them round, so the row on
  // screen and the position in the file differ, and taking one for the other would show 3000000.
  for (const auto& [name, nummer] : {std::pair{"Zins", "3000000"}, std::pair{"Alpha", "2000000"}}) {
    CKonto k;
    k.SetName(name);
    k.Blz = "20010020";
    k.Kontonummer = nummer;
    k.Online = 0;
    ASSERT_EQ(k.Append(), 1);
  }
  CKontenDlg dlg(nullptr);
  std::string shown;
  plat::ui::WhenModal([&](const plat::ui::ModalWindow& m) {
    if (m.window != &dlg) return false;
    CListCtrlEx& list = *dlg.List();
    EXPECT_TRUE(plat::ui::ClickColumnHeading(list, 0));
    // The click has to be handled and the list sorted before row 0 is selected, or the selection
    // would be made in the old order.
    plat::ui::ProcessPendingEvents();
    list.SelectOnly(0);
    plat::ui::ProcessPendingEvents();
    // Registered before the command, which opens the statement dialog and does not return until
    // that is closed. The inner handler closes it, then the next command ends the manager.
    plat::ui::WhenModal([&](const plat::ui::ModalWindow& u) {
      auto* statements = dynamic_cast<CUmsatzDlg*>(u.window);
      if (!statements) return false;
      shown = statements->model.Kontonummer;
      statements->OnCommand(plat::kIdCancel);
      return true;
    });
    dlg.OnCommand(IDC_KONTO_UMSAETZE);
    dlg.OnCommand(plat::kIdOk);
    return true;
  });
  dlg.DoModal();
  EXPECT_EQ(shown, "2000000");
}

}  // namespace
