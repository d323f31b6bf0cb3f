// The address view with a few customers and each page of the address sheet,
// shown for real offscreen: what they show, and a screenshot of each under
// addresses-screens/.
#include <filesystem>

#include "address_env.h"
#include "platform/ui/app.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_watch.h"
#include "platform/ui/snapshot.h"
#include "screen_host.h"
#include "ui/list_footer_ctrl.h"
#include "ui/markup_list_ctrl.h"
#include "views/adressen/adress_dlg.h"
#include "views/adressen/adress_ids.h"
#include "views/adressen/adress_search_dlgs.h"
#include "views/adressen/adress_sheet.h"

namespace {

namespace pui = plat::ui;

// Opens the address view, its sheet and its search dialogs as real windows, drives them by
// commands and control texts, and saves pictures of them. Tests of the view open it in a
// ScreenHost, let pending events run and then compare list, footer and model with the stored
// customers. Dialog tests register a WhenModal callback before opening the dialog, because DoModal
// returns only after the callback has closed it. The ports of AddressTest stand in for messages,
// printing, saving and mail, so no run waits for a user.
class ScreensTest : public AddressTest {
 protected:
  static void Save(const pui::Window& w, const std::string& file) {
    EXPECT_TRUE(testenv::SavePicture(w, ADDRESS_SCREENS_DIR, file));
  }
  // A customer with contacts, groups, memo and four documents, and two more.
  std::int32_t Kunden() {
    AddKunde("10002", "Zimmerei Holzmann");
    AddKunde("10003", "Änderungsschneiderei Öztürk");
    CAdresse k = Kunde("10001", "Bäckerei Müller GmbH", "Jürgen Müller");
    k.kontakt[0] = "0221 123456";
    k.kontakt[4] = "info@baeckerei-mueller.de";
    k.kontakt[5] = "www.baeckerei-mueller.de";
    k.gruppen[0] = 1;
    k.gruppen[2] = 1;
    k.Memo = "Liefert samstags.\nRabatt für Großbestellungen.";
    EXPECT_EQ(k.Append(), 1);
    // The documents are chosen to tell sums apart: a partly paid invoice with a 5.00 fee, an
    // offer, a credit note with a negative amount and a fully paid invoice. A footer that added
    // the wrong kinds or subtracted payments would show another total.
    AddDokument(k.Nummer, 1042, 23800, CRechnung::kRechnung, 5000, 500);
    AddDokument(k.Nummer, 0, 11900, CRechnung::kAngebot);
    AddDokument(k.Nummer, 1043, -2380, CRechnung::kGutschrift);
    AddDokument(k.Nummer, 1044, 4760, CRechnung::kRechnung, 4760);
    return k.Nummer;
  }
};

TEST_F(ScreensTest, AddressViewWithCustomersDocumentsAndSums) {
  const std::int32_t k = Kunden();
  // The flag outlives the test, so its value is read with -1 first and put back at the end.
  const int admin = AdminFlag(-1);
  AdminFlag(1);  // shows the delivery button
  testenv::ScreenHost host({0, 0, 1100, 680});
  auto* view = host.Open(new CAdressDlg(host, k), IDD_ADRESSEN, IDR_ADRESSEN);
  ASSERT_NE(view, nullptr);
  view->Show(true);
  // Lets the window handle its queued events before the checks and the picture, which would
  // otherwise see a half-built view.
  pui::ProcessPendingEvents();
  EXPECT_EQ(view->Model().Current(), k);
  ASSERT_NE(view->Documents(), nullptr);
  EXPECT_EQ(view->Documents()->ItemCount(), 4);
  ASSERT_NE(view->Documents()->FooterBar(), nullptr);
  // The total is 238.00 - 23.80 + 47.60 = 261.80. The offer of 119.00 is left out, and neither the
  // payments nor the 5.00 fee change it.
  EXPECT_EQ(view->Documents()->FooterBar()->GetColumnText(3), "261.80 EUR");
  const pui::Window* lieferung = view->FindChild(ID_LIEFERUNG);
  ASSERT_NE(lieferung, nullptr);
  EXPECT_TRUE(lieferung->IsVisible());
  Save(*view, "adressen.png");
  host.Close(view);
  AdminFlag(admin);
}

// Paging repaints only what changed: what the screen then shows of the view is
// the view drawn afresh, with the next customer's data, documents and sums.
TEST_F(ScreensTest, PagingLeavesTheScreenAsTheViewDrawnAfresh) {
  const std::int32_t k = Kunden();
  testenv::ScreenHost host({0, 0, 1100, 680});
  auto* view = host.Open(new CAdressDlg(host, k), IDD_ADRESSEN, IDR_ADRESSEN);
  ASSERT_NE(view, nullptr);
  view->Show(true);
  pui::ProcessPendingEvents();
  const struct {
    int command;
    const char* name;  // of the customer then shown
    int documents;
    const char* total;
    const char* picture;
  } steps[] = {
      {ID_VORBLAETTERN, "Zimmerei Holzmann", 0, "0.00 EUR", "adressen-vorgeblaettert.png"},
      {ID_ZURUECKBLAETTERN, "Bäckerei Müller GmbH", 4, "261.80 EUR", "adressen-zurueckgeblaettert.png"},
  };
  // The steps build on each other: the first pages forward to a customer without documents, the
  // second returns to the starting one. That covers both emptying and refilling the list and the
  // footer.
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    EXPECT_TRUE(view->RouteCommand(s.command));
    pui::ProcessPendingEvents();
    // The second pass handles events that were queued while the first one ran, so late repaints
    // are on the screen before it is captured.
    pui::ProcessPendingEvents();
    EXPECT_EQ(view->Model().Value(1), s.name);
    EXPECT_EQ(view->Documents()->ItemCount(), s.documents);
    EXPECT_EQ(view->Documents()->FooterBar()->GetColumnText(3), s.total);
    // Captures what paging left on the screen, before the view is drawn again for the comparison
    // below.
    const pui::Image screen = pui::ScreenSnapshot(*view);
    ASSERT_FALSE(screen.IsNull());
    std::filesystem::create_directories(ADDRESS_SCREENS_DIR);
    EXPECT_TRUE(screen.SavePng(std::string(ADDRESS_SCREENS_DIR) + "/" + s.picture));
    const pui::Image fresh = pui::Snapshot(*view);
    // Both sizes must match before the pixel loop, which uses the bounds of the fresh picture to
    // read both.
    ASSERT_EQ(screen.Width(), fresh.Width());
    ASSERT_EQ(screen.Height(), fresh.Height());
    // Each unequal pixel adds 1, and no difference is tolerated: a single stale pixel left by a
    // partial repaint fails the step.
    int differing = 0;
    for (int y = 0; y < fresh.Height(); ++y)
      for (int x = 0; x < fresh.Width(); ++x) differing += screen.PixelAt(x, y) != fresh.PixelAt(x, y);
    EXPECT_EQ(differing, 0);
  }
  host.Close(view);
}

