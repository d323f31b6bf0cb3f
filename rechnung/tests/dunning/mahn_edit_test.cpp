// The dunning-level dialog and the variables dialog: the sample letter of the
// test print on a recorded printer, the variable list, OK and cancel, the
// variable pasted at the caret, and pictures of both dialogs.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/data_path.h"
#include "data/adresse.h"
#include "data/rechnung.h"
#include "data/settings_rechnung.h"
#include "fake_printer.h"
#include "fresh_data.h"
#include "output/mahnung.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_watch.h"
#include "platform/ui/snapshot.h"
#include "platform/ui/std_dialogs.h"
#include "ui/new_check_box.h"
#include "views/mahnung/mahn_edit_dlg.h"
#include "views/mahnung/mahnung_ids.h"

namespace {

namespace pui = plat::ui;

// Tests the dialog that edits one dunning level, the dialog that picks a text variable, and the
// sample letter of the test print. The ports send the sample to a recorded printer and answer the
// choice of a variable with a fixed one. Modal dialogs block their caller, so each test first
// registers a handler with WhenModal that fills in the fields and presses a button, and then opens
// the dialog and compares the values it returns.
std::string ScreenPath(const std::string& name) {
  std::filesystem::create_directories(VIEW_SCREENS_DIR);
  return std::string(VIEW_SCREENS_DIR) + "/" + name;
}

// A missing control is skipped silently; the test then fails on the value it expects afterwards.
void SetText(pui::Window& dlg, int id, const std::string& text) {
  if (pui::Window* w = dlg.FindChild(id)) w->SetText(text);
}

void Check(pui::Window& dlg, int on) {
  if (auto* box = dlg.Child<CNewCheckBox>(IDC_ME_VERWENDET)) box->SetChecked(on);
}

class MahnEditTest : public ::testing::Test {
 protected:
  // The error code keeps remove from throwing. The margins are set after the old settings file is
  // gone, or they would be deleted with it.
  void SetUp() override {
    testenv::FixToday();
    std::error_code ec;
    std::filesystem::remove(GetDataPath("data.ini"), ec);
    CRechnungSettings().WriteString("DruckerRand", "0,0,0,0");
  }
  void TearDown() override { plat::SetFixedTime(nullptr); }

  // The sample letter goes onto the recorded printer; the variable is fixed.
  MahnEditPorts Ports() {
    MahnEditPorts p;
    p.print_sample = [this](CRechnung& r, const CAdresse& kunde) {
      // The document is copied before printing, so a test can look at it after the model has
      // finished.
      sample = r;
      return PrintMahnungOn(r, kunde, 0, nullptr, printer, true);
    };
    p.choose_variable = [this](pui::Window*) { return variable; };
    return p;
  }

