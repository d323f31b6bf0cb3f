// The module views' lists with large figures and many rows, through the real
// widgets: every sum text fits its cell as drawn, fitting the columns leaves
// room for the vertical scroll bar, and the theme's selection colours keep the
// red and green figures readable.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "listen_env.h"
#include "platform/ui/app.h"
#include "platform/ui/canvas.h"
#include "platform/ui/color.h"
#include "ui/list_footer_ctrl.h"
#include "ui/markup_list_cells.h"
#include "ui/markup_list_ctrl.h"
#include "views/adressen/adress_dlg.h"
#include "views/adressen/adress_ids.h"
#include "views/einzug/einzug_dlg.h"
#include "views/einzug/einzug_ids.h"
#include "views/journal/journal_dlg.h"
#include "views/journal/journal_ids.h"
#include "views/kundenliste/liste_dlg.h"
#include "views/mahnung/mahnung_dlg.h"
#include "views/mahnung/mahnung_ids.h"
#include "views/statistik/statistik_dlg.h"
#include "views/zahlungen/zahlungen_dlg.h"

namespace {

namespace pui = plat::ui;

// What an opener hands to the tests: view is null when the view could not be opened, footers holds
// its sum rows, and list stays null for the statistics view, so a test that includes that view
// must not use list.
struct Opened {
  CScaleDlg* view = nullptr;
  std::vector<CListFooterCtrl*> footers;
  CListCtrlEx* list = nullptr;
};

// The openers are public because the test classes derive from this one and take addresses such as
// &ListFit::Journal, which C++ refuses for a protected member named through its base class.
class ListFit : public listentest::ListenTest {
 public:
  Opened Journal() {
    // The view runs on its default ports here, not on recording ones.
    auto* v = host.Open(new CJournalDlg(host, DefaultJournalViewPorts()), IDD_JOURNAL, IDR_JOURNAL_MENU);
    return v ? Opened{v, {v->List()->FooterBar()}, v->List()} : Opened{};
  }
  Opened Mahnungen() {
    auto* v = host.Open(new CMahnungDlg(host, DefaultMahnungViewPorts()), IDD_MAHNUNGEN, IDR_MAHNUNGEN);
    return v ? Opened{v, {v->List()->FooterBar()}, v->List()} : Opened{};
  }
  Opened Einzug() {
    auto* v = host.Open(new CEinzugDlg(host, DefaultEinzugViewPorts()), IDD_EINZUG, IDR_EINZUG);
    // Both sum rows are handed out, while list is the invoice list only.
    return v ? Opened{v, {v->Rechnungen()->FooterBar(), v->Lastschriften()->FooterBar()}, v->Rechnungen()} : Opened{};
  }
  Opened Zahlungen() {
    auto* v = host.Open(new CZahlungenDlg(host, DefaultZahlungenViewPorts()), 168, 133);
    return v ? Opened{v, {v->List()->FooterBar()}, v->List()} : Opened{};
  }
  Opened Statistik() {
    auto* v = host.Open(new CStatistikDlg(host), 186, 166);
    if (!v) return {};
    Opened o{v, {}, nullptr};
    // A control that is missing or of another type comes in as null, so the caller checks each
    // pointer before use.
    for (int id : {1189, 1190, 1191}) o.footers.push_back(dynamic_cast<CListFooterCtrl*>(v->FindChild(id)));
    return o;
  }
  Opened Adressen() {
    auto* v = host.Open(new CAdressDlg(host), IDD_ADRESSEN, IDR_ADRESSEN);
    return v ? Opened{v, {v->Documents()->FooterBar()}, v->Documents()} : Opened{};
  }
  Opened Kunden() {
    auto* v = host.Open(new CListeDlg(host), IDD_LISTE, IDR_LISTE_MENU);
    return v ? Opened{v, {v->Footer()}, v->List()} : Opened{};
  }

