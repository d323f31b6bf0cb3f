// Evaluation of bank answers into the variables the dialog engine reads.
#include <gtest/gtest.h>

#include "hbci/answer_readers.h"
#include "hbci/mem_file.h"
#include "hbci/variable_store.h"
#include "hbci_test_support.h"

namespace {

// Success answer on message level, put in front of the order segments. Tests of a refusal write
// their own HIRMG with another code instead.
const std::string kOk = "HIRMG:2:2+0010::Nachricht entgegengenommen.'";

// Wraps the inner segments in the envelope of an encrypted answer and runs one reader on it. The
// store is the caller's, so seeded values reach the reader and a second call sees what the first
// left behind.
int Parse(int (*reader)(MemFile&, CHbciVariableStore&), const std::string& inner, CHbciVariableStore& store) {
  MemFile answer(EncryptedAnswer(inner));
  return reader(answer, store);
}

std::string Var(CHbciVariableStore& store, const char* name) { return store.Find(name).Text(); }

}  // namespace

using HbciAnswers = InTempDir;

// One answer with each parameter the engine takes from the dialog start. The last number of a
// segment header names the segment that is answered, so HIRMS:3:2:5 belongs to the HKSYN stored as
// 5.
TEST_F(HbciAnswers, InitAnswerTakesLimitsVersionsFunctionAndSystemId) {
  CHbciVariableStore store;
  store.Get("kundensystemid").SetText("0");
  store.Get("HKSYN").SetInt(5);
  // HISALS comes in versions 4 and 5 and yields 5. From 500:2 the first component is the limit,
  // from 920:921 the first function is taken, and the escaped plus in SYS?+42 is part of the id,
  // not a separator.
  const std::string inner = kOk +
                            "HIRMS:3:2:5+0020::Auftrag ausgeführt.+3920::Zugelassene Verfahren:920:921'"
                            "HISALS:4:4:3+1+1'HISALS:5:5:3+1+1'HIKAZS:6:4:3+1+1+90:N'"
                            "HISLAS:7:4:3+1+1+500:2'HISUBS:8:5:3+1+1+1000'HIUEBS:9:4:3+1+1+14'"
                            "HISYN:10:3:5+SYS?+42'";
  ASSERT_EQ(Parse(ParseInitAnswer, inner, store), 1);
  EXPECT_EQ(Var(store, "dialogid"), "DLG1");
  EXPECT_EQ(Var(store, "rueckmeldungcode"), "0010");
  EXPECT_EQ(Var(store, "rueckmeldungtext"), "Nachricht entgegengenommen.");
  EXPECT_EQ(Var(store, "maxsammellastschrift"), "500");
  EXPECT_EQ(Var(store, "maxsammelueberweisung"), "1000");
  EXPECT_EQ(Var(store, "maxverwendung"), "14");
  EXPECT_EQ(Var(store, "hksalversion"), "5");
  EXPECT_EQ(Var(store, "hkkazversion"), "4");
  EXPECT_EQ(Var(store, "hklasversion"), "4");
  EXPECT_EQ(Var(store, "newitan"), "920");
  EXPECT_EQ(Var(store, "kundensystemid"), "SYS+42");
  // A clean start leaves fehlermeldung unset, not merely empty.
  EXPECT_EQ(store.Find("fehlermeldung").Kind(), CHbciVariable::kUnset);
}

// Codes 123 and 998 are passed over and give 999. In the last case 901 is passed over too, but the
// search goes on into the next HIRMS, behind its 0020 and although it answers another segment, and
// finds 997.
TEST_F(HbciAnswers, SecurityFunctionFromCode3920) {
  struct Case { std::string hirms; const char* newitan; };
  const Case cases[] = {
      {"HIRMS:3:2:5+3920::V:920'", "920"},
      {"HIRMS:3:2:5+3920::V:123'", "999"},
      {"HIRMS:3:2:5+3920::V:998'", "999"},
      {"HIRMS:3:2:5+3920::V:901'HIRMS:4:2:4+0020::ok+3920::V:997'", "997"},
  };
  for (const Case& c : cases) {
    CHbciVariableStore store;
    // With a system id in place and no HKSYN stored, an answer without HISYN is complete and gives
    // 1. The tests that seed "0" and HKSYN 5 need the HISYN.
    store.Get("kundensystemid").SetText("SYS");
    ASSERT_EQ(Parse(ParseInitAnswer, kOk + c.hirms, store), 1) << c.hirms;
    EXPECT_EQ(Var(store, "newitan"), c.newitan) << c.hirms;
  }
}

