// The customer-list view with customers, its list options and the mass-mail
// dialog: what they show and a picture of each under views-screens/.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/data_path.h"
#include "data/adresse.h"
#include "data/tables.h"
#include "data/text_liste.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/app.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_watch.h"
#include "screen_host.h"
#include "ui/image_lists.h"
#include "ui/list_ctrl_ex_layout.h"
#include "ui/list_footer_ctrl.h"
#include "ui/markup_list_ctrl.h"
#include "views/kundenliste/liste_dlg.h"

namespace {

namespace fs = std::filesystem;
namespace pui = plat::ui;

void SavePicture(pui::Window& w, const std::string& file) { EXPECT_TRUE(testenv::SavePicture(w, LIST_SCREENS_DIR, file)); }

template <class Dlg>
int ShowModal(Dlg& dlg, const std::string& file, const std::function<void(Dlg&)>& act) {
  pui::WhenModal([&](const pui::ModalWindow& m) {
    if (m.window != &dlg) return false;
    SavePicture(dlg, file);
    act(dlg);
    return true;
  });
  return dlg.DoModal();
}

TEST(ListeScreens, ViewOptionsAndMassMailDialog) {
  g_AdressDatei.Reset();
  fs::remove(GetDataPath("adress.dat"));
  fs::remove(GetDataPath("data.ini"));
  const struct {
    const char* nr;
    const char* name;
    const char* strasse;
    const char* stadt;
    const char* mail;
  } kunden[] = {{"10001", "Bäckerei Müller", "Hauptstraße 5", "80331 München", "info@baeckerei-mueller.de"},
                {"10002", "Gärtnerei Öztürk", "Blumenweg 12", "50667 Köln", ""},
                {"10003", "Schlüsseldienst Weiß", "Äußere Ringstraße 101", "90402 Nürnberg", "weiss@example.org"}};
  for (const auto& k : kunden) {
    CAdresse a;
    a.Kundennummer = k.nr;
    a.SetName(k.name);
    a.Strasse = k.strasse;
    a.Stadt = k.stadt;
    a.kontakt[0] = "0911 123456";
    a.kontakt[4] = k.mail;
    ASSERT_TRUE(a.Append());
  }

  CGruppenListe gruppen;
  gruppen.Load();
  gruppen.SetSymbol(5, -1);
  gruppen.SetSymbol(6, 12);
  gruppen.SetText(6, "");
  ASSERT_TRUE(gruppen.Save());

  testenv::ScreenHost host({0, 0, 1000, 640});
  auto* view = host.Open(new CListeDlg(host), IDD_LISTE, IDR_LISTE_MENU);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->List(), nullptr);
  EXPECT_EQ(view->List()->ItemCount(), 3);
  EXPECT_EQ(view->List()->GetColumnTitle(1), "Firma/Name");
  EXPECT_EQ(view->List()->GetCellText(0, 1), "Bäckerei Müller");
  ASSERT_NE(view->Footer(), nullptr);
  EXPECT_EQ(view->Footer()->GetColumnText(0), "3 Kunde(n)");
  pui::ProcessPendingEvents();
  SavePicture(*view, "liste_view.png");

