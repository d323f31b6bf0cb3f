// The dialog engine over a fake bank: synchronisation, numbering, orders,
// statement pages and the failures of each step.
#include <gtest/gtest.h>

#include "dialog_fixture.h"

// Drives whole dialogs and checks three things after each: the messages the bank received, the
// values left in the account or the stored record, and the text shown to the user. Orders,
// balances and statements first open a dialog, then send their request and close with HKEND, which
// is why a plain order gives the numbers 1, 2, 3. Tests of these store a record first, whereas
// synchronisation creates it. Answers are scripted per segment name, mostly falling back to
// DefaultAnswer for the rest of the dialog.
TEST_F(HbciDialogTest, SynchronizationStoresWhatTheBankSent) {
  bank_.answer = [](const SentMessage& m) {
    if (!m.Has("HKSYN")) return DefaultAnswer(m);
    return kOk + "HIRMS:3:2:5+0020::ok+3920::Verfahren:920'HISYN:4:3:5+SYS42'HISLAS:5:4:3+1+1+500'"
                 "HISUBS:6:5:3+1+1+1000'HIUEBS:7:4:3+1+1+1'HISALS:8:4:3+1+1'HIKAZS:9:5:3+1+1'";
  };
  CHbciDialog engine = Engine();
  ASSERT_EQ(engine.Synchronize(account_), 1);
  ASSERT_EQ(bank_.sent.size(), 2u);
  // Synchronisation is a dialog of two messages, the request and HKEND.
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2}));
  EXPECT_EQ(bank_.sent[0].DialogId(), "0");
  EXPECT_EQ(bank_.sent[0].Segment("HKVVB"), "HKVVB:4:2+0+1+0+Morvessa+100");
  EXPECT_EQ(bank_.sent[0].Segment("HKIDN"), "HKIDN:3:2+280:20010020+user1+0+1");
  // 999 goes out as long as the account has no security function of its own; the 3920 code in this
  // answer then supplies 920 for later messages.
  EXPECT_EQ(bank_.sent[0].Segment("HNSHK").substr(0, 14), "HNSHK:2:3+999+");
  // Date and time come from the fixed clock, 15 March 2026 at 10:15:00.
  EXPECT_NE(bank_.sent[0].Segment("HNSHK").find("+1:20260315:101500+"), std::string::npos);
  // The first message had to use "0" as its dialog id; the end uses the id the bank gave in its
  // answer.
  EXPECT_EQ(bank_.sent[1].Segment("HKEND"), "HKEND:3:1+DLG1");
  EXPECT_EQ(bank_.addresses, (std::vector<std::string>{"https://bank.test/hbci"}));
  EXPECT_TRUE(sink_.texts.empty());

  CFinParamRecord r;
  // The account says "user1", so this also shows that the search ignores upper and lower case in
  // the user id.
  ASSERT_TRUE(r.Find("20010020", "USER1", "1234567"));
  EXPECT_EQ(r.GetKundensystemId(), "SYS42");
  EXPECT_EQ(r.kunden_id, "user1");
  EXPECT_EQ(r.max_sammel_lastschrift, 500);
  EXPECT_EQ(r.max_sammel_ueberweisung, 1000);
  EXPECT_EQ(r.verwendungszeilen, 2);
  // The flag follows the version in the segment head: HISALS:8:4 has version 4 and gives 1,
  // HIKAZS:9:5 has version 5 and leaves 0 in the next line.
  EXPECT_EQ(r.saldo_version4, 1);
  EXPECT_EQ(r.umsatz_version4, 0);
  EXPECT_EQ(r.sicherheitsfunktion, 920);
  EXPECT_EQ(r.letzte_nutzung.Pack(), CDatum(15, 3, 2026).Pack());
  // The caller's account is updated along with the record, so it can be used further without
  // loading the record again.
  EXPECT_EQ(account_.sicherheitsfunktion, 920);
  EXPECT_EQ(account_.max_sammel_lastschrift, 500);
  EXPECT_EQ(account_.saldo_version4, 1);
}

