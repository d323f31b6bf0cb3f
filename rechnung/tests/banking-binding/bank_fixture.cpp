// The fake bank's server, its answers and the data of the collection tests.
#include "bank_fixture.h"

#include <algorithm>
#include <filesystem>

#include "banking/hbci_library.h"
#include "core/data_path.h"
#include "data/kunden_zahlung.h"
#include "data/rechnung.h"
#include "data/settings_keys.h"
#include "data/settings_rechnung.h"
#include "data/tables.h"
#include "fresh_data.h"
#include "hbci_test_support.h"
#include "platform/codec.h"
#include "platform/folders.h"
#include "platform/https_test_route.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Each group of up to three bytes becomes one 24-bit number, read as four 6-bit indexes from the
// top. Missing bytes count as 0, and n bytes fill n + 1 characters, the rest being '='. The single
// byte "A" (0x41) gives v = 0x410000, indexes 16 and 16, and so "QQ==".
std::string EncodeBase64(std::string_view bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < 3; ++k) v = (v << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    for (std::size_t k = 0; k < 4; ++k) out += k <= n ? kAlphabet[(v >> (18 - 6 * k)) & 63] : '=';
  }
  return out;
}

std::string DecodeBase64(std::string_view text) {
  std::string out;
  std::uint32_t v = 0;
  int bits = 0;
  for (char c : text) {
    // The search length of 64 leaves out the terminating zero of kAlphabet, so a zero byte in the
    // text is skipped like '=' or a line break. Bits left over at the end are dropped: "QQ=="
    // brings 12 bits, which give one byte and 4 unused bits.
    const char* at = std::char_traits<char>::find(kAlphabet, 64, c);
    if (!at) continue;
    v = (v << 6) | static_cast<std::uint32_t>(at - kAlphabet);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((v >> bits) & 0xFF);
    }
  }
  return out;
}

// The inner text is taken by its stated length and not up to a closing sign, since it may itself
// contain '@'. From "HNVSD:999:1+@5@HKEND" the 5 is read and "HKEND" returned; a message without
// the mark gives an empty text.
std::string InnerText(const std::string& bytes) {
  const std::string mark = "HNVSD:999:1+@";
  const std::size_t at = bytes.find(mark);
  if (at == std::string::npos) return {};
  const std::size_t start = at + mark.size();
  const std::size_t end = bytes.find('@', start);
  return bytes.substr(end + 1, std::stoul(bytes.substr(start, end - start)));
}

}  // namespace

std::string AcceptingBank(const SentMessage& m) {
  if (m.Has("HKSYN")) return kBankOk + "HIRMS:3:2:5+0020::ok'HISYN:4:3:5+SYS42'";
  if (m.Has("HKEND")) return "HIRMG:2:2+0100::Dialog beendet.'";
  return kBankOk + "HIRMS:3:2:3+0020::Auftrag ausgeführt.'";
}

void BankingTest::SetUp() {
  testenv::StartFresh({&g_AdressDatei, &g_RechnungDatei, &g_KundenZahlungDatei, &g_EinzugDatei});
  std::filesystem::remove(GetDataPath("data.ini"));
  std::filesystem::remove("protokoll.txt");
  // Set before the server starts, because Respond calls it on the server's thread.
  answer_ = AcceptingBank;
  server_ = std::make_unique<plat::test::TlsTestServer>(server_folder.empty() ? plat::CurrentDir() : server_folder,
                                                        "bank.test",
                                                        [this](const plat::test::TlsRequest& r) { return Respond(r); });
  // The route needs the running server, as its port is known only then. It leads the host name and
  // port 443 of the bank address set below to the local server.
  plat::SetHttpsTestRoute(server_->ca_file(), "bank.test:443:127.0.0.1:" + std::to_string(server_->port()));
  CRechnungSettings s;
  CBankKonto own;
  own.SetBlz("20010020");
  own.SetKto("1234567");
  own.Inhaber = "Max Muster";
  ASSERT_EQ(s.SetEigeneBank(own), 1);
  ASSERT_EQ(s.Set(settings::kBankUrl, "https://bank.test/hbci"), 1);
  ASSERT_EQ(s.WriteScrambled(settings::kBenutzer.key, "user1"), 1);
}

