// The online collection against the real banking library and the fake bank:
// what is booked for each answer of the bank, what reaches the bank, the error
// path, and orders that another copy changed while the dialog was open.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bank_fixture.h"
#include "banking/banking_resources.h"
#include "banking/hbci_library.h"
#include "core/data_path.h"
#include "core/record_store.h"
#include "data/rechnung.h"
#include "data/tables.h"
#include "fresh_data.h"
#include "platform/ui/modal_watch.h"
#include "res/rechnung_module.h"

namespace {

std::string Message218(int n) {
  std::string text = RechnungModule().LoadString(IDS_HBCI_NICHT_EINGEZOGEN);
  return text.replace(text.find("%d"), 2, std::to_string(n));
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A second running copy: its own store on the same order file.
class OtherCopy : public CDatenDatei {
 public:
  OtherCopy() {
    SetControlSize(CLsEinzug::kStoredSize);
    CLsEinzug prototype;
    Setup(prototype, 8192, "einzug.dat", 1, 1);
  }
};

class CollectionTest : public BankingTest {
 protected:
  // Three orders of 10, 20 and 30 EUR.
  std::vector<CLsEinzug> ThreeOrders() {
    return {AddOrder("Anton Erster", "RN 100/26", "KN 7", 1000), AddOrder("Berta Zweiter", "RN 101/26", "KN 7", 2000),
            AddOrder("Carl Dritter", "RN 102/26", "KN 7", 3000)};
  }
  static std::vector<std::int32_t> PendingAmounts() {
    std::vector<std::int32_t> out;
    for (const CLsEinzug& o : PendingOrders()) out.push_back(o.Betrag);
    return out;
  }
};

TEST_F(CollectionTest, BooksWhatTheBankAcceptedAndCountsTheRest) {
  const struct Case {
    const char* order_answer;
    std::vector<std::int32_t> pending;
    std::vector<std::string> messages;
  } cases[] = {
      {"HIRMS:3:2:3+0020::Auftrag ausgeführt.'", {}, {RechnungModule().LoadString(IDS_HBCI_UEBERTRAGEN)}},
      {"HIRMS:3:2:3+3220::Auftrag teilweise ausgeführt:2'", {2000}, {Message218(1)}},
      {"HIRMS:3:2:3+3210::Posten abgelehnt:siehe Protokoll'", {1000, 2000, 3000},
       {Message218(3), kUnbenannteAblehnung}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order_answer);
    testenv::RemoveTables(std::initializer_list<CDatenDatei*>{&g_RechnungDatei, &g_KundenZahlungDatei, &g_EinzugDatei});
    messages.clear();
    const std::vector<CLsEinzug> orders = ThreeOrders();
    Answer([&](const SentMessage& m) { return m.Has("HKSLA") ? kBankOk + c.order_answer : AcceptingBank(m); });
    CHbciEinzugModel model(Ports());
    ASSERT_EQ(model.List().rows.size(), 3u);
    EXPECT_TRUE(Collect(model));
    EXPECT_FALSE(IsBankingLibraryLoaded());
    EXPECT_EQ(PendingAmounts(), c.pending);
    EXPECT_EQ(messages, c.messages);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(PaymentCount(), 3 - static_cast<int>(c.pending.size()));
    for (const CLsEinzug& o : orders) {
      const bool booked = std::find(c.pending.begin(), c.pending.end(), o.Betrag) == c.pending.end();
      EXPECT_EQ(PaidOf(o), booked ? o.Betrag : 0) << o.Betrag;
    }
  }
}

// Lower-case texts go out in capitals, purpose lines cut to 27 characters; the
// PIN and the TAN are written into no file of the program folder.
TEST_F(CollectionTest, BankGetsCapitalsCutToTheFieldsAndNoFileKeepsPinOrTan) {
  AddOrder("erika muster", "rechnung 100 vom 15.12.2026 abc", "kunde 7", 1234);
  CHbciEinzugModel model(Ports());
  EXPECT_TRUE(Collect(model, "98765", "456789"));
  const std::vector<BankRequest> orders = RequestsWith("HKSLA");
  ASSERT_EQ(orders.size(), 1u);
  const std::string& sent = orders[0].inner;
  EXPECT_NE(sent.find("RECHNUNG 100 VOM 15.12.2026"), std::string::npos);
  EXPECT_EQ(sent.find("ABC"), std::string::npos);
  EXPECT_NE(sent.find("KUNDE 7"), std::string::npos);
  EXPECT_NE(sent.find("ERIKA MUSTER"), std::string::npos);
  EXPECT_EQ(sent.find("rechnung"), std::string::npos);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(GetProgramDir())) {
    if (!entry.is_regular_file()) continue;
    const std::string bytes = ReadFile(entry.path());
    EXPECT_EQ(bytes.find("98765"), std::string::npos) << entry.path();
    EXPECT_EQ(bytes.find("456789"), std::string::npos) << entry.path();
  }
}

// A refused batch or synchronisation: the error dialog with the bank's text,
// nothing booked, and the protocol holds this run only.
TEST_F(CollectionTest, RefusalShowsTheBanksTextAndKeepsEveryOrderPending) {
  const struct Case {
    const char* what;
    bool only_the_order;
  } cases[] = {{"order refused", true}, {"synchronisation refused", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testenv::RemoveTables(std::initializer_list<CDatenDatei*>{&g_RechnungDatei, &g_KundenZahlungDatei, &g_EinzugDatei});
    errors.clear();
    messages.clear();
    ThreeOrders();
    std::ofstream("protokoll.txt") << "ALTER LAUF\n";
    if (!c.only_the_order) std::filesystem::remove("finparam.dat");  // the library synchronises again
    Answer([&](const SentMessage& m) { return !c.only_the_order || m.Has("HKSLA") ? kBankRefusal : AcceptingBank(m); });
    // The library tells a refused order in its own message box first.
    std::string library_box;
    if (c.only_the_order) {
      plat::ui::WhenModal([&](const plat::ui::ModalWindow& w) {
        library_box = w.text;
        return plat::ui::CloseMessageBox();
      });
    }
    const std::size_t orders_before = RequestsWith("HKSLA").size();
    CHbciEinzugModel model(Ports());
    EXPECT_FALSE(Collect(model));
    EXPECT_EQ(RequestsWith("HKSLA").size() - orders_before, c.only_the_order ? 1u : 0u);
    if (c.only_the_order) {
      EXPECT_NE(library_box.find("9050"), std::string::npos) << library_box;
    }
    EXPECT_FALSE(IsBankingLibraryLoaded());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Nachricht teilweise fehlerhaft."), std::string::npos) << errors[0];
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(PendingAmounts(), (std::vector<std::int32_t>{1000, 2000, 3000}));
    EXPECT_EQ(PaymentCount(), 0);
    EXPECT_EQ(ReadFile("protokoll.txt").find("ALTER LAUF"), std::string::npos);
  }
}

// Between listing and sending, another copy raised the second order's amount,
// removed the third and added one: only the first is sent and booked.
TEST_F(CollectionTest, OrdersChangedMeanwhileStayOutOfTheBatch) {
  const std::vector<CLsEinzug> orders = ThreeOrders();
  CHbciEinzugModel model(Ports());
  {
    OtherCopy other;
    CLsEinzug second;
    ASSERT_TRUE(second.Load(orders[1].Dnr));
    second.Betrag = 2500;
    ASSERT_EQ(other.Write(second), 1);
    CLsEinzug third;
    ASSERT_TRUE(third.Load(orders[2].Dnr));
    third.Belegt = 0;
    ASSERT_EQ(other.Write(third), 1);
    CLsEinzug added = orders[2];
    added.Konto.Inhaber = "Dora Vierter";
    added.Betrag = 4000;
    ASSERT_EQ(other.Append(added), 1);
    other.Reset();
  }
  EXPECT_TRUE(Collect(model));
  const std::vector<BankRequest> sent = RequestsWith("HKSLA");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].inner.find("ANTON ERSTER"), std::string::npos);
  for (const char* left_out : {"BERTA", "CARL", "DORA"}) EXPECT_EQ(sent[0].inner.find(left_out), std::string::npos);
  EXPECT_EQ(PendingAmounts(), (std::vector<std::int32_t>{2500, 4000}));
  EXPECT_EQ(PaidOf(orders[0]), 1000);
  EXPECT_EQ(PaidOf(orders[1]), 0);
  EXPECT_EQ(messages, (std::vector<std::string>{RechnungModule().LoadString(IDS_HBCI_UEBERTRAGEN)}));
}

// The bank took the batch, then the dialog end failed: the library reports a
// failure, yet the accepted orders are booked, so they are never collected twice.
TEST_F(CollectionTest, AcceptedBatchIsBookedWhenTheDialogEndFails) {
  const std::vector<CLsEinzug> orders = ThreeOrders();
  bool ordered = false;
  Answer([&](const SentMessage& m) {
    ordered = ordered || m.Has("HKSLA");
    return ordered && m.Has("HKEND") ? std::string() : AcceptingBank(m);
  });
  plat::ui::WhenModal([](const plat::ui::ModalWindow&) { return plat::ui::CloseMessageBox(); });
  CHbciEinzugModel model(Ports());
  EXPECT_TRUE(Collect(model));
  EXPECT_TRUE(PendingOrders().empty());
  EXPECT_EQ(PaymentCount(), 3);
  for (const CLsEinzug& o : orders) EXPECT_EQ(PaidOf(o), o.Betrag);
  EXPECT_EQ(errors, (std::vector<std::string>{"Die Bank hat den Auftrag angenommen, das Dialogende ist jedoch fehlgeschlagen."}));
  EXPECT_TRUE(messages.empty());
}

}  // namespace
