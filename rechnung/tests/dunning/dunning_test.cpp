// The dunning view's levels and due dates, single and batch letters with a
// recording print job, the view filling at its full size in the frame, and a
// picture of the view with data.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "business_records.h"
#include "core/progress.h"
#include "data/rechnung.h"
#include "data/settings_rechnung.h"
#include "data/tables.h"
#include "fresh_data.h"
#include "message_script.h"
#include "platform/clock.h"
#include "platform/ui/app.h"
#include "platform/ui/main_window.h"
#include "screen_host.h"
#include "ui/main_child_frame.h"
#include "ui/markup_list_ctrl.h"
#include "views/mahnung/mahnung_dlg.h"
#include "views/mahnung/mahnung_ids.h"
#include "views/mahnung/mahnung_model.h"

namespace {

namespace pui = plat::ui;

// Drives the dunning model through ports that record letters, jobs and messages instead of
// printing or opening windows. The tests store documents, call Refresh to fill the list, run a
// command by row index and then compare the recorded calls, the rows and the documents loaded
// again from the table. Today is fixed at 15.12.2026, which all day counts and due dates rest on.
// Two further tests put the real view into a frame and a screen host, to check its size while it
// fills and to save a picture.
bool Starts(const std::string& text, const char* head) { return text.rfind(head, 0) == 0; }

using testenv::AddKunde;

class DunningTest : public ::testing::Test, protected testenv::MessageScript {
 protected:
  // The settings are removed so that each test starts from the defaults, such as 14 days until the
  // reminder, and changes just what it needs. The customer comes last because it goes into the
  // freshly started address table.
  void SetUp() override {
    testenv::StartFresh({&g_AdressDatei, &g_RechnungDatei});
    testenv::RemoveSettings();
    kunde = AddKunde("Müller GmbH");
  }
  // The fixed clock would otherwise outlive the test and shift the dates of those that follow.
  void TearDown() override { plat::SetFixedTime(nullptr); }

  // An open invoice of 100.00 without VAT at the level with that level's date.
  static std::int32_t AddDokument(std::int32_t kunde, std::int32_t nummer, const CDatum& date, int level = -1,
                                  const CDatum& level_date = CDatum(), int typ = CRechnung::kRechnung,
                                  std::int32_t bezahlt = 0) {
    // The amount is 10000 cents. A level of -1 means never dunned and has no entry in the array of
    // dates, hence the check before indexing.
    CRechnung r = testenv::NetDokument(kunde, nummer, date, 10000, 0, typ, bezahlt);
    r.Mahnstufe = level;
    if (level >= 0) r.mahnung[level] = level_date;
    EXPECT_EQ(r.Append(), 1);
    // This is the table's own number, which Loaded needs; the number passed in is the one shown to
    // the user, as in 1/26, and recorded in the letters.
    return r.Nummer;
  }
  // Reads the stored record, so that a test sees what was saved and not what the model holds in
  // memory.
  static CRechnung Loaded(std::int32_t nummer) {
    CRechnung r;
    EXPECT_TRUE(r.LoadByNummer(nummer));
    return r;
  }
  // By default editing and paying report 0, no change, while starting a job and printing a letter
  // succeed. A test makes a step fail or act by changing end_result or replacing a port. The
  // lambdas hold the fixture's address, so a model must not outlive the test.
  MahnungViewPorts Ports() {
    MahnungViewPorts p;
    p.message = [this](const std::string& text, unsigned flags) { return Answer(text, flags); };
    p.edit_document = [](CRechnung&, pui::Window*) { return 0; };
    p.pay = [](CRechnung&, pui::Window*) { return 0; };
    p.show_customer = [this](std::int32_t c, int module) { shown.push_back({c, module}); };
    p.begin_job = [this](const std::string& name) {
      jobs.push_back(name);
      return 1;
    };
    // Read at the time of the call, so a test can still set end_result after the model has been
    // built.
    p.end_job = [this] { return end_result; };
    p.print_letter = [this](CRechnung& r, const CAdresse&, int stufe, bool in_job) {
      letters.push_back({r.Extern, stufe, in_job});
      return 1;
    };
    // The title of a list output goes into the same vector as the message boxes, so
    // messages.back() may be either.
    p.output.print = [this](const std::string& title) {
      messages.push_back(title);
      return 1;
    };
    return p;
  }