  FakePrinter printer;
  CRechnung sample;
  std::string variable = "<OFFEN>";
};

// The model edits level 2 with a fee of 5.00 and its own text, but the sample uses the stored text
// of level 0 and a fee of 3.00. Hence 123.45 + 3.00 = 126.45 in total, payable by 15.12. plus 14
// days, 29.12.2026.
TEST_F(MahnEditTest, TestPrintIsTheStoredReminderForTheSampleDocument) {
  CRechnungSettings().SetMahnText(0, "<ANREDE>,\nbitte zahlen Sie <OFFEN GESAMT> bis <FRIST>.");
  CMahnEditModel m(2, {1, 21, 500, "Der bearbeitete Text", 2}, Ports());
  EXPECT_EQ(m.Heading(), "<b> 2.Mahnung");
  ASSERT_EQ(m.Testdruck(), 1);
  EXPECT_EQ(printer.job, "Mahnung");
  EXPECT_EQ(printer.pages, 1);
  const RecordingCanvas& dc = printer.canvas;
  EXPECT_EQ(dc.Find("Zahlungserinnerung").kind, "text");  // level 0, not the level being edited
  EXPECT_EQ(dc.Find("Sehr geehrte Frau Mustermann,\nbitte zahlen Sie 126.45 EUR bis 29.12.2026.").kind, "text");
  for (const char* text : {"Musterfirma", "Erika Mustermann", "Mustergasse 9", "98765 Musterhausen", "1234/26",
                           "15.11.2026", "15.12.2026", "123.45 EUR", "3.00 EUR"})
    EXPECT_EQ(dc.Find(text).kind, "text") << text;
  EXPECT_EQ(sample.Mahnstufe, 0);
  EXPECT_EQ(sample.Mahngeb, 300);
}

// Going back a month crosses the year in January and is cut to the last day of a shorter month:
// 31.3.2027 gives 28.2.2027, as there is no 31st of February.
TEST_F(MahnEditTest, SampleDocumentIsDatedOneMonthBeforeToday) {
  const struct {
    CDatum today;
    CDatum dated;
  } cases[] = {{CDatum(15, 12, 2026), CDatum(15, 11, 2026)},
               {CDatum(10, 1, 2027), CDatum(10, 12, 2026)},
               {CDatum(31, 3, 2027), CDatum(28, 2, 2027)}};
  for (const auto& c : cases) {
    const CRechnung r = MusterRechnung(c.today);
    EXPECT_TRUE(r.Date.Equals(c.dated)) << c.today.GetDay() << "." << c.today.GetMonth();
    EXPECT_TRUE(r.mahnung[0].Equals(c.today));
    EXPECT_EQ(r.Extern, 1234);
  }
}

TEST_F(MahnEditTest, VariablesDialogOffersTheEightVariablesAndOkReturnsTheChosenOne) {
  const std::vector<std::string> expected{"<RECHNUNGSDATUM>", "<OFFEN>", "<FRIST>", "<RECHNUNGSNUMMER>",
                                          "<MAHNGEBUEHREN>", "<OFFEN GESAMT>", "<ANREDE>", "<KUNDENNUMMER>"};
  EXPECT_EQ(TextVariables(), expected);
  for (const int button : {plat::kIdOk, plat::kIdCancel}) {
    std::vector<std::string> items;
    pui::WhenModal([&](const pui::ModalWindow& w) {
      auto* dlg = dynamic_cast<CVariablenDlg*>(w.window);
      // False says that this window is not the one awaited; true that the handler has dealt with
      // it.
      if (!dlg) return false;
      auto* combo = dlg->Child<pui::ComboBox>(IDC_VA_AUSWAHL);
      for (int i = 0; combo && i < combo->Count(); ++i) items.push_back(combo->ItemText(i));
      // Counted from zero, entry 5 is the total. It is selected in both rounds, so the empty
      // result after cancel comes from the button and not from a missing choice.
      if (combo) combo->SetSelection(5);
      if (button == plat::kIdOk) {
        EXPECT_TRUE(pui::Snapshot(*dlg).SavePng(ScreenPath("variablen_dlg.png")));
      }
      dlg->OnCommand(button);
      return true;
    });
    EXPECT_EQ(ChooseTextVariable(nullptr), button == plat::kIdOk ? "<OFFEN GESAMT>" : "");
    EXPECT_EQ(items, expected);
  }
}

TEST_F(MahnEditTest, OkStoresTheFiveValuesAndPastesTheVariableAtTheCaret) {
  MahnStufeValues v{0, 14, 0, "Bitte zahlen Sie  bald.", 1};
  pui::WhenModal([&](const pui::ModalWindow& w) {
    auto* dlg = dynamic_cast<CMahnEditDlg*>(w.window);
    if (!dlg) return false;
    EXPECT_EQ(dlg->FindChild(IDC_ME_TAGE)->Text(), "14 Tag(e)");
    EXPECT_EQ(dlg->FindChild(IDC_ME_GEBUEHR)->Text(), "0.00 EUR");
    EXPECT_TRUE(pui::Snapshot(*dlg).SavePng(ScreenPath("mahn_edit_dlg.png")));
    Check(*dlg, 1);
    // Amounts are typed in euros and come back in cents, 2.50 as 250; the days are accepted
    // without the unit that the field displays.
    SetText(*dlg, IDC_ME_GEBUEHR, "2.50");
    SetText(*dlg, IDC_ME_TAGE, "21");
    SetText(*dlg, IDC_ME_EXEMPLARE, "3");
    auto* text = dlg->Child<pui::Edit>(IDC_ME_TEXT);
    // Position 17 lies between the two blanks after "Sie", so the pasted variable ends up with one
    // blank on either side.
    if (text) text->SetSelection(17, 17);
    dlg->OnCommand(IDC_ME_VARIABLE);
    dlg->OnCommand(plat::kIdOk);
    return true;
  });
  ASSERT_TRUE(EditMahnStufe(1, v, nullptr, Ports()));
  EXPECT_EQ(v.used, 1);
  EXPECT_EQ(v.tage, 21);
  EXPECT_EQ(v.gebuehr, 250);
  EXPECT_EQ(v.exemplare, 3);
  EXPECT_EQ(v.text, "Bitte zahlen Sie <OFFEN> bald.");
  EXPECT_EQ(pui::ClipboardText(), "<OFFEN>");  // the clipboard keeps it
}

// Three fields are changed before cancel, and the caller's struct must still equal the copy taken
// beforehand in all five values.
TEST_F(MahnEditTest, CancelStoresNothing) {
  const MahnStufeValues before{1, 14, 300, "Alt", 2};
  MahnStufeValues v = before;
  pui::WhenModal([&](const pui::ModalWindow& w) {
    auto* dlg = dynamic_cast<CMahnEditDlg*>(w.window);
    if (!dlg) return false;
    SetText(*dlg, IDC_ME_TAGE, "30");
    SetText(*dlg, IDC_ME_TEXT, "Neu");
    Check(*dlg, 0);
    dlg->OnCommand(plat::kIdCancel);
    return true;
  });
  EXPECT_FALSE(EditMahnStufe(0, v, nullptr, Ports()));
  EXPECT_EQ(v.used, before.used);
  EXPECT_EQ(v.tage, before.tage);
  EXPECT_EQ(v.gebuehr, before.gebuehr);
  EXPECT_EQ(v.text, before.text);
  EXPECT_EQ(v.exemplare, before.exemplare);
}

}  // namespace
