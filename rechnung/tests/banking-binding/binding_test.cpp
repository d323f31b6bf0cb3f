// The binding of the real library (every name bound, all cleared when freed) and
// the bank look-up in the library's bank list, also through the settings page.
#include <filesystem>

#include "app/settings_page_dialogs.h"
#include "bank_fixture.h"
#include "banking/bank_look_up.h"
#include "banking/hbci_calls.h"
#include "banking/hbci_library.h"
#include "core/record_store.h"
#include "core/record_stream.h"
#include "settings/settings_page_widgets.h"

namespace {

// The library's bank list "finblz.dat" in the program folder, written as the
// library keeps it: bank code, name, server address (300) and version.
class BankListEntry : public CNamedRecord {
 public:
  // The order of the calls is the layout of the record in the file: the base fields first, then
  // the server text, then the version. Swapping them would make the library read the wrong bytes.
  void Serialize(CRecordStream& stream) override {
    CNamedRecord::Serialize(stream);
    stream.ExchangeText(server, 300);
    stream.ExchangeInt(version);
  }
  // Defined only after g_bank_list, because the two classes need each other: the list's
  // constructor creates an entry, and the entry returns the list's address.
  CDatenDatei* GetStore() const override;
  std::string server;
  std::int32_t version = 0;
};

class BankList : public CDatenDatei {
 public:
  BankList() {
    SetControlSize(357);
    BankListEntry prototype;
    Setup(prototype, 372, "finblz.dat", 1, 1);
  }
  // The bare file name makes the path relative to the current folder, which is also where the
  // look-up test removes the file at its end.
  std::string GetPath() const override { return GetFileName(); }
};

BankList g_bank_list;
CDatenDatei* BankListEntry::GetStore() const { return &g_bank_list; }

using BindingTest = BankingTest;

TEST_F(BindingTest, EveryNameIsBoundWhileLoadedAndClearedWhenFreed) {
  ASSERT_TRUE(LoadBankingLibrary());
  EXPECT_TRUE(LoadBankingLibrary());  // held: bound again
  const HbciExports& e = BankingExports();
  // The function pointers differ in type, so they are cast to one pointer type to be checked in a
  // single loop. A name added to HbciExports is checked only if it is also added here.
  const void* bound[] = {reinterpret_cast<const void*>(e.HbciIsKontoSynchronized),
                         reinterpret_cast<const void*>(e.HbciSynchronizeKonto),
                         reinterpret_cast<const void*>(e.HbciGetParam),
                         reinterpret_cast<const void*>(e.HbciSaldoAbrufen),
                         reinterpret_cast<const void*>(e.HbciUeberweisung),
                         reinterpret_cast<const void*>(e.HbciLastschrift),
                         reinterpret_cast<const void*>(e.HbciSammelUeberweisung),
                         reinterpret_cast<const void*>(e.HbciSammelLastschrift),
                         reinterpret_cast<const void*>(e.HbciImportCSV),
                         reinterpret_cast<const void*>(e.HbciGetUrl),
                         reinterpret_cast<const void*>(e.HbciUmsatzHolen),
                         reinterpret_cast<const void*>(e.HbciUmsatzApi),
                         reinterpret_cast<const void*>(e.HbciPostbankImport),
                         reinterpret_cast<const void*>(e.GlobalGetLastError)};
  for (const void* p : bound) EXPECT_NE(p, nullptr);
  // One call is expected to undo both loads above, so loads are not counted.
  FreeBankingLibrary();
  EXPECT_FALSE(IsBankingLibraryLoaded());
  EXPECT_EQ(BankingExports().HbciSammelLastschrift, nullptr);
  CHbciKonto konto;
  EXPECT_EQ(SynchronizeAccount(konto), 0);  // nothing bound: no call
  EXPECT_EQ(GetLastBankError(), "");
}

TEST_F(BindingTest, LookUpFindsABankOfTheListAndNothingForOtherCodes) {
  BankListEntry entry;
  entry.Nummer = 20010020;
  entry.SetName("Testbank Köln");
  entry.server = "https://bank.test/hbci";
  entry.version = 300;
  ASSERT_EQ(g_bank_list.Append(entry), 1);
  g_bank_list.Reset();

  BankLookUpResult found;
  ASSERT_TRUE(LookUpBankInLibrary("20010020", found));
  EXPECT_EQ(found.name, "Testbank Köln");
  EXPECT_EQ(found.url, "https://bank.test/hbci");
  // Seven digits, nine digits, eight digits that are not in the list, and no digits. The
  // nine-digit code begins with the listed one, so a look-up that cut it to eight digits would
  // wrongly find the bank.
  for (const char* code : {"2001002", "200100200", "99999999", ""}) {
    SCOPED_TRACE(code);
    // Filled beforehand to show that a failed look-up leaves the caller's name as it was instead
    // of emptying it.
    BankLookUpResult none{"bleibt", "bleibt"};
    EXPECT_FALSE(LookUpBankInLibrary(code, none));
    EXPECT_EQ(none.name, "bleibt");
  }
  {
    // LookUpBank is called with the library held by this session, whereas LookUpBankInLibrary
    // above is called without one. The block ends the session before the settings page does its
    // own look-up, and TearDown expects the library to be unloaded.
    BankingLibrarySession library;
    CHbciBank bank;
    ASSERT_EQ(LookUpBank("20010020", bank), 1);
    EXPECT_EQ(bank.Blz, "20010020");
    EXPECT_EQ(bank.Version, 300);
  }
  // The bank page finds it through the entry point installed at start-up.
  InstallSettingsPageDialogs();
  // Only the bank code is given; name and address must both come from the look-up.
  BankPageValues page;
  page.blz = "20010020";
  std::string last;
  ASSERT_TRUE(LookUpOwnBank(page, last, GetSettingsPageDialogs().bank_look_up));
  EXPECT_EQ(page.bank, "Testbank Köln");
  EXPECT_EQ(page.url, "https://bank.test/hbci");
  std::filesystem::remove("finblz.dat");
}

}  // namespace