TEST_F(HbciDialogTest, SynchronizedForSixMonths) {
  CHbciDialog engine = Engine();
  ASSERT_EQ(engine.Synchronize(account_), 1);
  SetToday(2026, 3, 16);
  EXPECT_EQ(engine.IsSynchronized(account_), 1);
  // The limit is exclusive: synchronised on 15 March, the account still counts on 14 September but
  // no longer on 15 September.
  SetToday(2026, 9, 15);
  EXPECT_EQ(engine.IsSynchronized(account_), 0);
  SetToday(2026, 9, 14);
  EXPECT_EQ(engine.IsSynchronized(account_), 1);
  // Same bank and account number but another user: the synchronisation belongs to the user as
  // well.
  CHbciKonto other = account_;
  other.benutzerkennung = "user2";
  EXPECT_EQ(engine.IsSynchronized(other), 0);
}

TEST_F(HbciDialogTest, RejectedSynchronizationLearnsTheSecurityFunction) {
  bank_.answer = [](const SentMessage&) {
    return std::string("HIRMG:2:2+9050::Teilweise fehlerhaft.'HIRMS:3:2:5+9210::PIN-Verfahren+3920::Verfahren:920'");
  };
  CHbciDialog engine = Engine();
  EXPECT_EQ(engine.Synchronize(account_), 0);
  // Code 3920 is evaluated even though the bank rejected the message, so the next attempt can use
  // the right function.
  EXPECT_EQ(account_.sicherheitsfunktion, 920);
  EXPECT_TRUE(sink_.texts.empty());
  // The texts of 9050 and 9210 are joined by a line break; the 3920 entry is not part of the error
  // text.
  EXPECT_EQ(engine.GetErrorText(), "Teilweise fehlerhaft.\nPIN-Verfahren");
  EXPECT_EQ(engine.Synchronize(account_), 0);
  // Index 1 is already the second attempt, because a rejected synchronisation sends no HKEND.
  EXPECT_EQ(bank_.sent[1].Segment("HNSHK").substr(0, 14), "HNSHK:2:3+920+");
  ASSERT_EQ(sink_.texts.size(), 1u);  // the second time the bank's message is shown
  EXPECT_NE(sink_.texts[0].find("Fehlernummer: 9050"), std::string::npos);
}

// The result is the second value of HKVVB: the fixture's bank code 20010020 gives the 1 in "0+1+0"
// of the synchronisation test.
TEST_F(HbciDialogTest, UpdVersionByBankCode) {
  EXPECT_STREQ(UpdVersionFor("20010020"), "1");
  EXPECT_STREQ(UpdVersionFor("86010090"), "1");
  EXPECT_STREQ(UpdVersionFor("12345678"), "0");
}

TEST_F(HbciDialogTest, TransferDialogIsNumberedOneTwoThree) {
  StoreRecord();
  CHbciKonto counterparty;
  counterparty.bankleitzahl = "87654321";
  counterparty.kontonummer = "7654321";
  counterparty.inhaber = "Erika Muster";
  CHbciZahlung payment;
  payment.verwendung1 = "Rechnung 1";
  payment.betrag = 150;
  payment.tan = "123456";
  CHbciDialog engine = Engine();
  ASSERT_EQ(engine.SendTransfer(account_, counterparty, payment), 1);
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(bank_.sent[1].DialogId(), "DLG1");
  // 150 cents become "1,5". The colon at the end belongs to the second purpose line, which is
  // empty here but keeps its separator.
  EXPECT_EQ(bank_.sent[1].Segment("HKUEB"),
            "HKUEB:3:4+1234567::280:20010020+7654321::280:87654321+Erika Muster++1,5:EUR+51+000+Rechnung 1:");
  // PIN and TAN travel together in the signature segment, divided by a colon.
  EXPECT_EQ(bank_.sent[1].Segment("HNSHA"), "HNSHA:4:1+1++12345:123456");
  EXPECT_EQ(payment.status, CHbciZahlung::kAccepted);
  EXPECT_EQ(payment.status_text, "Auftrag ausgeführt.");
  EXPECT_TRUE(engine.GetErrorText().empty());
}

TEST_F(HbciDialogTest, PaymentAmountTexts) {
  struct Case { std::int32_t cents; const char* text; };
  // Trailing zeros go but the comma stays, so 100 gives "1," and 150 gives "1,5", while 5 needs
  // its leading zero as "0,05". INT32_MIN has no positive counterpart in 32 bits, so simply
  // negating the cents would overflow.
  for (const Case& c : {Case{150, "1,5"}, Case{100, "1,"}, Case{5, "0,05"}, Case{123456, "1234,56"},
                        Case{-5, "-0,05"}, Case{-150, "-1,5"}, Case{0, "0,"},
                        Case{INT32_MIN, "-21474836,48"}}) {
    CHbciZahlung p;
    p.betrag = c.cents;
    EXPECT_EQ(p.GetBetragText(), c.text);
  }
}

