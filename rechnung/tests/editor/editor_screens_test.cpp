// The editor's dialogs shown modally with realistic data: what they show, a few
// of their commands, and a screenshot of each under editor-screens/.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/default_ports.h"
#include "app/ui_message_sink.h"
#include "core/message_sink.h"
#include "core/value_text.h"
#include "editor/artikel_auswahl.h"
#include "editor/artikel_auswahl_dlg.h"
#include "editor/brutto_eingabe.h"
#include "editor/brutto_eingabe_dlg.h"
#include "editor/editor_resources.h"
#include "editor/rechnung_edit_dlg.h"
#include "editor/rechnung_item_dlg.h"
#include "editor/rechnung_item_model.h"
#include "editor_env.h"
#include "platform/ui/color.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/modal_watch.h"
#include "platform/ui/property_sheet.h"
#include "platform/ui/snapshot.h"
#include "screen_host.h"
#include "ui/list_ctrl_ex.h"

namespace {

namespace pui = plat::ui;

class EditorScreensTest : public EditorTest {
 protected:
  // Shows the dialog modally, saves its picture as it opened, runs the check on
  // it and cancels it unless the check closed it (returned true).
  template <class Dlg, class Value>
  static int Show(Value& value, const std::string& file, const std::function<bool(Dlg&)>& check) {
    Dlg dlg(value, nullptr);
    pui::WhenModal([&](const pui::ModalWindow& m) {
      if (m.window != &dlg) return false;
      Save(dlg, file);
      if (!check(dlg)) dlg.OnCommand(plat::kIdCancel);
      return true;
    });
    return dlg.DoModal();
  }
  static void Save(pui::Window& dlg, const std::string& file) {
    EXPECT_TRUE(testenv::SavePicture(dlg, EDITOR_SCREENS_DIR, file));
  }
  static std::string TextOf(pui::Window& dlg, int id) { return dlg.FindChild(id)->Text(); }
  static bool Shown(pui::Window& dlg, int id) { return dlg.FindChild(id)->IsVisible(); }