  struct Letter {
    std::int32_t extern_nummer;
    int stufe;
    bool in_job;
    // Lets whole vectors of letters be compared, which checks their number and order too.
    bool operator==(const Letter&) const = default;
  };
  std::int32_t kunde = 0;
  std::vector<std::pair<std::int32_t, int>> shown;
  std::vector<std::string> jobs;
  int end_result = 1;
  std::vector<Letter> letters;
};

// Of five documents three are listed, oldest first: the offer and the fully paid invoice drop out.
// Level 1 is switched off, so the document at level 0 goes on to level 2, due 10 days after its
// letter of 10.12. The first invoice was due on 9.12. and is the one counted as due; three times
// 100.00 are open.
TEST_F(DunningTest, LevelsAndDueDatesOfTheOpenDocuments) {
  CRechnungSettings().SetMahnUsed(1, 0);
  CRechnungSettings().SetMahnTage(2, 10);
  AddDokument(kunde, 1, CDatum(25, 11, 2026));                         // 20 days, reminder due 9.12.
  AddDokument(kunde, 2, CDatum(1, 11, 2026), 0, CDatum(10, 12, 2026));  // level 2 after the reminder, due 20.12.
  AddDokument(kunde, 3, CDatum(1, 10, 2026), 4, CDatum(1, 12, 2026));   // last letter: none further
  AddDokument(kunde, 4, CDatum(1, 12, 2026), -1, CDatum(), CRechnung::kAngebot);
  AddDokument(kunde, 5, CDatum(1, 12, 2026), -1, CDatum(), CRechnung::kRechnung, 10000);
  CMahnungModel m(Ports());
  m.Refresh();
  // The picture of a row: 40 once dunned, 50 without a dunning level.
  const struct {
    const char* nummer;
    const char* stufe;
    const char* tage;
    const char* naechste;
    int bild;
  } rows[] = {{"3/26", "Letzte Mahnung", "75 Tag(e)", "-", 40},
              {"2/26", "Zahlungserinnerung", "<green>44 Tag(e)", "<green>20.12.2026", 40},
              {"1/26", "-", "<red>20 Tag(e)", "<red>09.12.2026", 50}};
  ASSERT_EQ(m.List().rows.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& cells = m.List().rows[i].cells;
    EXPECT_EQ(cells[1], rows[i].nummer);
    EXPECT_EQ(cells[5], rows[i].stufe);
    EXPECT_EQ(cells[6], rows[i].tage);
    EXPECT_EQ(cells[7], rows[i].naechste);
    EXPECT_EQ(m.List().rows[i].image, rows[i].bild);
  }
  EXPECT_EQ(m.DueCount(), 1);
  EXPECT_EQ(m.List().footer[2], "3 offene Rechnung(en)");
  EXPECT_EQ(m.List().footer[7], "1 fällig");
  EXPECT_EQ(m.SumOffen(), 30000);
}

// The invoice of 10.12. is due on 24.12., so asking for its letter on 15.12. brings a question.
// Cancel must leave no letter and no fee; OK prints and only then stores level, fee and today's
// date. The document at the last level is refused outright.
TEST_F(DunningTest, NextLetterAsksWhenNotDueAndRaisesTheFeeOnlyWhenPrinted) {
  CRechnungSettings().SetMahnGeb(0, 250);
  CRechnungSettings().SetMahnExemplare(0, 3);
  const std::int32_t neu = AddDokument(kunde, 1, CDatum(10, 12, 2026));
  const std::int32_t letzte = AddDokument(kunde, 2, CDatum(1, 10, 2026), 4, CDatum(1, 12, 2026));
  CMahnungModel m(Ports());
  m.Refresh();
  EXPECT_FALSE(m.NaechsteMahnung(0));  // level 4 is first by date
  EXPECT_TRUE(Starts(messages.back(), "<strong>Keine weitere Mahnung möglich"));
  answer = plat::kIdCancel;
  EXPECT_FALSE(m.NaechsteMahnung(1));
  EXPECT_TRUE(Starts(messages.back(), "<strong>Mahnung nicht fällig"));
  EXPECT_TRUE(letters.empty());
  EXPECT_EQ(Loaded(neu).Mahngeb, 0);
  answer = plat::kIdOk;
  EXPECT_TRUE(m.NaechsteMahnung(1));
  EXPECT_EQ(letters, (std::vector<Letter>{{1, 0, false}}));  // one copy outside a job
  const CRechnung r = Loaded(neu);
  EXPECT_EQ(r.Mahnstufe, 0);
  EXPECT_EQ(r.Mahngeb, 250);
  EXPECT_TRUE(r.mahnung[0].Equals(CDatum(15, 12, 2026)));
  EXPECT_EQ(m.List().rows[1].cells[4], views::FormatCents64(250));
  EXPECT_EQ(Loaded(letzte).Mahnstufe, 4);
}

// The sums follow a row that a command changed, without a new filling.
TEST_F(DunningTest, TheSumRowFollowsTheRowsCommandsChanged) {
  CRechnungSettings().SetMahnGeb(0, 250);
  AddDokument(kunde, 1, CDatum(1, 11, 2026));  // due
  AddDokument(kunde, 2, CDatum(10, 12, 2026));
  MahnungViewPorts ports = Ports();
  // Stands in for the payment dialog: it changes the document it is handed, saves it and reports
  // 1, upon which the model has to update the row and the sums.
  ports.pay = [](CRechnung& r, pui::Window*) {
    r.Bezahlt += 4000;
    return r.Save() ? 1 : 0;
  };
  CMahnungModel m(std::move(ports));
  m.Refresh();
  ASSERT_EQ(m.List().rows.size(), 2u);
  EXPECT_EQ(m.DueCount(), 1);
  // The letter sets the level's date to today, so the next one is not due yet and the count falls
  // from 1 to 0.
  EXPECT_TRUE(m.NaechsteMahnung(0));
  EXPECT_EQ(m.SumGebuehren(), 250);
  EXPECT_EQ(m.DueCount(), 0);
  EXPECT_TRUE(m.Bezahlen(1, nullptr));
  EXPECT_EQ(m.SumOffen(), 20000 - 4000);
  const std::vector<std::string> footer = m.List().footer;
  EXPECT_EQ(footer[2], "2 offene Rechnung(en)");
  EXPECT_EQ(footer[3], views::FormatCents64(16000));
  EXPECT_EQ(footer[4], views::FormatCents64(250));
  EXPECT_EQ(footer[7], "0 fällig");
  m.Refresh();  // a new filling comes to the same sums
  EXPECT_EQ(m.List().footer, footer);
}

// Document 1 gets its reminder in three copies, document 2 its level 1 letter once: four prints,
// but the result and the message count two documents. A second run finds nothing due, since both
// levels now carry today's date.
TEST_F(DunningTest, AllDueLettersGoIntoOneJobWithTheirCopies) {
  CRechnungSettings().SetMahnExemplare(0, 3);
  CRechnungSettings().SetMahnGeb(1, 500);
  const std::int32_t a = AddDokument(kunde, 1, CDatum(1, 11, 2026));
  const std::int32_t b = AddDokument(kunde, 2, CDatum(1, 10, 2026), 0, CDatum(1, 11, 2026));
  AddDokument(kunde, 3, CDatum(10, 12, 2026));  // not due
  CMahnungModel m(Ports());
  m.Refresh();
  EXPECT_EQ(m.AlleMahnungen(), 2);
  EXPECT_EQ(jobs, std::vector<std::string>{"Mahnungen"});
  // The letter of document 1 comes first although document 2 is older, so the batch does not
  // follow the list's order by date.
  EXPECT_EQ(letters, (std::vector<Letter>{{1, 0, true}, {1, 0, true}, {1, 0, true}, {2, 1, true}}));
  EXPECT_EQ(messages.back(), "<strong>Mahnungen gedruckt</strong><br>2 Mahnung(en) wurden erfolgreich ausgedruckt.");
  EXPECT_EQ(Loaded(a).Mahnstufe, 0);
  EXPECT_EQ(Loaded(b).Mahnstufe, 1);
  EXPECT_EQ(Loaded(b).Mahngeb, 500);
  EXPECT_EQ(m.DueCount(), 0);
  letters.clear();
  EXPECT_EQ(m.AlleMahnungen(), 0);
  EXPECT_TRUE(Starts(messages.back(), "<strong>Keine Mahnung fällig"));
  EXPECT_TRUE(letters.empty());
}

// Starting the job and both letters succeed and just the end reports 0. Levels and fees may
// therefore be stored only after the job has ended well; otherwise a document would count as
// dunned without a letter on paper.
TEST_F(DunningTest, AJobWhoseEndFailsLeavesEveryDocumentAsItWas) {
  CRechnungSettings().SetMahnGeb(0, 300);
  const std::int32_t a = AddDokument(kunde, 1, CDatum(1, 11, 2026));
  const std::int32_t b = AddDokument(kunde, 2, CDatum(2, 11, 2026));
  CMahnungModel m(Ports());
  m.Refresh();
  end_result = 0;
  EXPECT_EQ(m.AlleMahnungen(), 0);
  EXPECT_TRUE(Starts(messages.back(), "<strong>Fehler beim Drucken"));
  for (std::int32_t n : {a, b}) {
    EXPECT_EQ(Loaded(n).Mahnstufe, -1);
    EXPECT_EQ(Loaded(n).Mahngeb, 0);
  }
  EXPECT_EQ(m.DueCount(), 2);
}

// No address has the number 9999. The batch stops there, but the letter printed before it counts:
// the result is 1 and document 1 is raised, while the third, though due, stays at -1. Two messages
// follow each other, first the cause, then the print error.
TEST_F(DunningTest, AMissingCustomerStopsTheBatchAfterTheDocumentsBeforeIt) {
  const std::int32_t a = AddDokument(kunde, 1, CDatum(1, 11, 2026));
  const std::int32_t weg = AddDokument(9999, 2, CDatum(2, 11, 2026));
  const std::int32_t c = AddDokument(kunde, 3, CDatum(3, 11, 2026));
  CMahnungModel m(Ports());
  m.Refresh();
  EXPECT_EQ(m.AlleMahnungen(), 1);
  ASSERT_GE(messages.size(), 2u);
  EXPECT_TRUE(Starts(messages[messages.size() - 2], "<strong>Kunde nicht gefunden"));
  EXPECT_TRUE(Starts(messages.back(), "<strong>Fehler beim Drucken"));
  EXPECT_EQ(Loaded(a).Mahnstufe, 0);
  EXPECT_EQ(Loaded(weg).Mahnstufe, -1);
  EXPECT_EQ(Loaded(c).Mahnstufe, -1);
}

TEST_F(DunningTest, PrintAgainKeepsTheDocumentAndDeleteAsksFirst) {
  const std::int32_t a = AddDokument(kunde, 1, CDatum(1, 11, 2026));
  AddDokument(kunde, 2, CDatum(2, 11, 2026), 1, CDatum(1, 12, 2026));
  CMahnungModel m(Ports());
  m.Refresh();
  // Row 0 was never dunned, so there is nothing to repeat; row 1 repeats its current level 1, not
  // the next one.
  EXPECT_FALSE(m.NochmalDrucken(0));
  EXPECT_TRUE(Starts(messages.back(), "<strong>Keine Mahnung vorhanden"));
  EXPECT_TRUE(m.NochmalDrucken(1));
  EXPECT_EQ(letters, (std::vector<Letter>{{2, 1, false}}));
  EXPECT_TRUE(m.KundeAnzeigen(1));
  EXPECT_EQ(shown, (std::vector<std::pair<std::int32_t, int>>{{kunde, 6}}));
  answer = plat::kIdCancel;
  EXPECT_FALSE(m.Loeschen({0}));
  answer = plat::kIdOk;
  EXPECT_TRUE(m.Loeschen({0}));
  EXPECT_EQ(m.List().rows.size(), 1u);
  CRechnung geloescht;
  // A deleted document may either be gone from the table or still load with Belegt unset; both
  // pass.
  EXPECT_FALSE(geloescht.LoadByNummer(a) && geloescht.Belegt);
  EXPECT_EQ(m.Ausgabe(views::ListOutput::kPrint), 1);
  EXPECT_EQ(messages.back(), "Offene Rechnungen am 15.12.2026");
}

// What the user sees while the list fills: at every step of the progress
// bar once the view is in the frame, whether it stands shown at the frame's
// whole client area (before, the customers are read with the old view shown).
struct FillWatch : IProgressTarget {
  CMainChildFrame* frame = nullptr;
  std::vector<bool> full_size;
  void Look() {
    // Steps before the view is in the frame are not recorded, as there is no size to compare yet.
    if (!frame->View()) return;
    const pui::Window* view = frame->View()->ViewWindow();
    full_size.push_back(view && view->IsVisible() && view->Geometry() == frame->ClientRect());
  }
  void CreateControl(bool) override { Look(); }
  void SetPosition(int) override { Look(); }
  // The bar goes away when filling is over, so there is nothing left to look at.
  void DestroyControl() override {}
};

TEST_F(DunningTest, TheViewFillsAtItsFullSizeInTheFrame) {
  for (std::int32_t nummer = 1; nummer <= 40; ++nummer) AddDokument(kunde, nummer, CDatum(1, 11, 2026));
  pui::MainWindow main;
  main.Move({0, 0, 1100, 760});
  main.Show(true);
  FillWatch watch;
  watch.frame = CMainChildFrame::CreateFrame(main);
  SetProgressTarget(&watch);
  ASSERT_EQ(watch.frame->SetView(std::make_unique<CMahnungDlg>(*watch.frame, Ports()), "Mahnungen"), 1);
  SetProgressTarget(nullptr);
  // Without a recorded step the count of wrong sizes below would be zero and prove nothing.
  ASSERT_FALSE(watch.full_size.empty());
  EXPECT_EQ(std::count(watch.full_size.begin(), watch.full_size.end(), false), 0);
  EXPECT_EQ(dynamic_cast<CMahnungDlg&>(*watch.frame->View()).List()->ItemCount(), 40);
  // Takes the view out and lets its pending events run while the main window still exists.
  watch.frame->SetView(nullptr, "");
  pui::ProcessPendingEvents();
}

// The four rows differ on purpose: overdue without a letter, dunned once, at the last level, and
// too new to be due.
TEST_F(DunningTest, ViewWithDataPicture) {
  const std::int32_t b = AddKunde("Bäckerei Schröder");
  AddDokument(kunde, 1, CDatum(25, 11, 2026));
  AddDokument(b, 2, CDatum(1, 11, 2026), 0, CDatum(10, 12, 2026));
  AddDokument(b, 3, CDatum(1, 10, 2026), 4, CDatum(1, 12, 2026));
  AddDokument(kunde, 4, CDatum(12, 12, 2026));
  testenv::ScreenHost host;
  auto* view = host.Open(new CMahnungDlg(host, Ports()), IDD_MAHNUNGEN, IDR_MAHNUNGEN);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->List(), nullptr);
  EXPECT_EQ(view->List()->ItemCount(), 4);
  testenv::SavePicture(*view, VIEW_SCREENS_DIR, "dunning_view.png");
  host.Close(view);
}

}  // namespace
