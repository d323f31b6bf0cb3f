// The DTAUS-file submission through the loaded library: batches of the bank's
// limit with a TAN each (typed into the library's TAN dialog), the file written
// back with the accepted payments marked, and the caller's theme left alone.
#include <memory>
#include <vector>

#include "core/dtaus_datei.h"
#include "core/dtaus_posten.h"
#include "exports_fixture.h"
#include "platform/ui/app.h"
#include "platform/ui/modal_watch.h"
#include "res/kontowerk_module.h"
#include "statements/dtaus_reader.h"
#include "testsupport/odd_files.h"
#include "ui/theme.h"

namespace {

constexpr int kPayments = 25;

// Types the TANs into the TAN dialogs one after the other; an empty one cancels.
// Message boxes shown on the way are closed and their texts kept.
struct TanTyping {
  std::vector<std::string> tans;
  std::vector<std::string> messages;
  std::size_t shown = 0;
};

void TypeTans(const std::shared_ptr<TanTyping>& typing) {
  plat::ui::WhenModal([typing](const plat::ui::ModalWindow& m) {
    if (!m.window) {
      typing->messages.push_back(m.text);
      plat::ui::CloseMessageBox();
      return false;
    }
    plat::ui::Window* edit = m.window->FindChild(IDC_TAN_EDIT);
    if (!edit || !edit->Text().empty() || typing->shown == typing->tans.size()) return false;
    const std::string& tan = typing->tans[typing->shown++];
    edit->SetText(tan);
    m.window->OnKeyDown(tan.empty() ? plat::ui::kKeyEscape : plat::ui::kKeyReturn, 0);
    return typing->shown == typing->tans.size();
  });
}

class DtausFileExport : public ExportsTest {
 protected:
  void SetUp() override {
    ExportsTest::SetUp();
    path_ = (dir_ / "lastschriften.dta").string();
    WriteFile();
  }
  // 25 payments of the writer, each with a document reference of status 0.
  void WriteFile() {
    CDtausDatei file;
    file.Konto.SetBlz("20010020");
    file.Konto.SetKto("1234567");
    file.Konto.Inhaber = "Max Muster";
    for (int i = 0; i < kPayments; ++i) {
      CDtausPosten p;
      p.Konto.SetBlz("87654321");
      p.Konto.SetKto(std::to_string(1000 + i));
      p.Konto.Inhaber = "Kunde " + std::to_string(i + 1);
      p.Betrag = 10.0 + i;
      p.Belegart = 1;
      p.Nummer = 100 + i;
      p.Text = "Beitrag";
      ASSERT_TRUE(file.AddPosten(p));
    }
    ASSERT_EQ(file.Write(path_), 1);
  }
  // The status digit of every payment in the file as it is on disk now.
  std::vector<int> Marks() {
    CDtausDatei file;
    DtausFileStamp stamp;
    EXPECT_EQ(ReadDtausFile(path_, file, stamp), 1);
    std::vector<int> marks;
    CDtausPosten p;
    for (int i = 0; i < file.GetPostenCount(); ++i) {
      EXPECT_TRUE(file.GetPosten(i, p));
      EXPECT_EQ(p.Nummer, 100 + i);
      marks.push_back(p.Kennziffer);
    }
    return marks;
  }
  std::string path_;
};

TEST_F(DtausFileExport, SendsBatchesOfTheBanksLimitAndMarksWhatWasAccepted) {
  struct Case {
    const char* what;
    std::vector<std::string> tans;
    std::string first_order_answer;
    std::vector<std::size_t> batches;
    std::vector<int> marked;  // payments marked 1 (0-based), as ranges [from, to)
  } cases[] = {
      {"all three", {"111111", "222222", "333333"}, "HIRMS:3:2:3+0020::ok'", {10, 10, 5}, {0, 25}},
      {"second TAN cancelled", {"111111", ""}, "HIRMS:3:2:3+0020::ok'", {10}, {0, 10}},
      {"bank rejects item 2", {"111111", "222222", "333333"}, "HIRMS:3:2:3+3220::teilweise:2'", {10, 10, 5},
       {0, 1, 2, 25}},
  };
  const plat::ui::Color own_background = g_clrDlgBk;
  const std::string own_picture = g_strDlgPicture;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile();
    ClearSent();
    int orders_seen = 0;
    Answer([&](const SentMessage& m) {
      if (m.Has("HKSYN")) return SyncAnswerWithLimits(10, 0, 2);
      if (m.Has("HKSLA") && ++orders_seen == 1) return kOk + c.first_order_answer;
      return DefaultAnswer(m);
    });
    auto typing = std::make_shared<TanTyping>();
    typing->tans = c.tans;
    TypeTans(typing);
    HbciKontoInfo k = Konto();
    EXPECT_EQ(Fn<QuelvoHbciDtausFileFunction>("QuelvoHbciDtausFile")(&k, path_.c_str()), 1);
    EXPECT_EQ(typing->shown, c.tans.size());
    const auto orders = SentWith("HKSLA");
    ASSERT_EQ(orders.size(), c.batches.size());
    for (std::size_t i = 0; i < orders.size(); ++i) {
      EXPECT_EQ(static_cast<std::size_t>(SentFile(orders[i], "HKSLA").GetPostenCount()), c.batches[i]);
      EXPECT_NE(orders[i].Segment("HNSHA").find(":" + c.tans[i]), std::string::npos);
    }
    std::vector<int> expected(kPayments, 0);
    for (std::size_t r = 0; r < c.marked.size(); r += 2)
      for (int i = c.marked[r]; i < c.marked[r + 1]; ++i) expected[static_cast<std::size_t>(i)] = 1;
    EXPECT_EQ(Marks(), expected);
    EXPECT_TRUE(typing->messages.empty());
  }
  EXPECT_EQ(g_clrDlgBk, own_background);
  EXPECT_EQ(g_strDlgPicture, own_picture);
}