  // An invoice of four lines for a customer, with discount and postage.
  CRechnung Beispiel() {
    CAdresse kunde;
    kunde.SetName("Bäckerei Müller");
    EXPECT_EQ(kunde.Append(), 1);
    CRechnung r = Neu();
    r.iKundennummer = kunde.Nummer;
    r.Extern = 1042;
    r.Date = CDatum(15, 12, 2026);
    r.Rabatt = 300;
    r.Porto = 490;
    const struct {
      const char* nummer;
      const char* name;
      std::int32_t anzahl, preis;
      int mwst;
    } lines[] = {{"K-100", "Kaffeemaschine Größe L", 100, 24990, 2},
                 {"F-7", "Filtertüten (100 Stück)", 1200, 295, 1},
                 {"S-12", "Süßstoff-Spender", 250, 1250, 2}};
    for (const auto& l : lines) {
      AddLine(r, AddArtikel(l.nummer, l.name, l.preis, l.mwst), l.anzahl, l.preis);
    }
    for (int i = 0; i < 3; ++i) {
      r.Posten[i].Artikelnummer = lines[i].nummer;
      r.Posten[i].Name = lines[i].name;
      r.Posten[i].Mwst = lines[i].mwst;
    }
    r.Posten[3].Typ = CRechnungPosten::kText;
    r.Posten[3].Name = "Lieferung frei Haus, Aufbau inklusive";
    return r;
  }
};

TEST_F(EditorScreensTest, DocumentEditorShowsLinesTotalsAndLayoutByKind) {
  Set("Multipapier", 1);
  Set("Bruttopreise", 1);  // the document is net: the notice shows
  AddDokument(7);
  CRechnung r = Beispiel();
  CRechnungEditModel model(r);
  int rows = 0;
  std::string netto, gesamt, mwst1_label, hinweis;
  bool number_after_quote = true, replaced_kept_open = false;
  std::string replaced_number;
  const int result = Show<CRechnungEditDlg>(model, "rechnung_151.png", [&](CRechnungEditDlg& dlg) {
    rows = dlg.Lines()->ItemCount();
    netto = TextOf(dlg, IDC_RE_NETTO);
    gesamt = TextOf(dlg, IDC_RE_GESAMT);
    mwst1_label = TextOf(dlg, IDC_RE_MWST1_LABEL);
    EXPECT_TRUE(Shown(dlg, IDC_RE_BRIEFPAPIER));
    EXPECT_TRUE(Shown(dlg, IDC_RE_HINWEIS));
    // A taken number keeps the dialog open and shows the next free one.
    dlg.FindChild(IDC_RE_NUMMER)->SetText("7");
    dlg.OnCommand(plat::kIdOk);
    replaced_kept_open = dlg.IsModal();
    replaced_number = TextOf(dlg, IDC_RE_NUMMER);
    // A quote hides number and dates.
    dlg.Child<pui::ComboBox>(IDC_RE_TYP)->SetSelection(CRechnung::kAngebot);
    pui::Notification n;
    n.code = pui::Notify::kSelChange;
    n.id = IDC_RE_TYP;
    dlg.OnNotify(n);
    number_after_quote = Shown(dlg, IDC_RE_NUMMER);
    EXPECT_EQ(TextOf(dlg, IDC_RE_DATUM_LABEL), "<c>Angebotsdatum:");
    Save(dlg, "rechnung_151_angebot.png");
    return false;
  });
  EXPECT_EQ(result, plat::kIdCancel);
  EXPECT_EQ(rows, 4);
  EXPECT_EQ(netto, "316.55 EUR");
  EXPECT_EQ(mwst1_label, "<c>MwSt 7.00 %");
  EXPECT_FALSE(gesamt.empty());
  EXPECT_TRUE(replaced_kept_open);
  EXPECT_EQ(replaced_number, "8");
  EXPECT_FALSE(number_after_quote);
}

// A label outside the panels fills its area with the dialog colour: on the
// dialog's picture it shows no box of another shade (the article number's
// label low in the dialog is where a shaded picture would show one).
TEST_F(EditorScreensTest, LabelOutsideThePanelsShowsNoBoxOnThePicture) {
  CRechnung r = Beispiel();
  CRechnungEditModel model(r);
  Show<CRechnungEditDlg>(model, "rechnung_151_label.png", [&](CRechnungEditDlg& dlg) {
    const pui::Rect label = dlg.FindChild(IDC_RE_ARTNR_LABEL)->Geometry();
    const pui::Image shot = pui::Snapshot(dlg);
    const pui::Color inside = shot.PixelAt(label.left + 1, label.top + 1);
    const pui::Color outside = shot.PixelAt(label.left + 1, label.top - 2);
    for (auto channel : {pui::RedOf, pui::GreenOf, pui::BlueOf})
      EXPECT_LE(std::abs(channel(inside) - channel(outside)), 2) << std::hex << inside << " on " << outside;
    return false;
  });
}

// Leaving the discount or postage field shows both in their format again.
TEST_F(EditorScreensTest, DiscountAndPostageAreShownInTheirFormatWhenLeft) {
  CRechnung r = Beispiel();
  CRechnungEditModel model(r);
  std::string rabatt, porto;
  Show<CRechnungEditDlg>(model, "rechnung_151_rabatt.png", [&](CRechnungEditDlg& dlg) {
    dlg.FindChild(IDC_RE_RABATT)->SetText("5");
    dlg.FindChild(IDC_RE_PORTO)->SetText("4,9");
    pui::Notification n;
    n.code = pui::Notify::kEditLeft;
    n.id = IDC_RE_RABATT;
    dlg.OnNotify(n);
    rabatt = TextOf(dlg, IDC_RE_RABATT);
    porto = TextOf(dlg, IDC_RE_PORTO);
    return false;
  });
  EXPECT_EQ(rabatt, "5.00 %");
  EXPECT_EQ(porto, "4.90 EUR");
}

// A discount above 100 % is refused when its field is left, and a postage with
// which the sums would not fit is refused by OK, which stays open with the focus
// on it: each field shows the value the document kept. Leaving towards
// "Abbrechen" reads nothing.
TEST_F(EditorScreensTest, DiscountAndPostageThatCannotBeTakenAreRefusedWhereTheyAreEntered) {
  CRechnung r = Beispiel();
  CRechnungEditModel model(r);
  std::string rabatt, porto, gesamt_before, gesamt;
  bool kept_open = false, porto_focused = false;
  std::size_t told_on_cancel = 0;
  const int result = Show<CRechnungEditDlg>(model, "rechnung_151_abgelehnt.png", [&](CRechnungEditDlg& dlg) {
    pui::ProcessPendingEvents();
    gesamt_before = TextOf(dlg, IDC_RE_GESAMT);
    pui::Window* rabatt_field = dlg.FindChild(IDC_RE_RABATT);
    pui::Window* porto_field = dlg.FindChild(IDC_RE_PORTO);
    rabatt_field->SetFocus();
    rabatt_field->SetText("150");
    porto_field->SetFocus();  // as Tab moves it on
    pui::ProcessPendingEvents();
    rabatt = TextOf(dlg, IDC_RE_RABATT);
    porto_field->SetText("21474836");
    dlg.OnCommand(plat::kIdOk);
    kept_open = dlg.IsModal();
    porto = TextOf(dlg, IDC_RE_PORTO);
    porto_focused = porto_field->HasFocus();
    gesamt = TextOf(dlg, IDC_RE_GESAMT);
    Save(dlg, "rechnung_151_abgelehnt.png");  // after the refusals
    rabatt_field->SetText("150");
    dlg.FindChild(plat::kIdCancel)->SetFocus();
    pui::ProcessPendingEvents();
    told_on_cancel = messages.size();
    rabatt_field->SetText("3");
    dlg.OnCommand(plat::kIdOk);
    return true;
  });
  ASSERT_GE(messages.size(), 2U);
  EXPECT_EQ(messages[0], kRabattZuHoch);
  EXPECT_EQ(messages[1], kSummeZuGrossEingabe);
  EXPECT_EQ(told_on_cancel, 2U);
  EXPECT_EQ(rabatt, "3.00 %");
  EXPECT_TRUE(kept_open);
  EXPECT_EQ(porto, "4.90 EUR");
  EXPECT_TRUE(porto_focused);
  EXPECT_EQ(gesamt, gesamt_before);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(r.Rabatt, 300);
  EXPECT_EQ(r.Porto, 490);
}

// While it lives, every message box of the program's sink is closed and its
// text kept; afterwards its watch ends at the next modal window, untouched.
class MessageBoxCloser {
 public:
  MessageBoxCloser() : state_(std::make_shared<State>()) {
    SetMessageSink(&sink_);
    Watch(state_);
  }
  ~MessageBoxCloser() {
    state_->done = true;
    SetMessageSink(nullptr);
  }
  const std::vector<std::string>& Texts() const { return state_->texts; }

