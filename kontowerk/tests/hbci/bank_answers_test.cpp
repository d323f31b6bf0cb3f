// The dialog engine under answers that real banks send: a synchronisation without
// a customer system id (reported as refused, with the bank's code and text),
// continuation codes anywhere in the order's codes, and a statement request
// answered with "no entries".
#include <gtest/gtest.h>

#include "dialog_fixture.h"

// Both "0" and an empty id count as no id. The HISYN is present and the HIRMG reports success, so
// only the id itself and the order's code 9210 show the failure.
TEST_F(HbciDialogTest, SynchronizationWithoutSystemIdFails) {
  for (const char* id : {"0", ""}) {
    bank_.answer = [id](const SentMessage& m) {
      if (!m.Has("HKSYN")) return DefaultAnswer(m);
      return "HIRMG:2:2+0010::Nachricht entgegengenommen.'HIRMS:3:2:5+9210::Keine Kundensystem-ID vergeben.'"
             "HISYN:4:3:5+" + std::string(id) + "'";
    };
    bank_.sent.clear();
    CHbciDialog engine = Engine();
    EXPECT_EQ(engine.Synchronize(account_), 0) << id;
    EXPECT_EQ(engine.GetErrorText(),
              "Die Bank hat die Synchronisation abgelehnt.\nFehlernummer: 9210\nMeldung: Keine Kundensystem-ID vergeben.")
        << id;
    // Nothing more is sent after the refused synchronisation, not even a dialog end.
    EXPECT_EQ(bank_.sent.size(), 1u) << id;
    // No parameter record may remain, since a stored one could make the account look synchronised.
    CFinParamRecord r;
    EXPECT_FALSE(r.Find(account_.bankleitzahl, account_.benutzerkennung, account_.kontonummer)) << id;
    EXPECT_EQ(engine.IsSynchronized(account_), 0) << id;
  }
}

// The engine must look for 3040 itself: once it stands behind another code, once the message code
// is 0010 and gives no hint of a warning.
TEST_F(HbciDialogTest, ContinuationCodeAmongOtherCodesFetchesTheNextPage) {
  StoreRecord();
  struct Case { const char* what; const char* message_code; const char* order_codes; };
  const Case cases[] = {
      {"3040 second", "3060::Warnung", "0020::Auftrag ausgeführt+3040::Weitere Daten:P1"},
      {"message class 0", "0010::ok", "3040::Weitere Daten:P1"},
  };
  for (const Case& c : cases) {
    // Counts the statement requests across messages. Only page 1 carries the continuation code; if
    // page 2 did too, the engine would be sent on for a third.
    int page = 0;
    bank_.answer = [&page, &c](const SentMessage& m) {
      if (!m.Has("HKKAZ")) return DefaultAnswer(m);
      ++page;
      std::string codes = page == 1 ? "HIRMS:3:2:3+" + std::string(c.order_codes) + "'" : "";
      return "HIRMG:2:2+" + std::string(c.message_code) + "'" + codes + "HIKAZ:4:5:3+@5@page" +
             std::to_string(page) + "'";
    };
    bank_.sent.clear();
    MemFile out;
    ASSERT_EQ(Engine().FetchStatements(account_, out, CDatum(), CDatum()), 1) << c.what;
    // The pages are joined with a line break between them.
    EXPECT_EQ(out.Bytes(), "page1\r\npage2") << c.what;
    // Dialog start, two statement requests and dialog end; index 2 is thus the second request,
    // which must carry P1 in its last field. The two unset dates leave their fields empty.
    ASSERT_EQ(bank_.sent.size(), 4u) << c.what;
    EXPECT_EQ(bank_.sent[2].Segment("HKKAZ"), "HKKAZ:3:5+1234567::280:20010020+N++++P1") << c.what;
  }
}

// Code 3010 comes without any HIKAZ, yet it is a success: result 1 and no message to the user.
TEST_F(HbciDialogTest, NoEntriesIsAnEmptyStatement) {
  StoreRecord();
  bank_.answer = [](const SentMessage& m) {
    if (!m.Has("HKKAZ")) return DefaultAnswer(m);
    return std::string("HIRMG:2:2+3060::Warnung'HIRMS:3:2:3+3010::Keine Umsätze vorhanden.'");
  };
  // Filled beforehand to show that the engine empties the output instead of leaving old bookings
  // in it.
  MemFile out(std::string("old"));
  CHbciDialog engine = Engine();
  EXPECT_EQ(engine.FetchStatements(account_, out, CDatum(1, 3, 2026), CDatum()), 1);
  EXPECT_EQ(out.Length(), 0u);
  EXPECT_TRUE(sink_.texts.empty());
  // The dialog is still closed in the regular way.
  EXPECT_TRUE(bank_.sent.back().Has("HKEND"));
}