 protected:
  // Eight invoices of this month (today is 15.12.2026) of 10,000,000.00 each,
  // each half paid: every sum has eight digits.
  void AddLargeFigures() {
    const std::int32_t kunde = AddKunde("Großhandel Schäfer");
    for (int i = 1; i <= 8; ++i) {
      // The amount is net cents and still fits an int32. The views add the eight up to
      // 92800000.00, which is 11600000.00 each with tax.
      const CRechnung r = AddRechnung(i, CDatum(i, 12, 2026), 0, 1000000000, CRechnung::kRechnung, kunde);
      // The payments fall on the 5th to the 12th, before today, and eight times 5000000.00 makes
      // the 40000000.00 of the payments view.
      AddZahlung(r, 500000000, CDatum(i + 4, 12, 2026));
    }
  }
};

using Opener = Opened (ListFit::*)();

// Draws the sum row into an image and measures each text in the font it is drawn in.
void ExpectTextsWhole(const CListFooterCtrl& footer) {
  const pui::Rect client = footer.ClientRect();
  pui::ImageCanvas canvas(client.Width(), client.Height());
  canvas.SetFont(footer.GetFont());
  footer.Draw(canvas, client);
  const int inset = canvas.TextExtent("a").cx;
  for (int c = 0; c < footer.GetColumnCount(); ++c) {
    const std::string text = footer.GetColumnText(c);
    if (text.empty()) continue;
    const pui::Rect area = footer.TextArea(c, client, inset);
    EXPECT_LE(canvas.TextExtent(text).cx, area.Width()) << "column " << c << ": " << text;
    // A cell wide enough for its text can still reach past the right edge of the sum row, where
    // the text would be cut off.
    EXPECT_LE(area.right, client.right) << "column " << c << ": " << text;
  }
}

TEST_F(ListFit, SumRowsShowEightDigitSumsWhole) {
  AddLargeFigures();
  const struct {
    const char* what;
    Opener open;
    const char* sum;  // one of the sums the view shows
    const char* picture;
  } cases[] = {
      {"journal", &ListFit::Journal, "92800000.00 EUR", "large_sums_journal.png"},
      {"dunning", &ListFit::Mahnungen, "92800000.00 EUR", "large_sums_dunning.png"},
      {"direct debit", &ListFit::Einzug, "92800000.00 EUR", "large_sums_direct_debit.png"},
      {"payments", &ListFit::Zahlungen, "40000000.00 EUR", "large_sums_payments.png"},
      {"statistics", &ListFit::Statistik, "92800000.00 EUR", "large_sums_statistics.png"},
      {"address", &ListFit::Adressen, "92800000.00 EUR", "large_sums_address.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Opened o = (this->*c.open)();
    ASSERT_NE(o.view, nullptr);
    // Pending window events are worked off before the column widths are read and the picture is
    // taken.
    pui::ProcessPendingEvents();
    // Small or missing sums would fit without proving anything, so at least one column of the
    // view's sum rows has to show the expected large sum.
    bool shown = false;
    for (const CListFooterCtrl* f : o.footers) {
      ASSERT_NE(f, nullptr);
      for (int col = 0; col < f->GetColumnCount(); ++col) shown = shown || f->GetColumnText(col) == c.sum;
      ExpectTextsWhole(*f);
    }
    EXPECT_TRUE(shown) << c.sum;
    SaveScreenshot(*o.view, c.picture);
    testenv::ScreenHost::Close(o.view);
  }
}

// Sixty customers and sixty invoices make both lists long enough to need the vertical scroll bar.
TEST_F(ListFit, FittedColumnsLeaveRoomForTheVerticalScrollBar) {
  const std::int32_t kunde = AddKunde("Großhandel Schäfer");
  for (int i = 1; i <= 60; ++i) {
    CAdresse a;
    a.SetName("Kunde " + std::to_string(i));
    a.kontakt[4] = "kunde" + std::to_string(i) + "@example.org";
    ASSERT_EQ(a.Append(), 1);
    // 1 + i % 28 runs from 1 to 28, so each invoice falls in December 2026 and shows in the month
    // the journal opens with.
    AddRechnung(i, CDatum(1 + i % 28, 12, 2026), 0, 1000000, CRechnung::kRechnung, kunde);
  }
  const struct {
    const char* what;
    Opener open;
  } cases[] = {{"journal", &ListFit::Journal}, {"customer list", &ListFit::Kunden}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Opened o = (this->*c.open)();
    ASSERT_NE(o.view, nullptr);
    ASSERT_GE(o.list->ItemCount(), 60);
    pui::ProcessPendingEvents();
    // Columns wider than what the list shows beside its scroll bar would scroll sideways.
    o.list->SetHorizontalScroll(10000);
    // The list limits the request to what it can scroll, so 0 means that the fitted columns leave
    // nothing to scroll.
    EXPECT_EQ(o.list->HorizontalScroll(), 0);
    testenv::ScreenHost::Close(o.view);
  }
}

// WCAG 2 relative luminance and contrast ratio.
double Luminance(pui::Color c) {
  // Undoes the sRGB curve: dark values up to 0.03928 are linear and the rest follow a power. White
  // comes out as 1 and black as 0.
  auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(pui::RedOf(c)) + 0.7152 * channel(pui::GreenOf(c)) + 0.0722 * channel(pui::BlueOf(c));
}

double Contrast(pui::Color a, pui::Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05 keeps
  // the divisor above zero: black on white gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(ListFit, SelectedRowsReadAtThreeToOne) {
  const pui::Color highlight = pui::SystemColor(pui::SysColor::kHighlight);
  const struct {
    const char* what;
    pui::Color text;
  } cases[] = {{"green figure", ui::kMarkupGreen},
               {"red figure", ui::kMarkupRed},
               {"row text", pui::SystemColor(pui::SysColor::kHighlightText)}};
  // The highlight is the background of a selected row, so each text colour that can stand on it is
  // measured against it, the theme's own included.
  for (const auto& c : cases) EXPECT_GE(Contrast(c.text, highlight), 3.0) << c.what;

  // The dunning view shows a due invoice in red and one not yet due in green; both selected.
  const std::int32_t kunde = AddKunde("Großhandel Schäfer");
  AddRechnung(1, CDatum(2, 10, 2026), 0, 123456, CRechnung::kRechnung, kunde);
  // One day old on 15.12. and so not yet due, while the October invoice above is long past its
  // date.
  AddRechnung(2, CDatum(14, 12, 2026), 0, 98765, CRechnung::kRechnung, kunde);
  const Opened o = Mahnungen();
  ASSERT_NE(o.view, nullptr);
  ASSERT_EQ(o.list->ItemCount(), 2);
  // The first value names the states to change and the second their new setting, so other states
  // of the row stay as they are.
  for (int i = 0; i < 2; ++i) o.list->SetItemState(i, pui::kItemSelected, pui::kItemSelected);
  o.list->SetFocus();
  pui::ProcessPendingEvents();
  SaveScreenshot(*o.view, "dunning_selected_rows.png");
  testenv::ScreenHost::Close(o.view);
}

}  // namespace