 private:
  struct State {
    bool done = false;
    std::vector<std::string> texts;
  };
  static void Watch(const std::shared_ptr<State>& state) {
    pui::WhenModal([state](const pui::ModalWindow& m) {
      if (state->done) return true;
      if (m.text.empty()) return false;
      state->texts.push_back(m.text);
      pui::CloseMessageBox();
      Watch(state);
      return true;
    });
  }
  CUiMessageSink sink_;
  std::shared_ptr<State> state_;
};

// A text that is no date is told in the program's message box when its field
// is left (here into the next date field, which the box takes the focus from)
// and keeps the field, its text and the focus; OK refuses it in the same words
// and keeps the old date, leaving towards "Abbrechen" tells nothing, and a date
// then goes through.
TEST_F(EditorScreensTest, AWrongDateIsToldWhenLeftAndOkDoesNotKeepTheOldOne) {
  CRechnung r = Beispiel();
  r.LieferDate = CDatum(10, 12, 2026);
  CRechnungEditModel model(r);
  MessageBoxCloser boxes;
  std::size_t told_on_leave = 0;
  std::string kept_text;
  bool kept_focus = false;
  CDatum after_ok;
  const int result = Show<CRechnungEditDlg>(model, "rechnung_151_datum.png", [&](CRechnungEditDlg& dlg) {
    pui::Window* liefer = dlg.FindChild(IDC_RE_LIEFERDATUM);
    pui::ProcessPendingEvents();  // the dialog becomes the active window, where the focus moves
    EXPECT_TRUE(dlg.IsInActiveWindow());
    liefer->SetFocus();
    liefer->SetText("abc");
    dlg.FindChild(IDC_RE_AUFTRAGSDATUM)->SetFocus();  // as Tab moves it on
    pui::ProcessPendingEvents();
    told_on_leave = boxes.Texts().size();
    kept_text = liefer->Text();
    kept_focus = liefer->HasFocus();
    Save(dlg, "rechnung_151_datum.png");
    dlg.OnCommand(plat::kIdOk);
    after_ok = r.LieferDate;
    liefer->SetFocus();
    dlg.FindChild(plat::kIdCancel)->SetFocus();
    pui::ProcessPendingEvents();
    liefer->SetText("24.12.2026");
    dlg.OnCommand(plat::kIdOk);
    return true;
  });
  EXPECT_EQ(told_on_leave, 1U);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>(2, kInvalidDateMessage));  // the leave and OK, not the cancel
  EXPECT_EQ(kept_text, "abc");
  EXPECT_TRUE(kept_focus);
  EXPECT_TRUE(after_ok.Equals(CDatum(10, 12, 2026)));
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(r.LieferDate.Equals(CDatum(24, 12, 2026)));
}