TEST_F(HbciDialogTest, StatementPagesAreAppendedInOrder) {
  StoreRecord();
  int page = 0;
  bank_.answer = [&page](const SentMessage& m) {
    if (!m.Has("HKKAZ")) return DefaultAnswer(m);
    ++page;
    // Pages 1 and 2 announce more data with the points P1 and P2. Page 3 has no such code, and
    // that ends the download.
    std::string hirms = page < 3 ? "HIRMS:3:2:3+3040::Weitere Daten:P" + std::to_string(page) + "'" : "";
    std::string body = "page" + std::to_string(page);
    return "HIRMG:2:2+3060::Warnung'" + hirms + "HIKAZ:4:5:3+@5@" + body + "'";
  };
  CHbciDialog engine = Engine();
  // Old content in the target shows that a download replaces it; only the pages of one download
  // are appended to each other.
  MemFile out(std::string("old"));
  ASSERT_EQ(engine.FetchStatements(account_, out, CDatum(1, 3, 2006), CDatum()), 1);
  // A line break stands between pages, but not after the last one.
  EXPECT_EQ(out.Bytes(), "page1\r\npage2\r\npage3");
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(bank_.sent[1].Segment("HKKAZ"), "HKKAZ:3:5+1234567::280:20010020+N+20060301");
  // The follow-up repeats the first request and adds the point; the plus signs before it hold the
  // places of the fields left empty.
  EXPECT_EQ(bank_.sent[2].Segment("HKKAZ"), "HKKAZ:3:5+1234567::280:20010020+N+20060301+++P1");
  EXPECT_TRUE(bank_.sent[4].Has("HKEND"));
}

TEST_F(HbciDialogTest, RepeatedContinuationPointStops) {
  StoreRecord();
  bank_.answer = [](const SentMessage& m) {
    if (!m.Has("HKKAZ")) return DefaultAnswer(m);
    return std::string("HIRMG:2:2+3060::Warnung'HIRMS:3:2:3+3040::Weitere Daten:SAME'HIKAZ:4:5:3+@1@x'");
  };
  CHbciDialog engine = Engine();
  MemFile out;
  // The bank names the point SAME twice. Following it again would fetch the same page forever, so
  // the engine stops with a failure after the second page.
  EXPECT_EQ(engine.FetchStatements(account_, out, CDatum(), CDatum(31, 3, 2006)), 0);
  // Pages received before the stop remain in the output although the call returns 0.
  EXPECT_EQ(out.Bytes(), "x\r\nx");
  ASSERT_EQ(bank_.sent.size(), 4u);
  // With an end date but no start date, the request carries no dates at all.
  EXPECT_EQ(bank_.sent[1].Segment("HKKAZ"), "HKKAZ:3:5+1234567::280:20010020+N");
  EXPECT_TRUE(bank_.sent[3].Has("HKEND"));
  ASSERT_EQ(sink_.texts.size(), 1u);
  EXPECT_NE(sink_.texts[0].find("Aufsetzpunkt"), std::string::npos);
}

TEST_F(HbciDialogTest, BalanceTakesBothAmounts) {
  StoreRecord();
  CHbciDialog engine = Engine();
  ASSERT_EQ(engine.FetchBalance(account_), 1);
  // The answer holds one amount, C:12,5, which is a credit of 1250 cents. The second amount is
  // missing and counts as 0.
  EXPECT_EQ(account_.saldo_gebucht, 1250);
  EXPECT_EQ(account_.saldo_vorgemerkt, 0);
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3}));
}

