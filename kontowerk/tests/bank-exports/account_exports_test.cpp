// The account exports through the loaded library: the block checks and the
// last-error text, balance, bank limits, the bank directory, and loading twice.
#include <cstdlib>
#include <cstring>

#include "exports_fixture.h"
#include "hbci/fin_blz.h"
#include "platform/ui/app.h"
#include "platform/ui/modal_watch.h"
#include "res/kontowerk_module.h"

namespace {

// A synchronisation that the bank refuses leaves its texts in the last-error text.
const std::string kRefusedSync =
    "HIRMG:2:2+9050::Nachricht teilweise fehlerhaft.'HIRMS:3:2:5+9210::Benutzer gesperrt.'";

// A missing name is only an EXPECT failure, so one run lists every export that cannot be bound and
// not just the first.
TEST_F(ExportsTest, EveryExportIsBoundByName) {
  for (const char* name : kKontowerkExportNames) EXPECT_NE(lib_.Symbol(name), nullptr) << name;
}

// A valid but refused synchronisation first leaves a known last-error text. Each spoiled block
// then goes through the exports in turn, and the text shows which calls leave it alone and which
// reset it.
TEST_F(ExportsTest, BlocksThatFailTheirCheckAreRefusedBeforeAnyExchange) {
  struct Case {
    const char* what;
    void (*spoil)(HbciKontoInfo&);
  };
  const Case cases[] = {
      {"bank code of 7", [](HbciKontoInfo& k) { std::strcpy(k.szBlz, "2001002"); }},
      {"bank code of 9", [](HbciKontoInfo& k) { std::strcpy(k.szBlz, "200100201"); }},
      {"letter in bank code", [](HbciKontoInfo& k) { std::strcpy(k.szBlz, "2001002A"); }},
      {"bank code without terminator", [](HbciKontoInfo& k) { std::memset(k.szBlz, '2', sizeof k.szBlz); }},
      {"PIN of 4", [](HbciKontoInfo& k) { std::strcpy(k.szPin, "1234"); }},
  };
  // Stays in force for the whole test, so even the valid block gets return value 0. What tells a
  // refused block from a refused exchange is therefore the number of messages sent, not the return
  // value.
  Answer([](const SentMessage&) { return kRefusedSync; });
  HbciKontoInfo good = Konto();
  ASSERT_EQ(Fn<HbciKontoFunction>("HbciSynchronizeKonto")(&good), 0);
  const std::string earlier = LastError();
  EXPECT_EQ(earlier, "Nachricht teilweise fehlerhaft.\nBenutzer gesperrt.");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HbciKontoInfo k = Konto();
    c.spoil(k);
    // Sevens rather than zeros, so the sum of 0 below shows that HbciGetParam overwrites the
    // limits even when it fails.
    std::int32_t out[3] = {7, 7, 7};
    EXPECT_EQ(Fn<HbciKontoFunction>("HbciIsKontoSynchronized")(&k), 0);
    EXPECT_EQ(Fn<HbciKontoFunction>("HbciSynchronizeKonto")(&k), 0);
    EXPECT_EQ(Fn<HbciGetParamFunction>("HbciGetParam")(&k, out), 0);
    EXPECT_EQ(out[0] + out[1] + out[2], 0);
    // The three calls so far reject the block without touching the last-error text, so a caller
    // still reads the message of the exchange before them.
    EXPECT_EQ(LastError(), earlier);
    // The balance call differs: it clears the text although it rejects the block as well.
    EXPECT_EQ(Fn<HbciSaldoAbrufenFunction>("HbciSaldoAbrufen")(&k, out), 0);
    EXPECT_EQ(LastError(), "");
    HbciUmsatzAnfrage request{};
    EXPECT_EQ(Fn<HbciUmsatzHolenFunction>("HbciUmsatzHolen")(&k, &request), 0);
    // Brings the earlier text back after the balance call cleared it, so the next case starts from
    // the same state. This is the one exchange in each pass.
    ASSERT_EQ(Fn<HbciKontoFunction>("HbciSynchronizeKonto")(&good), 0);
  }
  // Only the resetting synchronisations reached the bank.
  EXPECT_EQ(SentWith("HKIDN").size(), 1 + std::size(cases));
  // Five cases give 1 + 5 = 6 synchronisations, the first one before the loop and one at the end
  // of each pass. A spoiled block that got through would raise the count.
  EXPECT_EQ(SentWith("HKSYN").size(), 1 + std::size(cases));
}

