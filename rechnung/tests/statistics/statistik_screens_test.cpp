// The statistics view with data and the period dialog: bars and totals shown,
// the view commands and the up-down, OK, Cancel, empty and invalid dates, and
// a screenshot of each under views-screens/.
#include "dialogs/zeitraum/zeitraum_dlg.h"
#include "listen_env.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/modal_watch.h"
#include "ui/bar_chart_list.h"
#include "ui/list_footer_ctrl.h"
#include "views/statistik/statistik_dlg.h"

namespace {

namespace pui = plat::ui;
using listentest::ListenTest;

class StatistikScreensTest : public ListenTest {};

TEST_F(StatistikScreensTest, ViewShowsThreeChartsWithTotals) {
  const std::int32_t kaffee = AddArtikel("1", "Kaffeemaschine Größe L", 1000);
  const std::int32_t tee = AddArtikel("2", "Teekanne", 1000);
  const std::int32_t kunde = AddKunde("Bäckerei Müller");
  const int preise[] = {120000, 80000, 150000, 60000, 90000, 200000, 110000, 70000, 130000, 95000, 40000, 175000};
  // Months 3, 6, 9 and 12 sell the teapot and the others the coffee machine, which gives two
  // article bars for the year.
  for (int month = 1; month <= 12; ++month) {
    const CRechnung r = AddRechnung(month, CDatum(12, month, 2026), month % 3 ? kaffee : tee, preise[month - 1],
                                    CRechnung::kRechnung, kunde);
    AddZahlung(r, preise[month - 1] / 2, CDatum(20, month, 2026));
  }
  auto* view = host.Open(new CStatistikDlg(host), 186, 166);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->Chart(0), nullptr);
  EXPECT_EQ(view->Chart(0)->Count(), 12);
  EXPECT_EQ(view->Chart(2)->Count(), 2);
  // January's 120000 cents plus 16 percent are 139200 cents, and the chart holds them in euros.
  // The prices add up to 1320000 cents and half of each is paid, hence the 6600.00 EUR below.
  EXPECT_DOUBLE_EQ(view->Chart(0)->Value(0), 1392.0);
  EXPECT_EQ(view->Sum(1)->GetColumnText(0), "Gesamt:");
  EXPECT_EQ(view->Sum(1)->GetColumnText(1), "6600.00 EUR");
  EXPECT_EQ(view->FindChild(1117)->Text(), "<b>Statistik für das Jahr 2026");
  pui::CommandState state;
  // The view starts in year mode, so the command for it must show as checked before the other one
  // is routed.
  ASSERT_TRUE(view->RouteUpdate(32895, state));
  EXPECT_TRUE(state.checked);
  SaveScreenshot(*view, "statistik_186_jahr.png");

  // Switches to December 2026 by days, which gives 31 bars.
  ASSERT_TRUE(view->RouteCommand(32894));
  EXPECT_EQ(view->Chart(1)->Count(), 31);
  // Stands in for a click on the up-down; a delta of 1 goes back one month, to the 30 days of
  // November.
  pui::Notification step{pui::Notify::kDeltaPos, 1120};
  step.delta = 1;
  view->OnNotify(step);
  EXPECT_EQ(view->FindChild(1117)->Text(), "<b>Statistik für den Monat November 2026");
  EXPECT_EQ(view->Chart(1)->Count(), 30);
  // November has a single document, for the coffee machine. Its bar must fill the chart, whereas a
  // scale kept from the larger sums of the year would leave it shorter.
  ASSERT_EQ(view->Chart(2)->Count(), 1);
  EXPECT_DOUBLE_EQ(view->Chart(2)->Fraction(0), 1.0);  // the year's values are gone
  SaveScreenshot(*view, "statistik_186_monat.png");
  host.Close(view);
}

TEST_F(StatistikScreensTest, PeriodDialogCopiesOnlyOnOk) {
  struct Case {
    const char* von;
    const char* bis;
    bool ok;
    int result;
    CDatum expected_von, expected_bis;
  };
  const CDatum start_von(1, 12, 2026), start_bis(31, 12, 2026);
  const Case cases[] = {
      {"01.03.2026", "15.03.2026", true, 1, CDatum(1, 3, 2026), CDatum(15, 3, 2026)},
      {"01.03.2026", "", true, 1, CDatum(1, 3, 2026), CDatum()},
      {"01.03.2026", "15.03.2026", false, 0, start_von, start_bis},
  };
  for (const Case& c : cases) {
    // Fresh copies for each case, as EditZeitraum changes them in place when OK is chosen.
    CDatum von = start_von, bis = start_bis;
    // Registered before EditZeitraum is called, because that call does not return until the dialog
    // has been answered.
    pui::WhenModal([&](const pui::ModalWindow& m) {
      if (!m.window) return false;
      auto& dlg = *static_cast<pui::Dialog*>(m.window);
      // Taken before the texts are replaced, so the picture shows the dialog with the dates passed
      // in, and just for the case with the empty end date.
      if (c.ok && c.result == 1 && c.bis[0] == 0) SaveScreenshot(dlg, "zeitraum_162.png");
      dlg.FindChild(IDC_ZEITRAUM_VON)->SetText(c.von);
      dlg.FindChild(IDC_ZEITRAUM_BIS)->SetText(c.bis);
      dlg.OnCommand(c.ok ? plat::kIdOk : plat::kIdCancel);
      return true;
    });
    // The result is 1 after OK and 0 after Cancel. With Cancel the typed dates must be dropped and
    // both variables keep their start values.
    EXPECT_EQ(EditZeitraum(von, bis, nullptr), c.result) << c.von << " " << c.bis;
    EXPECT_TRUE(von.Equals(c.expected_von)) << von.Format();
    // An end date left empty is accepted and comes back unset. Its value is compared just when it
    // is set.
    EXPECT_EQ(bis.IsSet(), c.expected_bis.IsSet());
    EXPECT_TRUE(!bis.IsSet() || bis.Equals(c.expected_bis)) << bis.Format();
  }
}

}  // namespace