TEST_F(HbciDialogTest, CollectiveDebitWithRejectedItems) {
  StoreRecord();
  bank_.answer = [](const SentMessage& m) {
    if (!m.Has("HKSLA")) return DefaultAnswer(m);
    return kOk + "HIRMS:3:2:3+3220::Posten abgelehnt:3'";
  };
  CHbciDialog engine = Engine();
  MemFile dtaus = CollectiveFile(150, "87654321");
  std::int32_t status = 0;
  std::string text, failed;
  ASSERT_EQ(engine.SendCollectiveDebit(account_, dtaus, "654321", &status, &text, &failed), 1);
  // Status 3 means the order went through with rejected items. The call itself still returns 1,
  // and the item number from the answer lands in failed.
  EXPECT_EQ(status, 3);
  EXPECT_EQ(failed, "3");
  EXPECT_EQ(text, "Nachricht entgegengenommen.");
  // The file is sent as binary data with its byte count in front, since it may contain separators
  // that would otherwise end the segment.
  const std::string dtaus_mark = "+@" + std::to_string(dtaus.Length()) + "@";
  EXPECT_EQ(bank_.sent[1].Segment("HKSLA"), "HKSLA:3:5+1234567::280:20010020" + dtaus_mark + std::string(dtaus.Bytes()));
}

TEST_F(HbciDialogTest, AcceptedOrderStaysAcceptedWhenTheDialogEndFails) {
  StoreRecord();
  // The third request is the dialog end: initialisation and order have already been answered.
  bank_.fail_exchange_at = 3;
  CHbciDialog engine = Engine();
  MemFile dtaus = CollectiveFile(150, "87654321");
  std::int32_t status = 0;
  std::string text, failed;
  // The bank took the order in the second message. Reporting a failure now would invite sending
  // the same order twice, so the error is shown but result and status stay at 1.
  EXPECT_EQ(engine.SendCollectiveTransfer(account_, dtaus, "654321", &status, &text, &failed), 1);
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(engine.GetErrorText().empty());
  ASSERT_EQ(sink_.texts.size(), 1u);
  EXPECT_EQ(sink_.texts[0], "Fehler beim Übermitteln der Nachricht an den Bankrechner. Vorgang wird abgebrochen.");
}

TEST_F(HbciDialogTest, FailingStepsShowTheirMessage) {
  struct Case {
    const char* what;
    std::function<void(FakeBank&, CHbciKonto&)> arrange;
    const char* message;
  };
  const Case cases[] = {
      {"open", [](FakeBank& b, CHbciKonto&) { b.fail_open = true; }, "Fehler beim Zugriff auf das Internet (winhttp)"},
      {"connect", [](FakeBank& b, CHbciKonto&) { b.fail_connect = true; },
       "Es konnte keine Verbindung zum Bankrechner hergestellt werden."},
      {"exchange", [](FakeBank& b, CHbciKonto&) { b.fail_exchange_at = 1; },
       "Fehler beim Übermitteln der Nachricht an den Bankrechner. Vorgang wird abgebrochen."},
      {"answer", [](FakeBank& b, CHbciKonto&) { b.answer = [](const SentMessage&) { return std::string("x"); }; },
       "Fehler beim Auswerten der Antwortnachricht, eventuell sind Fehler bei der Übertragung aufgetreten. "
       "Vorgang wird abgebrochen."},
      {"no address", [](FakeBank&, CHbciKonto& a) { a.server.clear(); },
       "Ihre Bank wurde nicht in der Datenbank gefunden. Um eine Verbindung herzustellen, müssen Sie die "
       "Internetadresse der Bank manuell eingeben"},
  };
  for (const Case& c : cases) {
    // Each row has its own bank and account, so a failure switched on by one row cannot reach the
    // next. The fixture's bank_ stays unused for the check at the end.
    FakeBank bank;
    bank.answer = DefaultAnswer;
    CHbciKonto account = account_;
    c.arrange(bank, account);
    sink_.texts.clear();
    CHbciDialog engine([&bank] { return std::make_unique<FakeTransport>(bank); });
    EXPECT_EQ(engine.Synchronize(account), 0) << c.what;
    ASSERT_EQ(sink_.texts.size(), 1u) << c.what;
    EXPECT_EQ(sink_.texts[0], c.message) << c.what;
    EXPECT_TRUE(engine.GetErrorText().empty()) << c.what;
    // A session that was opened must be closed on every failure path. If opening itself fails,
    // both counters stay 0.
    EXPECT_EQ(bank.opens, bank.closes) << c.what;
  }
  CHbciKonto invalid = account_;
  // Four characters are too short for a PIN, and the request is refused before the transport is
  // used.
  invalid.pin = "1234";
  EXPECT_EQ(Engine().Synchronize(invalid), 0);
  EXPECT_TRUE(bank_.sent.empty());
}

