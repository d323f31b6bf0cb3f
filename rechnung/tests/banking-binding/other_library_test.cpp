// The collection and the look-up with a library that lacks the collective debit
// and the bank list (LIBRARY_PARTIAL), or with no library in the program's
// folder at all: the error dialog or message 211, nothing booked, nothing kept loaded.
#include <fstream>

#include "bank_fixture.h"
#include "banking/bank_look_up.h"
#include "banking/banking_resources.h"
#include "banking/hbci_library.h"
#include "res/rechnung_module.h"

namespace {

using OtherLibraryTest = BankingTest;

TEST_F(OtherLibraryTest, CollectionFailsCleanlyAndBooksNothing) {
  AddOrder("Anton Erster", "RN 100/26", "KN 7", 1000);
  AddOrder("Berta Zweiter", "RN 101/26", "KN 7", 2000);
  std::ofstream("protokoll.txt") << "ALTER LAUF\n";
  CHbciEinzugModel model(Ports());
  EXPECT_FALSE(Collect(model));
  EXPECT_FALSE(IsBankingLibraryLoaded());
#ifdef LIBRARY_PARTIAL
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(errors, (std::vector<std::string>{"Testbibliothek ohne Sammellastschrift"}));
  EXPECT_FALSE(std::ifstream("protokoll.txt").good());
#else
  EXPECT_EQ(messages, (std::vector<std::string>{RechnungModule().LoadString(IDS_HBCI_NICHT_GELADEN)}));
  EXPECT_TRUE(errors.empty());
#endif
  EXPECT_EQ(PendingOrders().size(), 2u);
  EXPECT_EQ(PaymentCount(), 0);
  EXPECT_TRUE(Requests().empty());
  BankLookUpResult found;
  EXPECT_FALSE(LookUpBankInLibrary("20010020", found));
  EXPECT_FALSE(IsBankingLibraryLoaded());
}

}  // namespace