  CListenOptionDlg options(view->Model().Optionen(), view->Model().Laender(), view);
  EXPECT_EQ(ShowModal<CListenOptionDlg>(options, "liste_optionen_dlg.png",
                                        [&](CListenOptionDlg& d) {
                                          // Groups and countries with their pictures: a group without
                                          // one shows picture 9, "Alle Länder" none (255).
                                          auto* gruppen = d.Child<CCheckImageListBox>(IDC_LO_GRUPPEN);
                                          ASSERT_NE(gruppen, nullptr);
                                          ASSERT_EQ(gruppen->Count(), kListeGruppen);
                                          EXPECT_EQ(ui::ImageOfItemData(gruppen->ItemData(5)), 9);
                                          EXPECT_EQ(ui::ImageOfItemData(gruppen->ItemData(6)), 12);
                                          EXPECT_EQ(ui::ValueOfItemData(gruppen->ItemData(6)), 6);
                                          EXPECT_EQ(gruppen->ItemText(6), "Gruppe 7");
                                          auto* land = d.Child<CImageCombo>(IDC_LO_LAND);
                                          ASSERT_NE(land, nullptr);
                                          EXPECT_EQ(land->ItemText(0), "Alle Länder");
                                          EXPECT_EQ(ui::ImageOfItemData(land->ItemData(0)), 255);
                                          EXPECT_EQ(land->GetItemValue(2), 1);
                                          EXPECT_EQ(ui::ImageOfItemData(land->ItemData(2)), view->Model().Laender().GetSymbol(1));
                                          auto* spalten = d.Child<pui::CheckListBox>(IDC_LO_SPALTEN);
                                          ASSERT_NE(spalten, nullptr);
                                          EXPECT_EQ(spalten->Count(), 18);
                                          spalten->SetCheckState(0, 0);
                                          d.OnCommand(plat::kIdOk);
                                        }),
            plat::kIdOk);
  EXPECT_EQ(options.Optionen().spalten[0], 0);
  EXPECT_EQ(options.Optionen().spalten[2], 1);

  CRundmailDlg mail({"Neue Öffnungszeiten", "<ANREDE>,\n\nab Januar öffnen wir schon um 7 Uhr.", 0}, view);
  EXPECT_EQ(ShowModal<CRundmailDlg>(mail, "liste_rundmail_dlg.png",
                                    [](CRundmailDlg& d) {
                                      auto* text = d.Child<pui::Edit>(IDC_RM_TEXT);
                                      ASSERT_NE(text, nullptr);
                                      text->SetSelection(0, 0);
                                      d.OnCommand(IDC_RM_ANREDE);
                                      d.OnCommand(::Rundmail::kNurSpeichern);
                                    }),
            ::Rundmail::kNurSpeichern);
  EXPECT_EQ(mail.Mail().text.rfind("<HALLO><ANREDE>,", 0), 0u) << mail.Mail().text;
  host.Close(view);
  fs::remove(GetDataPath("kgruppen.txt"));
}

// A list longer than a fitting measures whole: the column still takes the
// longest name, wherever it stands, and the row showing it draws it whole.
TEST(ListeScreens, ALongListFitsItsColumnsToTheLongestNameFarDown) {
  g_AdressDatei.Reset();
  fs::remove(GetDataPath("adress.dat"));
  fs::remove(GetDataPath("data.ini"));
  const int count = ui::kFitAllRows + 500, longest_at = count - 20;
  const std::string longest = "Zimmerei und Dachdeckerei Wüstenhöfer";  // sorts last
  for (int i = 0; i < count; ++i) {
    CAdresse a;
    a.Belegt = 1;
    a.Nummer = a.Extern = i + 1;
    a.Dnr = i;
    a.Kundennummer = std::to_string(20000 + i);
    a.SetName(i == longest_at ? longest : "Kunde " + std::to_string(i));
    a.Strasse = "Weg " + std::to_string(i % 90);
    a.Stadt = "90402 Nürnberg";
    ASSERT_TRUE(g_AdressDatei.Write(a));
  }
  testenv::ScreenHost host({0, 0, 1000, 640});
  auto* view = host.Open(new CListeDlg(host), IDD_LISTE, IDR_LISTE_MENU);
  ASSERT_NE(view, nullptr);
  CMarkupListCtrl* list = view->List();
  ASSERT_EQ(list->ItemCount(), count);
  const int item = list->FindItemByData(longest_at + 1);
  ASSERT_GE(item, 0);
  ASSERT_EQ(list->GetCellText(item, 1), longest);
  EXPECT_GE(list->RelativeWidths()[1], list->StringWidth(longest) + 32);
  list->SelectOnly(item);
  list->EnsureVisible(item);
  pui::ProcessPendingEvents();
  SavePicture(*view, "liste_view_long.png");
  host.Close(view);
  g_AdressDatei.Reset();
  fs::remove(GetDataPath("adress.dat"));
}

}  // namespace