// A synchronisation answered without a customer system id was refused: the
// last-error text says so, with the bank's code and text when it gave a reason.
TEST_F(ExportsTest, SynchronisationWithoutSystemIdIsReportedAsRefused) {
  // Both answers carry 0 in HISYN where a usable answer has an id such as SYS42. The 9931 is
  // reported with number and text, while the 0020 is a success code and adds no reason to the
  // general sentence.
  const struct Case {
    const char* answer;
    const char* error;
  } cases[] = {
      {"HIRMG:2:2+0010::ok'HIRMS:3:2:5+9931::Gesperrt'HISYN:4:3:5+0'",
       "Die Bank hat die Synchronisation abgelehnt.\nFehlernummer: 9931\nMeldung: Gesperrt"},
      {"HIRMG:2:2+0010::ok'HIRMS:3:2:5+0020::ok'HISYN:4:3:5+0'", "Die Bank hat die Synchronisation abgelehnt."},
  };
  for (const Case& c : cases) {
    Answer([&c](const SentMessage&) { return std::string(c.answer); });
    HbciKontoInfo k = Konto();
    EXPECT_EQ(Fn<HbciKontoFunction>("HbciSynchronizeKonto")(&k), 0) << c.answer;
    EXPECT_EQ(LastError(), c.error) << c.answer;
  }
}

// The last field of a block filled to its end: read within its width, so a
// block of exactly its size is never read beyond (the sanitizer watches).
TEST_F(ExportsTest, TextFieldsAreReadWithinTheirWidth) {
  auto* k = static_cast<HbciKontoInfo*>(std::malloc(sizeof(HbciKontoInfo)));
  *k = Konto();
  // Leaves no terminator in the field, so a reader that looks for one would run past the end of
  // the heap block.
  std::memset(k->szBenutzerkennung, 'u', sizeof k->szBenutzerkennung);
  EXPECT_EQ(Fn<HbciKontoFunction>("HbciSynchronizeKonto")(k), 1);
  // Freed before the assertions, because a failing ASSERT returns from the test and would leak the
  // block.
  std::free(k);
  const auto sync = SentWith("HKSYN");
  ASSERT_EQ(sync.size(), 1u);
  // The colons on both sides pin the length: 30 or 32 characters would not match.
  EXPECT_NE(sync[0].Segment("HNSHK").find(":" + std::string(31, 'u') + ":"), std::string::npos);
}

// Nothing here calls HbciSynchronizeKonto. The account starts out unsynchronised, HbciGetParam
// fetches the synchronisation itself, and the balance call then reuses it, which is why a single
// HKSYN is expected at the end.
TEST_F(ExportsTest, BalanceAndBankLimitsAfterTheSynchronisation) {
  Answer([](const SentMessage& m) { return m.Has("HKSYN") ? SyncAnswerWithLimits(10, 20, 3) : DefaultAnswer(m); });
  HbciKontoInfo k = Konto();
  EXPECT_EQ(Fn<HbciKontoFunction>("HbciIsKontoSynchronized")(&k), 0);
  std::int32_t limits[3] = {};
  ASSERT_EQ(Fn<HbciGetParamFunction>("HbciGetParam")(&k, limits), 1);
  // The order is collective debit, collective transfer, purpose lines, matching the arguments 10,
  // 20, 3 of the answer.
  EXPECT_EQ(limits[0], 10);
  EXPECT_EQ(limits[1], 20);
  EXPECT_EQ(limits[2], 3);
  std::int32_t balance[2] = {7, 7};
  ASSERT_EQ(Fn<HbciSaldoAbrufenFunction>("HbciSaldoAbrufen")(&k, balance), 1);
  EXPECT_EQ(balance[0], 1250);
  EXPECT_EQ(balance[1], 0);
  EXPECT_EQ(SentWith("HKSYN").size(), 1u);  // the balance used the stored synchronisation
  EXPECT_EQ(LastError(), "");
}