// Printing, the delivery note, cash on delivery, the PDF file and the PDF mail
// only make output: the list keeps its rows and the selected document, and the
// document commands stay enabled, also when the printing or saving is cancelled.
TEST_F(ScreensTest, OutputCommandsKeepTheSelectedDocument) {
  const std::int32_t k = Kunden();
  testenv::ScreenHost host({0, 0, 1100, 680});
  auto* view = host.Open(new CAdressDlg(host, k), IDD_ADRESSEN, IDR_ADRESSEN);
  ASSERT_NE(view, nullptr);
  view->Show(true);
  CMarkupListCtrl* list = view->Documents();
  ASSERT_NE(list, nullptr);
  // Remembers the document behind the fourth row, so the check after each command compares the
  // document itself and not just a row position.
  const std::int32_t chosen = static_cast<std::int32_t>(list->ItemParam(3));
  list->SetItemState(3, pui::kItemSelected, pui::kItemSelected);
  // The print result matters only to the three print commands, since the other three use ports of
  // their own. Saving as PDF is cancelled as well, because save_answer stays empty.
  const struct {
    int command;
    int print_result;  // 0: the print dialog was cancelled
  } cases[] = {{ID_RECHNUNG_DRUCKEN, 1}, {ID_RECHNUNG_DRUCKEN, 0}, {ID_LIEFERSCHEIN_DRUCKEN, 1},
               {ID_NACHNAHME, 1},        {ID_PDF_SPEICHERN, 1},    {ID_PDF_MAIL, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    // Replaced in each round so that it returns this case's result. It refers to the loop variable
    // and is therefore valid only while its own case runs.
    GetAdressPorts().print = [&](CRechnung& r, int lieferschein) {
      printed.push_back({r.Nummer, lieferschein});
      return c.print_result;
    };
    EXPECT_TRUE(view->RouteCommand(c.command));
    pui::ProcessPendingEvents();
    EXPECT_EQ(list->ItemCount(), 4);
    EXPECT_EQ(view->SelectedDocuments(), std::vector<std::int32_t>{chosen});
    // Checks commands that need a selected document: if an output command cleared the selection,
    // they would turn disabled here.
    for (int command : {ID_RECHNUNG_AENDERN, ID_RECHNUNG_DRUCKEN, ID_PDF_MAIL, ID_BEZAHLEN}) {
      pui::CommandState state;
      EXPECT_TRUE(view->RouteUpdate(command, state));
      EXPECT_TRUE(state.enabled) << command;
    }
  }
  EXPECT_EQ(printed.size(), 4U);  // three prints and the cash-on-delivery form
  // Number 1044 and year 26 give this name, which shows that the command worked on the selected
  // fourth document.
  EXPECT_EQ(save_name, "RN104426.pdf");
  EXPECT_EQ(mails.size(), 1U);
  Save(*view, "adressen-nach-ausgabe.png");
  host.Close(view);
}

TEST_F(ScreensTest, EachSheetPage) {
  CAdresse a = Kunde("10001", "Bäckerei Müller GmbH", "Jürgen Müller");
  a.Anrede = CAdresse::kFirma;
  a.kontakt[0] = "0221 123456";
  a.kontakt[4] = "info@baeckerei-mueller.de";
  a.Konto.Blz = "37050198";
  a.Konto.Kto = "1234567890";
  a.Konto.Bank = "Sparkasse KölnBonn";
  a.Konto.Inhaber = "Jürgen Müller";
  a.gruppen[1] = 1;
  a.zusatz[0] = "Stammkunde seit 1998";
  a.Memo = "Liefert samstags.\nRabatt für Großbestellungen.";
  ASSERT_EQ(a.Append(), 1);
  const char* files[] = {"seite-adresse.png", "seite-bank.png", "seite-gruppen.png", "seite-memo.png"};
  for (int page = 0; page < 4; ++page) {
    bool shown = false;
    // The callback returns false until the sheet's window exists, and true once it has dealt with
    // it.
    pui::WhenModal([&](const pui::ModalWindow& m) {
      if (!m.window) return false;
      pui::ProcessPendingEvents();
      Save(*m.window, files[page]);
      shown = true;
      m.window->OnCommand(plat::kIdCancel);
      return true;
    });
    // Each page gets its own copy, so the original stays the reference for the comparison after
    // the cancel.
    CAdresse copy = a;
    EXPECT_EQ(EditAdresse(copy, nullptr, page), 0);
    // Without this check a sheet that never opened and just returned 0 would pass.
    EXPECT_TRUE(shown);
    EXPECT_EQ(copy.Memo, a.Memo);
  }
}

TEST_F(ScreensTest, BankSearchInItsResultStateAndTheGroupDialog) {
  AddBank(37050198, "Sparkasse KölnBonn", "Köln");
  AddBank(37040044, "Commerzbank", "Köln");
  CBankSuchenDlg search(nullptr);
  pui::WhenModal([&](const pui::ModalWindow& m) {
    if (m.window != &search) return false;
    search.FindChild(IDC_BS_ORT)->SetText("Köln");
    // The first OK runs the search and leaves the dialog open in its result state, where the same
    // button reads "Übernehmen". The later cancel is what closes it.
    search.OnCommand(plat::kIdOk);
    pui::ProcessPendingEvents();
    EXPECT_TRUE(search.Suche().InResult());
    EXPECT_EQ(search.FindChild(plat::kIdOk)->Text(), "Übernehmen");
    Save(search, "bank-suchen.png");
    search.OnCommand(plat::kIdCancel);
    return true;
  });
  search.DoModal();
  std::string name = "Stammkunden";
  int picture = 4;
  CGruppenEditDlg group(name, picture, nullptr);
  pui::WhenModal([&](const pui::ModalWindow& m) {
    if (m.window != &group) return false;
    Save(group, "gruppe-aendern.png");
    group.OnCommand(plat::kIdOk);
    return true;
  });
  EXPECT_EQ(group.DoModal(), plat::kIdOk);
  // Confirming without touching anything must leave the picture number as it was.
  EXPECT_EQ(picture, 4);
}

// The search dialog keeps an unknown text open with message 144; the free
// search reports 204 and returns to its term.
TEST_F(ScreensTest, SearchDialogsAndThePanelConfiguration) {
  const std::int32_t k = AddKunde("K-100", "Ärztehaus Nord");
  AddKunde("200", "Bäckerei Süß");
  CSuchenDlg search(nullptr);
  pui::WhenModal([&](const pui::ModalWindow& m) {
    if (m.window != &search) return false;
    Save(search, "suchen.png");
    search.FindChild(IDC_SUCHEN_LISTE)->SetText("unbekannt");
    // An unknown text must produce one message and keep the dialog open, as the next lines go on
    // using it.
    search.OnCommand(plat::kIdOk);
    EXPECT_EQ(messages.size(), 1U);
    // Typed in lower case although the customer number is "K-100", so the match must ignore case.
    search.FindChild(IDC_SUCHEN_LISTE)->SetText("k-100");
    search.OnCommand(plat::kIdOk);
    return true;
  });
  EXPECT_EQ(search.DoModal(), plat::kIdOk);
  EXPECT_EQ(search.Found(), k);
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages[0].find("Keine Adresse gefunden"), std::string::npos);

  CFreiSuchenDlg frei(nullptr);
  pui::WhenModal([&](const pui::ModalWindow& m) {
    if (m.window != &frei) return false;
    frei.FindChild(IDC_FREI_BEGRIFF)->SetText("Nirgendwo");
    frei.OnCommand(plat::kIdOk);
    EXPECT_NE(messages.back().find("Keine passende Adresse"), std::string::npos);
    EXPECT_EQ(flag_log.back(), plat::kMbOk | plat::kMbIconInformation);
    frei.OnCommand(plat::kIdCancel);
    return true;
  });
  EXPECT_EQ(frei.DoModal(), plat::kIdCancel);
  // The term is kept in the settings even though the dialog was closed with cancel, so searching
  // alone is enough to store it.
  EXPECT_EQ(CIniSettings().GetString("freisuchen", ""), "Nirgendwo");

  std::array<int, CAdressViewModel::kRows> kinds{1, 2, 3, 4, 5, 6, 0, 7, 8, 10, 9, 11, 12, 0};
  CKundenAnsichtDlg ansicht(kinds, nullptr);
  pui::WhenModal([&](const pui::ModalWindow& m) {
    if (m.window != &ansicht) return false;
    Save(ansicht, "kundenansicht.png");
    ansicht.OnCommand(plat::kIdCancel);
    return true;
  });
  // Only the picture is wanted here, so the result of the cancelled dialog is not checked.
  ansicht.DoModal();
}

}  // namespace