TEST_F(DtausFileExport, UnreadableFileOrAccountEndsWithoutAnExchange) {
  HbciKontoInfo k = Konto();
  EXPECT_EQ(Fn<QuelvoHbciDtausFileFunction>("QuelvoHbciDtausFile")(&k, (dir_ / "fehlt.dta").string().c_str()), 0);
  HbciKontoInfo short_pin = Konto();
  std::strcpy(short_pin.szPin, "1234");
  EXPECT_EQ(Fn<QuelvoHbciDtausFileFunction>("QuelvoHbciDtausFile")(&short_pin, path_.c_str()), 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Marks(), std::vector<int>(kPayments, 0));
}

// A FIFO, a device or a folder in the file's place, or a file beyond 4 MB, is
// refused at once with a message naming it: nothing is sent, nothing written.
TEST_F(DtausFileExport, AFileThatIsNoRegularFileOrTooLargeIsRefusedByName) {
  const std::string odd = (dir_ / "fremd.dta").string();
  for (const testsupport::OddFile& c : testsupport::OddFiles()) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.make(odd));
    const auto type = std::filesystem::symlink_status(odd).type();
    auto messages = std::make_shared<std::vector<std::string>>();
    plat::ui::WhenModal([messages](const plat::ui::ModalWindow& m) {
      if (m.window) return false;
      messages->push_back(m.text);
      plat::ui::CloseMessageBox();
      return true;
    });
    HbciKontoInfo k = Konto();
    EXPECT_EQ(Fn<QuelvoHbciDtausFileFunction>("QuelvoHbciDtausFile")(&k, odd.c_str()), 0);
    const std::string why = c.too_large ? " ist größer als 4 MB" : " ist keine gewöhnliche Datei";
    EXPECT_EQ(*messages, std::vector<std::string>{"Die Datei " + odd + why + " und wird nicht gelesen."});
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(std::filesystem::symlink_status(odd).type(), type);
    testsupport::RemoveOddFile(odd);
  }
}

}  // namespace