void BankingTest::TearDown() {
  EXPECT_FALSE(IsBankingLibraryLoaded());
  plat::SetHttpsTestRoute("", "");
  // Must happen here: server_ is declared before mutex_, answer_ and requests_, so left to the
  // destructor it would outlive the members its handler uses.
  server_.reset();
  plat::SetFixedTime(nullptr);
}

void BankingTest::Answer(std::function<std::string(const SentMessage&)> fn) {
  std::lock_guard lock(mutex_);
  answer_ = std::move(fn);
}

std::vector<BankRequest> BankingTest::Requests() {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<BankRequest> BankingTest::RequestsWith(const std::string& segment) {
  std::vector<BankRequest> out;
  // No lock is taken here, since Requests() takes it and std::mutex cannot be locked twice by one
  // thread. The loop runs over a copy, so the server may go on recording.
  for (const BankRequest& r : Requests())
    if (r.message.Has(segment)) out.push_back(r);
  return out;
}

std::string BankingTest::Respond(const plat::test::TlsRequest& r) {
  std::lock_guard lock(mutex_);
  const std::string bytes = DecodeBase64(r.body);
  // Recorded before the answer is made, so refused and unanswered requests are counted too.
  requests_.push_back({ParseRequest(bytes), InnerText(bytes)});
  // The answer function runs with mutex_ held, so it must not call Answer, Requests or
  // RequestsWith.
  const std::string inner = answer_(requests_.back().message);
  return EncodeBase64(EncryptedAnswer(plat::ToCp1252(inner), "DLG1"));
}

CLsEinzug BankingTest::AddOrder(const std::string& holder, const std::string& line1, const std::string& line2,
                                std::int32_t cents) {
  CRechnung r;
  r.iKundennummer = 7;
  // Counts the orders already pending: in empty files the first document gets 100, the next 101,
  // matching the "RN 100/26" texts of the tests.
  r.Extern = 100 + static_cast<std::int32_t>(PendingOrders().size());
  r.Date = CDatum::Today();
  r.Lastschrift = 1;
  EXPECT_EQ(r.Append(), 1);
  CLsEinzug o;
  o.Nummer = 7;
  // The link to the document is its Nummer, not its Extern. It is not set in this method, so the
  // document has to be appended first; PaidOf loads by the same value.
  o.Extern = r.Nummer;
  o.Date = CDatum::Today();
  o.Verwendung1 = line1;
  o.Verwendung2 = line2;
  o.Betrag = cents;
  o.Konto.SetBlz("87654321");
  o.Konto.SetKto("7654321");
  o.Konto.Inhaber = holder;
  o.Konto.Bank = "Testbank";
  EXPECT_EQ(o.Append(), 1);
  return o;
}

std::vector<CLsEinzug> BankingTest::PendingOrders() {
  std::vector<CLsEinzug> out;
  CLsEinzug o;
  while (o.ReadNext(nullptr, 0)) out.push_back(o);
  return out;
}

int BankingTest::PaymentCount() {
  int n = 0;
  CKundenZahlung z;
  while (z.ReadNext(nullptr, 0)) ++n;
  return n;
}

std::int32_t BankingTest::PaidOf(const CLsEinzug& order) {
  CRechnung r;
  // The ASSERT macros need a void function, so a failed load is only reported and the value of the
  // fresh record is returned.
  EXPECT_TRUE(r.LoadByNummer(order.Extern));
  return r.Bezahlt;
}

HbciEinzugPorts BankingTest::Ports() {
  HbciEinzugPorts p;
  // Both ports only record and return at once, so no box halts a test. They hold this fixture's
  // address and must not be used after it.
  p.message = [this](const std::string& text, unsigned) {
    messages.push_back(text);
    return 1;
  };
  p.show_error = [this](const std::string& text, plat::ui::Window*) { errors.push_back(text); };
  return p;
}

bool Collect(CHbciEinzugModel& model, const std::string& pin, const std::string& tan) {
  std::string p = pin, t = tan;
  return model.Transmit(p, t, nullptr);
}
