// The data-version update: old print switches, VAT rates and price mode of every
// document, resuming after an interruption, a second run changing nothing, and
// the progress bar running over the documents.
#include <vector>

#include "accessor_env.h"
#include "core/progress.h"
#include "data/rechnung.h"
#include "data/settings_migration.h"

namespace {

// Two documents: one with nothing fixed yet, one with older rates and a fixed mode.
void AddDocuments() {
  CRechnung neu;
  neu.MwSt[0] = neu.MwSt[1] = -1;
  neu.BruttoNettoEintragen = 0;
  neu.Bruttopreise = 0;
  ASSERT_TRUE(neu.Append());
  CRechnung alt;
  alt.MwSt[0] = 500;
  alt.MwSt[1] = 1500;
  alt.BruttoNettoEintragen = 1;
  alt.Bruttopreise = 0;
  ASSERT_TRUE(alt.Append());
}

// The positions the progress bar took, -1 for its creation and -2 for its end.
struct RecordingProgress : IProgressTarget {
  std::vector<int> steps;
  void CreateControl(bool) override { steps.push_back(-1); }
  void SetPosition(int position) override { steps.push_back(position); }
  void DestroyControl() override { steps.push_back(-2); }
};

CRechnung LoadDocument(int slot) {
  CRechnung r;
  EXPECT_TRUE(r.Load(slot));
  return r;
}

}  // namespace

class Migration : public AccessorTest {
 protected:
  void SetUp() override {
    AccessorTest::SetUp();
    Set("KeinMwst7", "1");
    Set("KeinRabatt", "1");
    Set("mwst1", "1900");
    Set("Bruttopreise", "1");
    AddDocuments();
  }
};

TEST_F(Migration, StampsEveryDocumentAndTakesOverTheOldSwitches) {
  ASSERT_EQ(UpdateDataVersion(), 1);
  CIniSettings ini;
  EXPECT_EQ(ini.GetInt("v14", 0), 2);
  EXPECT_EQ(ini.GetInt("MwstDrucken", -1), 1);
  EXPECT_EQ(ini.GetInt("RabattDrucken", -1), 0);
  const CRechnung neu = LoadDocument(0);
  EXPECT_EQ(neu.MwSt[0], 700);
  EXPECT_EQ(neu.MwSt[1], 1900);
  EXPECT_EQ(neu.BruttoNettoEintragen, 1);
  EXPECT_EQ(neu.Bruttopreise, 1);
  const CRechnung alt = LoadDocument(1);
  EXPECT_EQ(alt.MwSt[0], 700);
  EXPECT_EQ(alt.MwSt[1], 1900);
  EXPECT_EQ(alt.Bruttopreise, 0);
}

TEST_F(Migration, SecondRunChangesNothing) {
  ASSERT_EQ(UpdateDataVersion(), 1);
  Set("mwst1", "1600");
  const std::string ini_bytes = ReadFile(GetDataPath("data.ini"));
  const std::string documents = ReadFile(g_RechnungDatei.GetPath());
  ASSERT_EQ(UpdateDataVersion(), 1);
  EXPECT_EQ(ReadFile(GetDataPath("data.ini")), ini_bytes);
  EXPECT_EQ(ReadFile(g_RechnungDatei.GetPath()), documents);
}

TEST_F(Migration, VersionOneOnlyStampsTheDocuments) {
  Set("v14", "1");
  ASSERT_EQ(UpdateDataVersion(), 1);
  EXPECT_EQ(CIniSettings().GetString("MwstDrucken", "none"), "none");
  EXPECT_EQ(LoadDocument(1).MwSt[1], 1900);
}

TEST_F(Migration, AnInterruptedRunIsResumed) {
  g_RechnungDatei.Reset();
  g_RechnungDatei.SetReadOnly(1);
  EXPECT_EQ(UpdateDataVersion(), 0);
  g_RechnungDatei.SetReadOnly(0);
  g_RechnungDatei.Reset();
  EXPECT_EQ(CIniSettings().GetInt("v14", 0), 0);
  ASSERT_EQ(UpdateDataVersion(), 1);
  EXPECT_EQ(CIniSettings().GetInt("v14", 0), 2);
  EXPECT_EQ(LoadDocument(0).MwSt[1], 1900);
}

TEST_F(Migration, TheProgressBarRunsOverTheDocumentsOnlyWhileStamping) {
  RecordingProgress progress;
  SetProgressTarget(&progress);
  ASSERT_EQ(UpdateDataVersion(), 1);
  EXPECT_EQ(progress.steps, (std::vector<int>{-1, 10, 20, -2}));
  progress.steps.clear();
  ASSERT_EQ(UpdateDataVersion(), 1);  // done already: no bar
  EXPECT_TRUE(progress.steps.empty());
  SetProgressTarget(nullptr);
}