TEST_F(HbciDialogTest, DialogInitialisationUpdatesOrRejectsQuietly) {
  StoreRecord();
  // Even the answer to the initialisation of a balance query may bring new bank parameters, here
  // version 4 for balances and function 921.
  bank_.answer = [](const SentMessage& m) {
    if (!m.Has("HKIDN")) return DefaultAnswer(m);
    return kOk + "HIRMS:3:2:3+3920::Verfahren:921'HISALS:4:4:3+1+1'";
  };
  CHbciDialog engine = Engine();
  ASSERT_EQ(engine.FetchBalance(account_), 1);
  CFinParamRecord r;
  // Read back from the store, which shows that the new values were saved there and not just kept
  // in the account.
  ASSERT_TRUE(r.Find("20010020", "user1", "1234567"));
  EXPECT_EQ(r.saldo_version4, 1);
  EXPECT_EQ(r.sicherheitsfunktion, 921);
  EXPECT_EQ(r.letzte_nutzung.Pack(), CDatum(15, 3, 2026).Pack());

  bank_.sent.clear();
  bank_.answer = [](const SentMessage&) {
    return std::string("HIRMG:2:2+9800::Dialog abgebrochen'HIRMS:3:2:3+3920::Verfahren:930'");
  };
  // An initialisation rejected with 9800 fails without a message or error text when it names a new
  // security function; the account takes over 930.
  EXPECT_EQ(engine.FetchBalance(account_), 0);
  EXPECT_EQ(account_.sicherheitsfunktion, 930);
  EXPECT_TRUE(engine.GetErrorText().empty());
  EXPECT_TRUE(sink_.texts.empty());
  // Neither the balance request nor HKEND follows a rejected initialisation.
  EXPECT_EQ(bank_.sent.size(), 1u);
}

TEST_F(HbciDialogTest, OrderWithoutOrderCodeIsRefused) {
  StoreRecord();
  // The answer confirms receipt of the message (HIRMG) but has no HIRMS segment with a code for
  // the order, so the engine must not count the debit as accepted.
  bank_.answer = [](const SentMessage& m) { return m.Has("HKLAS") ? kOk : DefaultAnswer(m); };
  CHbciKonto counterparty;
  counterparty.bankleitzahl = "87654321";
  counterparty.kontonummer = "7654321";
  counterparty.inhaber = "Erika Muster";
  CHbciZahlung payment;
  payment.betrag = 100;
  payment.verwendung1 = "R";
  payment.tan = "123456";
  CHbciDialog engine = Engine();
  EXPECT_EQ(engine.SendDebit(account_, counterparty, payment), 0);
  EXPECT_EQ(payment.status, CHbciZahlung::kNotExecuted);
  // A debit carries text key 05 where the transfer has 51, and 100 cents appear as "1,".
  EXPECT_NE(bank_.sent[1].Segment("HKLAS").find("+Erika Muster++1,:EUR+05+000+R:"), std::string::npos);
  ASSERT_EQ(sink_.texts.size(), 1u);
  EXPECT_NE(sink_.texts[0].find("Kein Rückmeldungscode vorhanden."), std::string::npos);
  // Initialisation and order; after the missing code no HKEND is sent.
  EXPECT_EQ(bank_.sent.size(), 2u);
}

TEST_F(HbciDialogTest, StatementDownloadEndsAfterOneHundredPages) {
  StoreRecord();
  int page = 0;
  bank_.answer = [&page](const SentMessage& m) {
    if (!m.Has("HKKAZ")) return DefaultAnswer(m);
    ++page;
    // The point changes with every page, so the check for repeated points does not apply and the
    // page limit has to end the loop.
    return "HIRMG:2:2+3060::Warnung'HIRMS:3:2:3+3040::Weitere Daten:P" + std::to_string(page) +
           "'HIKAZ:4:5:3+@1@x'";
  };
  CHbciDialog engine = Engine();
  MemFile out;
  EXPECT_EQ(engine.FetchStatements(account_, out, CDatum(), CDatum()), 0);
  EXPECT_EQ(page, 100);
  // One hundred pages of one byte and 99 line breaks of two bytes, 298 bytes in all.
  EXPECT_EQ(out.Length(), 100u + 99u * 2u);
  // Giving up on the download still closes the dialog properly.
  EXPECT_TRUE(bank_.sent.back().Has("HKEND"));
  ASSERT_EQ(sink_.texts.size(), 1u);
  EXPECT_NE(sink_.texts[0].find("100"), std::string::npos);
}
