// The banking library's dialogs: the account data checks and look-ups, the PIN
// dialog, the statement view's rows and balances, the TAN note, and a picture
// of each dialog shown modally.
#include <functional>

#include "accounts/umsatz.h"
#include "bank_env.h"
#include "dialogs/konto_edit_dlg.h"
#include "dialogs/meldung_dlg.h"
#include "dialogs/pin_dlg.h"
#include "dialogs/tan_dlg.h"
#include "dialogs/umsatz_dlg.h"
#include "dialogs/zeitraum_dlg.h"
#include "hbci/fin_blz.h"
#include "pdf_pages.h"
#include "platform/ui/modal_watch.h"
#include "res/kontowerk_module.h"
#include "ui/desktop_open.h"
#include "ui/markup_list_ctrl.h"
#include "ui/theme.h"

namespace {

namespace pui = plat::ui;

using DialogTest = BankTest;

// The first row has every field wrong and still gives only the PIN message, which proves that the
// PIN is checked first and that checking stops at the first fault. An empty URL matters only with
// Online set. Message 137 is a question about a changed PIN: answer 6 accepts it and CheckOk()
// returns 0, answer 7 leads back to the PIN field.
TEST_F(DialogTest, AccountDataChecksRunInOrderAndFocusTheField) {
  struct Case {
    const char* pin;
    const char* blz;
    const char* kto;
    int online;
    const char* url;
    int answer;
    int field;
    int message;  // 0: none
  } cases[] = {
      {"1234", "", "", 1, "", 6, IDC_EDIT_PIN, 136},
      {"", "2001002", "1", 1, "u", 6, IDC_EDIT_BLZ, 148},
      {"", "20010020", "", 1, "u", 6, IDC_EDIT_KONTONUMMER, 149},
      {"", "20010020", "1", 1, "", 6, IDC_EDIT_URL, 150},
      {"", "20010020", "1", 0, "", 6, 0, 0},
      {"123456", "20010020", "1", 1, "u", 6, 0, 137},
      {"12345", "20010020", "1", 1, "u", 7, IDC_EDIT_PIN, 137},
      {"11111", "20010020", "1", 1, "u", 6, 0, 0},  // unchanged PIN: no question
  };
  for (const Case& c : cases) {
    messages.clear();
    answer = c.answer;
    CKontoEditModel m;
    // The stored PIN must be in the model before Open(), because CheckOk() judges the typed one
    // against it. Only the last row has one, so its "11111" counts as unchanged, while "123456"
    // against an empty PIN counts as new.
    m.v.Pin = std::string(c.pin) == "11111" ? "11111" : "";
    m.Open();
    m.v.Pin = c.pin, m.v.Blz = c.blz, m.v.Kontonummer = c.kto, m.v.Online = c.online, m.v.Url = c.url;
    EXPECT_EQ(m.CheckOk(), c.field) << c.pin << " " << c.blz;
    ASSERT_EQ(messages.size(), c.message ? 1u : 0u) << c.pin << " " << c.blz;
    if (c.message) {
      EXPECT_EQ(messages[0].text, KontowerkString(c.message));
    }
    // Refusing the change also empties the typed PIN.
    if (c.answer == 7) {
      EXPECT_TRUE(m.v.Pin.empty());
    }
  }
}

// LeaveBlz() and LeaveKontonummer() return true when they filled fields and false when they left
// them alone. The test follows one model through both, so the order of the steps matters.
TEST_F(DialogTest, BankCodeLooksUpTheDirectoryOnceAndAccountNumberFillsNewIds) {
  CFinBlzRecord entry;
  entry.Nummer = 20010020;
  entry.SetName("Testbank Nord");
  entry.server = "https://hbci.testbank.example/pintan";
  ASSERT_EQ(entry.Append(), 1);
  entry.Nummer = 20010020;
  entry.Save();
  CKontoEditModel m;
  m.Open();
  m.v.Blz = "20010020";
  EXPECT_TRUE(m.LeaveBlz());
  EXPECT_EQ(m.v.Bank, "Testbank Nord");
  EXPECT_EQ(m.v.Url, "https://hbci.testbank.example/pintan");
  // Leaving the field again with the same bank code must not run the look-up a second time, or it
  // would overwrite an address the user typed by hand.
  m.v.Url = "https://eigene.example";
  EXPECT_FALSE(m.LeaveBlz());
  EXPECT_EQ(m.v.Url, "https://eigene.example");
  // A code that the directory lacks fills nothing either.
  m.v.Blz = "99999999";
  EXPECT_FALSE(m.LeaveBlz());

  m.v.Kontonummer = "555";
  EXPECT_FALSE(m.LeaveKontonummer());
  // The account number is copied into both ids only for a new account. For an existing one the
  // same call changes nothing, since its ids may differ from the number.
  m.IstNeu = 1;
  EXPECT_TRUE(m.LeaveKontonummer());
  EXPECT_EQ(m.v.Benutzerkennung, "555");
  EXPECT_EQ(m.v.KundenId, "555");
  // The fixture's SetUp() does not empty the bank directory, so the test removes its own entry to
  // keep it from the tests that follow.
  g_FinBlzDatei.DeleteAll();
}

// Amounts and balances are in cents, and each line belongs to the one account that the statement
// tests query. The ASSERT ends only this helper; the calling test goes on after a failure.
void AddLine(const char* date, std::int32_t betrag, std::int32_t saldo, const char* text, int typ = CUmsatz::kLine) {
  CUmsatz u;
  u.Typ = typ;
  u.Datum.Parse(date);
  u.Betrag = betrag;
  u.Saldo = saldo;
  u.Kontonummer = "1234567";
  u.Blz = "20010020";
  u.Verwendungszweck = text;
  ASSERT_EQ(u.Append(), 1);
}

std::vector<std::string> Column(const CUmsatzModel& m, int column) {
  std::vector<std::string> out;
  for (const UmsatzRow& r : m.rows) out.push_back(column == 0 ? r.datum : column == 1 ? r.text : r.betrag);
  return out;
}

// The lines are stored out of date order, and the rows must come out by date. The line break
// inside a purpose text becomes a space, so a booking stays on one row.
TEST_F(DialogTest, StatementRowsCarryBalancesAroundTheSortedLines) {
  AddLine("05.03.2026", -2000, 13000, "Strom\nMärz");
  AddLine("02.03.2026", 5000, 15000, "Miete");
  // A kBalance record inside the period gives no row of its own, and its 999.00 appears in neither
  // balance.
  AddLine("03.03.2026", 0, 99900, "Saldo", CUmsatz::kBalance);
  CUmsatzModel m;
  m.Name = "Giro", m.Blz = "20010020", m.Kontonummer = "1234567";
  m.Von = CDatum(1, 3, 2026), m.Bis = CDatum(15, 3, 2026);
  m.Fill();
  // The opening balance and a separator take rows 0 and 1, so the first booking is rows[2] and the
  // second rows[3].
  EXPECT_EQ(Column(m, 0), (std::vector<std::string>{"<group>Anfangssaldo:    150.00 EUR", "<line>", "02.03.2026",
                                                    "05.03.2026", "<line>", "<group>Endsaldo:    150.00 EUR"}));
  EXPECT_EQ(m.rows[3].text, "Strom März");
  EXPECT_EQ(m.rows[2].betrag, "50.00 EUR");
  EXPECT_EQ(m.Header(), "<strong>Giro 1234567</strong>  Blz: 20010020<br>Umsätze von <strong>01.03.2026</strong> "
                        "bis <strong>15.03.2026</strong>");
  EXPECT_EQ(m.PrintTitle(), "Giro 1234567 01.03.2026-15.03.2026");

  // Both periods reuse the model that was just filled, so this also proves that Fill() drops the
  // old rows. The frame of two balances and two separators stays, with both balances at 0.00.
  for (CDatum von : {CDatum(1, 1, 2026), CDatum(20, 3, 2026)}) {  // no lines; Beginn after Ende
    m.Von = von, m.Bis = CDatum(15, 2, 2026);
    m.Fill();
    EXPECT_EQ(Column(m, 0), (std::vector<std::string>{"<group>Anfangssaldo:    0.00 EUR", "<line>", "<line>",
                                                      "<group>Endsaldo:    0.00 EUR"}));
  }
}

// The opening balance is the line's balance less its amount: 0 - 5000 = -5000, and the closing
// balance is the stored 0. Von and Bis keep their defaults here, and the line is still found.
TEST_F(DialogTest, ImportedLinesWithoutBalanceStartFromZero) {
  AddLine("02.03.2026", 5000, 0, "Import");
  CUmsatzModel m;
  m.Blz = "20010020", m.Kontonummer = "1234567";
  m.Fill();
  EXPECT_EQ(m.anfangssaldo, -5000);
  EXPECT_EQ(m.endsaldo, 0);
}

// A limit of 0 means that the bank sets none, so the note must not print it as a number.
TEST_F(DialogTest, TanNoteNamesTheItemLimit) {
  EXPECT_NE(TanNote(0).find("unbegrenzte Anzahl"), std::string::npos);
  EXPECT_NE(TanNote(250).find("Ihre Bank unterstützt 250 Posten je Einzug."), std::string::npos);
}

// Shows the dialog modally, saves its picture, then lets act finish it.
int ShowAndShoot(pui::Dialog& dlg, const std::string& name, const std::function<void()>& act) {
  // The handler has to be registered before DoModal(), which returns only when the dialog ends. It
  // turns down other windows, so act runs for dlg alone. act must end the dialog itself, or
  // DoModal() would not return.
  pui::WhenModal([&](const pui::ModalWindow& m) {
    if (m.window != &dlg) return false;
    // The picture comes before act, so it shows the values the dialog opened with.
    SaveScreen(dlg, name);
    act();
    return true;
  });
  return dlg.DoModal();
}

// Command 1 is OK. The four-character PIN brings one message and leaves the dialog open, so the
// second text can be entered in the same run; only that one ends up in Pin.
TEST_F(DialogTest, PinDialogRefusesShortPinsAndGivesTheTypedOne) {
  CPinDlg dlg(nullptr);
  dlg.Name = "Geschäftskonto", dlg.Bank = "Testbank Süd", dlg.Blz = "20010020", dlg.Kontonummer = "1234567";
  const int result = ShowAndShoot(dlg, "pin", [&] {
    dlg.FindChild(IDC_PIN_EDIT)->SetText("1234");
    dlg.OnCommand(1);
    EXPECT_EQ(messages.size(), 1u);
    dlg.FindChild(IDC_PIN_EDIT)->SetText("123456");
    dlg.OnCommand(1);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(dlg.Pin, "123456");
}

// The message dialog's OK is its default button: Return presses it also after
// the protocol was opened, and never opens the protocol itself.
TEST_F(DialogTest, MessageDialogTakesReturnAsOk) {
  // Records each command id before the base class handles it, so the test sees which button Return
  // really pressed, and not just the dialog's result.
  struct Meldung : CMeldungDlg {
    Meldung() : CMeldungDlg(nullptr) {}
    bool OnCommand(int id) override {
      commands.push_back(id);
      return CMeldungDlg::OnCommand(id);
    }
    std::vector<int> commands;
  };
  std::vector<std::string> opened;
  // Stands in for the desktop's program starter, so nothing is really opened. The last argument is
  // kept, as that is where the path of the protocol is expected.
  ui::SetDesktopStarter([&](const std::string&, const std::vector<std::string>& args) {
    opened.push_back(args.empty() ? "" : args.back());
    return true;
  });
  for (const bool protocol_first : {false, true}) {
    opened.clear();
    Meldung meldung;
    meldung.Text = KontowerkString(134);
    const int result = ShowAndShoot(meldung, "meldung-return", [&] {
      if (protocol_first) meldung.OnCommand(IDC_MELDUNG_PROTOKOLL);
      meldung.OnKeyDown(pui::kKeyReturn, 0);
      // Ending with 2 turns a missed Return into a failed check of the result instead of a dialog
      // that waits for ever.
      if (meldung.commands.empty() || meldung.commands.back() != 1) meldung.EndDialog(2);  // Return missed OK
    });
    EXPECT_EQ(result, 1) << protocol_first;
    // With the protocol opened first, Return must still add command 1 and not repeat the protocol
    // button.
    const std::vector<int> pressed = protocol_first ? std::vector<int>{IDC_MELDUNG_PROTOKOLL, 1} : std::vector<int>{1};
    EXPECT_EQ(meldung.commands, pressed) << protocol_first;
    ASSERT_EQ(opened.size(), protocol_first ? 1u : 0u) << protocol_first;
    if (protocol_first) {
      EXPECT_TRUE(opened[0].ends_with("/protokoll.txt")) << opened[0];
    }
  }
  // The starter refers to the local list "opened", so it has to go before the list does.
  ui::SetDesktopStarter(nullptr);
}

// Each dialog is filled through its members, shown, changed where it has an input to test, and
// closed with OK. The values are then read back from the same object.
TEST_F(DialogTest, EveryDialogShowsItsValues) {
  CKontoEditDlg edit(nullptr);
  edit.model.v.Name = "Geschäftskonto";
  edit.model.v.Inhaber = "Jürgen Müller";
  edit.model.v.Blz = "20010020";
  edit.model.v.Kontonummer = "1234567";
  edit.model.v.Pin = "12345";
  edit.model.v.Url = "https://bank.test/hbci";
  EXPECT_EQ(ShowAndShoot(edit, "konto_edit", [&] { edit.OnCommand(1); }), 1);
  EXPECT_EQ(edit.model.v.Inhaber, "Jürgen Müller");
  // The PIN was in the model before the dialog opened, so OK takes it as unchanged and asks
  // nothing.
  EXPECT_TRUE(messages.empty());

  CMeldungDlg meldung(nullptr);
  meldung.Text = KontowerkString(144);
  EXPECT_EQ(ShowAndShoot(meldung, "meldung", [&] { meldung.OnCommand(1); }), 1);

  CTanDlg tan(nullptr);
  // Both theme values are checked before the dialog is shown, so it is the constructor that has to
  // set them.
  EXPECT_EQ(g_clrDlgBk, CTanDlg::kBankingBackground);
  EXPECT_EQ(g_strDlgPicture, "bg5.jpg");
  tan.Blz = "20010020", tan.Kontonummer = "1234567", tan.Inhaber = "Jürgen Müller", tan.Gesamt = "1250.00 EUR";
  tan.MaxPosten = 250;
  EXPECT_EQ(ShowAndShoot(tan, "tan", [&] {
              tan.FindChild(IDC_TAN_EDIT)->SetText("654321");
              tan.OnCommand(1);
            }),
            1);
  EXPECT_EQ(tan.Tan, "654321");

  CZeitraumDlg zeitraum(nullptr);
  zeitraum.Von = CDatum(1, 3, 2026), zeitraum.Bis = CDatum(15, 3, 2026);
  EXPECT_EQ(ShowAndShoot(zeitraum, "zeitraum", [&] {
              // Typed without a leading zero; it is read as a date and comes back as "20.03.2026".
              zeitraum.FindChild(IDC_ZEITRAUM_ENDE)->SetText("20.3.2026");
              zeitraum.OnCommand(1);
            }),
            1);
  EXPECT_EQ(zeitraum.Bis.Format(), "20.03.2026");

  AddLine("02.03.2026", 5000, 15000, "Miete März Büro");
  CUmsatzDlg umsatz(nullptr);
  umsatz.model.Name = "Geschäftskonto", umsatz.model.Blz = "20010020", umsatz.model.Kontonummer = "1234567";
  umsatz.model.Von = CDatum(1, 3, 2026), umsatz.model.Bis = CDatum(15, 3, 2026);
  int rows = 0;
  const std::string pdf = std::string(BANK_SCREENS_DIR) + "/umsatz_print.pdf";
  EXPECT_EQ(ShowAndShoot(umsatz, "umsatz", [&] {
              rows = umsatz.List()->ItemCount();
              // Sends the print-out to the file. The empty name afterwards ends the redirection,
              // so later printing is not caught by it.
              lists_test::PrintInto(pdf);
              EXPECT_EQ(umsatz.Print(), 1);
              lists_test::PrintInto("");
              umsatz.OnCommand(1);
            }),
            1);
  // One booking gives five rows: opening balance, separator, booking, separator, closing balance.
  EXPECT_EQ(rows, 5);
  const std::vector<std::string> pages = lists_test::PdfPageTexts(pdf);
  ASSERT_EQ(pages.size(), 1u);
  // The opening balance on paper is derived: 15000 - 5000 = 10000 cents, printed as "100.00 EUR".
  // The closing 150.00 is the line's stored balance.
  for (const char* text : {"Geschäftskonto 1234567 01.03.2026-15.03.2026", "Anfangssaldo:", "100.00 EUR",
                           "Miete März Büro", "50.00 EUR", "Endsaldo:", "150.00 EUR"})
    EXPECT_NE(pages[0].find(text), std::string::npos) << text << "\n" << pages[0];
}

}  // namespace