TEST_F(ExportsTest, BankDirectoryLookUpAndServerWrittenBack) {
  CFinBlzRecord r;
  r.Nummer = 20010020;
  r.SetName("Testbank Köln");
  r.server = "https://bank.test/hbci";
  r.hbci_version = 300;
  r.Belegt = 1;
  ASSERT_EQ(r.Save(), 1);
  HbciBankInfo bank{};
  // The trailing X is ignored, and the record of 20010020 is found.
  ASSERT_EQ(Fn<HbciGetUrlFunction>("HbciGetUrl")("20010020X", &bank), 1);
  EXPECT_STREQ(bank.szUrl, "https://bank.test/hbci");
  // The record was given UTF-8 text, but the block hands out the umlaut as the single Windows-1252
  // byte F6.
  EXPECT_STREQ(bank.szBankname, "Testbank K\xF6ln");
  EXPECT_EQ(bank.nHbciVersion, 300);
  // A pattern in every byte makes any write to the block visible, even a written zero. An unknown
  // bank code must leave the caller's block as it was.
  HbciBankInfo untouched;
  std::memset(&untouched, 0xAB, sizeof untouched);
  HbciBankInfo missing = untouched;
  EXPECT_EQ(Fn<HbciGetUrlFunction>("HbciGetUrl")("99999999", &missing), 0);
  EXPECT_EQ(std::memcmp(&missing, &untouched, sizeof missing), 0);

  HbciKontoInfo k = Konto();
  // Without an address in the block, the synchronisation can only succeed with the server from the
  // directory record saved above.
  std::memset(k.szUrl, 0, sizeof k.szUrl);
  ASSERT_EQ(Fn<HbciKontoFunction>("HbciSynchronizeKonto")(&k), 1);
  EXPECT_STREQ(k.szUrl, "");  // the synchronisation writes nothing back
  // This query, unlike the synchronisation, fills the empty address in the caller's block.
  ASSERT_EQ(Fn<HbciKontoFunction>("HbciIsKontoSynchronized")(&k), 1);
  EXPECT_STREQ(k.szUrl, "https://bank.test/hbci");
}

TEST_F(ExportsTest, LastErrorIsCutTo1023Characters) {
  Answer([](const SentMessage&) {
    return "HIRMG:2:2+9050::" + std::string(1000, 'a') + "'HIRMS:3:2:5+9210::" + std::string(1000, 'b') + "'";
  });
  HbciKontoInfo k = Konto();
  ASSERT_EQ(Fn<HbciKontoFunction>("HbciSynchronizeKonto")(&k), 0);
  // Larger than the 1024 bytes that the text and its terminator need, and filled with x, so a
  // missing or late terminator gives a longer length.
  char buffer[1100];
  std::memset(buffer, 'x', sizeof buffer);
  Fn<GlobalGetLastErrorFunction>("GlobalGetLastError")(buffer);
  // The full text would be 1000 + 1 + 1000 = 2001 characters. The cut keeps the first message, the
  // line break and 22 characters of the second.
  EXPECT_EQ(std::strlen(buffer), 1023u);
  EXPECT_EQ(std::string(buffer, 1001), std::string(1000, 'a') + "\n");
}

TEST_F(ExportsTest, AccountManagerOpensModallyAndCountsNoLinesWhenClosed) {
  std::string title;
  // Has to be set before the export is called, since that call returns only once the window is
  // closed. The title is taken before Escape, and its being non-empty later proves that the window
  // appeared.
  plat::ui::WhenModal([&](const plat::ui::ModalWindow& m) {
    if (!m.window || !m.window->FindChild(IDC_KONTEN_LIST)) return false;
    title = m.title;
    m.window->OnKeyDown(plat::ui::kKeyEscape, 0);
    return true;
  });
  EXPECT_EQ(Fn<HbciUmsatzApiFunction>("HbciUmsatzApi")(0), 0);
  EXPECT_FALSE(title.empty());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ExportsTest, LoadsRunsAndUnloadsTwice) {
  for (int round = 0; round < 2; ++round) {
    // SetUp has already opened the library, so even the first round tests a reload. The second
    // round leaves it open for TearDown to close.
    lib_.Close();
    ASSERT_TRUE(lib_.Open(kKontowerkLibraryName)) << lib_.error();
    EXPECT_EQ(LastError(), "");
    HbciKontoInfo k = Konto();
    std::int32_t balance[2] = {};
    EXPECT_EQ(Fn<HbciSaldoAbrufenFunction>("HbciSaldoAbrufen")(&k, balance), 1);
    EXPECT_EQ(balance[0], 1250);
  }
}

}  // namespace