TEST_F(EditorScreensTest, LineDialogShowsTheValuesAndTakesTheGrossEntry) {
  GetEditorPorts().brutto_eingabe = DefaultEditorPorts().brutto_eingabe;
  CRechnungItemWerte w{"K-100", "Kaffeemaschine Größe L", 24990, 2, 150, 0, {700, 1600}};
  CRechnungItemModel model(w);
  std::string preis, anzahl, klasse, gross_shown, rate_shown;
  Show<CRechnungItemDlg>(model, "artikel_149.png", [&](CRechnungItemDlg& dlg) {
    preis = TextOf(dlg, IDC_ITEM_PREIS);
    anzahl = TextOf(dlg, IDC_ITEM_ANZAHL);
    auto* combo = dlg.Child<pui::ComboBox>(IDC_ITEM_MWST);
    klasse = combo->ItemText(combo->Selection());
    pui::WhenModal([&](const pui::ModalWindow& m) {
      auto* be = dynamic_cast<CBruttoEingabeDlg*>(m.window);
      if (!be) return false;
      gross_shown = TextOf(*be, IDC_BE_PREIS);
      rate_shown = TextOf(*be, IDC_BE_SATZ);
      Save(*be, "bruttoeingabe_182.png");
      be->FindChild(IDC_BE_PREIS)->SetText("116,00");
      be->OnCommand(plat::kIdOk);
      return true;
    });
    dlg.OnCommand(IDC_ITEM_BRUTTO);
    return false;
  });
  EXPECT_EQ(preis, "249.90 EUR");
  EXPECT_EQ(anzahl, "1.50 Stück");
  EXPECT_EQ(klasse, "16.00 %");
  EXPECT_EQ(gross_shown, "289.88 EUR");
  EXPECT_EQ(rate_shown, "16.00 %");
  EXPECT_EQ(model.Werte().preis, 10000);
}

TEST_F(EditorScreensTest, PickerListsTheMatchesAndChoosesOnOk) {
  AddArtikel("K-100", "Kaffeemaschine Größe L", 24990);
  AddArtikel("K-101", "Kaffeemühle Edelstahl", 5990);
  AddArtikel("K-200", "Kännchen für Milch", 1290);
  CArtikelAuswahl auswahl;
  auswahl.Suchen("k");
  std::vector<std::string> items;
  const int result = Show<CArtikelAuswahlDlg>(auswahl, "artikelauswahl_148.png", [&](CArtikelAuswahlDlg& dlg) {
    auto* combo = dlg.Child<pui::ComboBox>(IDC_AUSWAHL_COMBO);
    for (int i = 0; i < combo->Count(); ++i) items.push_back(combo->ItemText(i));
    combo->SetSelection(2);
    dlg.OnCommand(plat::kIdOk);
    return true;
  });
  EXPECT_EQ(result, plat::kIdOk);
  EXPECT_EQ(items, (std::vector<std::string>{"K-100 Kaffeemaschine Größe L", "K-101 Kaffeemühle Edelstahl",
                                             "K-200 Kännchen für Milch"}));
  EXPECT_EQ(auswahl.Gewaehlt(), auswahl.Eintraege()[2].nummer);
}

TEST_F(EditorScreensTest, NewArticleFromThePickerThroughTheArticleSheet) {
  GetEditorPorts().edit_artikel = EditNewArtikel;
  Set("artnr", 300);
  AddArtikel("K-100", "Kaffeemaschine Größe L", 24990);
  AddArtikel("K-101", "Kaffeemühle Edelstahl", 5990);
  CArtikelAuswahl auswahl;
  auswahl.Suchen("");
  std::string proposed, selected;
  Show<CArtikelAuswahlDlg>(auswahl, "artikelauswahl_148_neu.png", [&](CArtikelAuswahlDlg& dlg) {
    pui::WhenModal([&](const pui::ModalWindow& m) {
      if (!m.window || m.window == &dlg) return false;
      auto& sheet = *static_cast<pui::PropertySheet*>(m.window);
      pui::Window& page = *sheet.Page(0);
      proposed = TextOf(page, IDC_ITEM_ARTNR);
      page.FindChild(IDC_ITEM_NAME)->SetText("Milchaufschäumer");
      page.FindChild(IDC_ITEM_PREIS)->SetText("39,90");
      page.FindChild(IDC_ITEM_LAGER)->SetText("12");
      Save(sheet, "neuer_artikel.png");
      sheet.OnCommand(plat::kIdOk);
      return true;
    });
    dlg.OnCommand(IDC_AUSWAHL_NEU);
    auto* combo = dlg.Child<pui::ComboBox>(IDC_AUSWAHL_COMBO);
    selected = combo->ItemText(combo->Selection());
    return false;
  });
  EXPECT_EQ(proposed, "300");
  EXPECT_EQ(selected, "300 Milchaufschäumer");
  const CArtikel neu = Artikel(auswahl.Eintraege().back().nummer);
  EXPECT_EQ(neu.Preis[0], 3990);
  EXPECT_EQ(neu.Lager, 1200);
  EXPECT_EQ(neu.Mwst, 2);
  EXPECT_EQ(Get("artnr"), 301);
}

}  // namespace