// The order of versions 4 and 5 ends in 5, and a lone 4 stays 4. Without HISALS the default is 5.
// The lower-case segment shows that names are matched by case: its version 6 is ignored and the
// default stands.
TEST_F(HbciAnswers, SegmentVersionsTakeTheHighest) {
  struct Case { std::string params; const char* version; };
  const Case cases[] = {
      {"HISALS:3:4:3+1'HISALS:4:5:3+1'", "5"}, {"HISALS:3:4:3+1'", "4"}, {"", "5"}, {"hisals:3:6:3+1'", "5"}};
  for (const Case& c : cases) {
    CHbciVariableStore store;
    store.Get("kundensystemid").SetText("SYS");
    ASSERT_EQ(Parse(ParseInitAnswer, kOk + c.params, store), 1) << c.params;
    EXPECT_EQ(Var(store, "hksalversion"), c.version) << c.params;
  }
}

// A result of 1 means that the answer could be evaluated, not that the bank agreed: a refusal also
// gives 1 and is told by fehlermeldung. 0 is left for an answer without HIRMG, or one without
// HISYN that reports no error either.
TEST_F(HbciAnswers, InitAnswerWithoutSystemId) {
  struct Case { std::string inner; int result; const char* error; };
  // Where HIRMG and HIRMS both report an error, the text of the HIRMS wins, as it is the more
  // exact one: "PIN falsch" and not "Teilweise fehlerhaft.". In the fourth case this holds
  // although the HIRMS answers segment 2 and not the HKSYN.
  const Case cases[] = {
      {kOk, 0, nullptr},                                                          // no HISYN
      {kOk + "HIRMS:3:2:5+9931::Gesperrt'HISYN:4:3:5+0'", 1, "Gesperrt"},         // sync refused
      {"HIRMG:2:2+9050::Teilweise fehlerhaft.'HIRMS:3:2:5+9210::PIN falsch'", 1, "PIN falsch"},
      {"HIRMG:2:2+9800::Abbruch'HIRMS:3:2:2+9010::Erster Fehler'", 1, "Erster Fehler"},
      {"HNHBS:3:1+1'", 0, nullptr},                                               // no HIRMG
  };
  for (const Case& c : cases) {
    CHbciVariableStore store;
    store.Get("kundensystemid").SetText("0");
    store.Get("HKSYN").SetInt(5);
    EXPECT_EQ(Parse(ParseInitAnswer, c.inner, store), c.result) << c.inner;
    if (c.error) {
      EXPECT_EQ(Var(store, "fehlermeldung"), c.error) << c.inner;
    }
  }
}

// Amounts are stored in cents with a sign: D:12,5 is a debit of 12.50 and becomes -1250, C:3, has
// no digits after its comma and becomes 300, C:7 has no comma and becomes 700.
TEST_F(HbciAnswers, BalanceAnswer) {
  CHbciVariableStore store;
  // The balance is looked up by this number: the HISAL further down that answers segment 4 gives
  // 0.
  store.Get("HKSAL").SetInt(3);
  const std::string hisal = "HISAL:4:5:3+1234567::280:12345678+Giro+EUR+D:12,5:EUR:20260301+C:3,:EUR:20260301'";
  ASSERT_EQ(Parse(ParseBalanceAnswer, kOk + hisal, store), 1);
  EXPECT_EQ(Var(store, "saldogebucht"), "-1250");
  EXPECT_EQ(Var(store, "saldovorgemerkt"), "300");
  // The store still holds 300 from the answer before. Without a second amount the pending balance
  // must be written as 0, or the old one would be shown again.
  ASSERT_EQ(Parse(ParseBalanceAnswer, kOk + "HISAL:4:5:3+1+Giro+EUR+C:7:EUR:20260301'", store), 1);
  EXPECT_EQ(Var(store, "saldogebucht"), "700");
  EXPECT_EQ(Var(store, "saldovorgemerkt"), "0");
  EXPECT_EQ(Parse(ParseBalanceAnswer, kOk + "HISAL:4:5:4+1+Giro+EUR+C:7:EUR'", store), 0);
  // A sign other than C or D makes the balance unreadable and gives 0, whereas a refusal by the
  // bank gives 1 with its text.
  EXPECT_EQ(Parse(ParseBalanceAnswer, kOk + "HISAL:4:5:3+1+Giro+EUR+X:7:EUR'", store), 0);
  ASSERT_EQ(Parse(ParseBalanceAnswer, "HIRMG:2:2+9050::Fehler'HIRMS:3:2:3+9210::Konto gesperrt'", store), 1);
  EXPECT_EQ(Var(store, "fehlermeldung"), "Konto gesperrt");
}

// Three answers go through one store, as in a dialog of several pages, so each must replace what
// the one before left.
TEST_F(HbciAnswers, StatementPagesAndContinuationPoint) {
  CHbciVariableStore store;
  store.Get("HKKAZ").SetInt(3);
  // The 7 bytes after @7@ contain a quote and a plus. Only the announced length tells them from
  // the end of the segment and the next field.
  const std::string page1 = "HIRMG:2:2+3060::Teilweise liegen Warnungen vor.'"
                            "HIRMS:3:2:3+3040::Es liegen weitere Informationen vor.:4711?:A'"
                            "HIKAZ:4:5:3+@7@:20:1'+'";
  ASSERT_EQ(Parse(ParseStatementAnswer, page1, store), 1);
  EXPECT_EQ(Var(store, "aufsetzpunkt"), "4711:A");
  EXPECT_EQ(store.Find("umsatz").Binary(), ":20:1'+");

  const std::string page2 = "HIRMG:2:2+3060::Warnungen'HIRMS:3:2:3+0020::Auftrag ausgeführt.'HIKAZ:4:5:3+@3@end'";
  ASSERT_EQ(Parse(ParseStatementAnswer, page2, store), 1);
  // The last page has no code 3040 and must clear the continuation point; a leftover 4711:A would
  // ask for a further page.
  EXPECT_EQ(Var(store, "aufsetzpunkt"), "");
  EXPECT_EQ(store.Find("umsatz").Binary(), "end");

  // An empty booking field is a valid answer without bookings: umsatz turns from binary into text,
  // so "end" is gone. An answer with no HIKAZ at all gives 0.
  ASSERT_EQ(Parse(ParseStatementAnswer, kOk + "HIKAZ:4:5:3+'", store), 1);
  EXPECT_EQ(store.Find("umsatz").Kind(), CHbciVariable::kText);
  EXPECT_EQ(Parse(ParseStatementAnswer, kOk, store), 0);
}

// The order readers return 1 even for a bare HIRMG, and then set none of the three variables. An
// error sets the text but no status code. The rejected items come from the parameter of 3220 or
// 3210, unescaped from 2?,5 to 2,5; the same parameter behind 0020 is ignored.
TEST_F(HbciAnswers, OrderAnswers) {
  struct Case {
    int (*reader)(MemFile&, CHbciVariableStore&);
    const char* order;
    std::string inner;
    const char* statuscode;
    const char* fehlermeldung;
    const char* fehlerposten;
  };
  const Case cases[] = {
      {ParseTransferAnswer, "HKUEB", kOk + "HIRMS:3:2:3+0020::Auftrag ausgeführt.'", "0020", nullptr, nullptr},
      {ParseDebitAnswer, "HKLAS", "HIRMG:2:2+9050::Fehler'HIRMS:3:2:3+9210::Konto unbekannt'", nullptr,
       "Konto unbekannt", nullptr},
      {ParseCollectiveDebitAnswer, "HKSLA", kOk + "HIRMS:3:2:3+3220::Posten abgelehnt:2?,5'", "3220", nullptr,
       "2,5"},
      {ParseCollectiveTransferAnswer, "HKSUB", kOk + "HIRMS:3:2:3+3210::Posten abgelehnt:1'", "3210", nullptr, "1"},
      {ParseCollectiveTransferAnswer, "HKSUB", kOk + "HIRMS:3:2:3+0020::ok:1'", "0020", nullptr, nullptr},
      {ParseTransferAnswer, "HKUEB", kOk, nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    CHbciVariableStore store;
    store.Get(c.order).SetInt(3);
    ASSERT_EQ(Parse(c.reader, c.inner, store), 1) << c.inner;
    // A null expectation asks for a variable that was not set, which is more than an empty text.
    auto expect = [&](const char* name, const char* value) {
      if (value) {
        EXPECT_EQ(Var(store, name), value) << c.inner;
      } else {
        EXPECT_EQ(store.Find(name).Kind(), CHbciVariable::kUnset) << name << " in " << c.inner;
      }
    };
    expect("statuscode", c.statuscode);
    expect("fehlermeldung", c.fehlermeldung);
    expect("fehlerposten", c.fehlerposten);
  }
}
