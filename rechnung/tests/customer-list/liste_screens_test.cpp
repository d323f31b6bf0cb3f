// The customer-list view with customers, its list options and the mass-mail
// dialog: what they show and a picture of each under views-screens/; the mass
// mail through the view's command.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/data_path.h"
#include "data/adresse.h"
#include "data/tables.h"
#include "data/text_liste.h"
#include "platform/mail.h"
#include "platform/msgbox_flags.h"
#include "platform/registry.h"
#include "platform/ui/app.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_watch.h"
#include "screen_host.h"
#include "testsupport/smtp_sink.h"
#include "ui/image_lists.h"
#include "ui/list_ctrl_ex_layout.h"
#include "ui/list_footer_ctrl.h"
#include "ui/markup_list_ctrl.h"
#include "views/kundenliste/liste_dlg.h"

namespace {

namespace fs = std::filesystem;
namespace pui = plat::ui;

// Uses EXPECT, so a picture that cannot be saved fails the test but lets the remaining checks run.
void SavePicture(pui::Window& w, const std::string& file) { EXPECT_TRUE(testenv::SavePicture(w, LIST_SCREENS_DIR, file)); }

// DoModal returns only when the dialog has ended, so the work is registered before it is called.
// Once the dialog is up, the watch saves the picture and then runs act, which has to end the
// dialog with a command; the id of that command comes back as the result.
template <class Dlg>
int ShowModal(Dlg& dlg, const std::string& file, const std::function<void(Dlg&)>& act) {
  pui::WhenModal([&](const pui::ModalWindow& m) {
    // False leaves the watch waiting for a later call, true finishes it; a different modal window
    // is therefore passed over.
    if (m.window != &dlg) return false;
    SavePicture(dlg, file);
    act(dlg);
    return true;
  });
  return dlg.DoModal();
}

TEST(ListeScreens, ViewOptionsAndMassMailDialog) {
  // The table object is global and outlives a test, so it is reset before its file is removed.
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
    // Entry 4 of kontakt holds the e-mail address; the second customer has none.
    a.kontakt[4] = k.mail;
    ASSERT_TRUE(a.Append());
  }

  CGruppenListe gruppen;
  gruppen.Load();
  // Prepares the two special cases the options dialog is checked for below: group 5 without a
  // picture, and group 6 with picture 12 but no name. They have to be saved before the view is
  // opened.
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
  // Lets queued events run first, so the picture shows the view after they are handled.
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
                                          // One item data value carries both a picture and a
                                          // value, which is why two functions take it apart.
                                          EXPECT_EQ(ui::ImageOfItemData(gruppen->ItemData(5)), 9);
                                          EXPECT_EQ(ui::ImageOfItemData(gruppen->ItemData(6)), 12);
                                          EXPECT_EQ(ui::ValueOfItemData(gruppen->ItemData(6)), 6);
                                          // A group without a name is shown by its position
                                          // counted from 1, so index 6 becomes "Gruppe 7".
                                          EXPECT_EQ(gruppen->ItemText(6), "Gruppe 7");
                                          auto* land = d.Child<CImageCombo>(IDC_LO_LAND);
                                          ASSERT_NE(land, nullptr);
                                          EXPECT_EQ(land->ItemText(0), "Alle Länder");
                                          EXPECT_EQ(ui::ImageOfItemData(land->ItemData(0)), 255);
                                          // "Alle Länder" takes item 0 and shifts the countries by
                                          // one: item 2 stands for country 1.
                                          EXPECT_EQ(land->GetItemValue(2), 1);
                                          EXPECT_EQ(ui::ImageOfItemData(land->ItemData(2)), view->Model().Laender().GetSymbol(1));
                                          auto* spalten = d.Child<pui::CheckListBox>(IDC_LO_SPALTEN);
                                          ASSERT_NE(spalten, nullptr);
                                          EXPECT_EQ(spalten->Count(), 18);
                                          // Only box 0 is cleared. After OK the dialog's options
                                          // must show that change and leave column 2 switched on.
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
                                      // Puts the caret at the very start, because the salutation
                                      // button inserts there. "<HALLO>" then stands directly
                                      // before the "<ANREDE>" already in the text, as checked
                                      // below.
                                      text->SetSelection(0, 0);
                                      d.OnCommand(IDC_RM_ANREDE);
                                      d.OnCommand(::Rundmail::kNurSpeichern);
                                    }),
            ::Rundmail::kNurSpeichern);
  EXPECT_EQ(mail.Mail().text.rfind("<HALLO><ANREDE>,", 0), 0u) << mail.Mail().text;
  host.Close(view);
  // Removes the changed groups so that later tests do not find them.
  fs::remove(GetDataPath("kgruppen.txt"));
}

// A list longer than a fitting measures whole: the column still takes the
// longest name, wherever it stands, and the row showing it draws it whole.
TEST(ListeScreens, ALongListFitsItsColumnsToTheLongestNameFarDown) {
  g_AdressDatei.Reset();
  fs::remove(GetDataPath("adress.dat"));
  fs::remove(GetDataPath("data.ini"));
  // The list is 500 rows longer than kFitAllRows and the longest name is at index kFitAllRows +
  // 480, so measuring just the first kFitAllRows rows would miss it, both in stored order and
  // sorted by name.
  const int count = ui::kFitAllRows + 500, longest_at = count - 20;
  const std::string longest = "Zimmerei und Dachdeckerei Wüstenhöfer";  // sorts last
  for (int i = 0; i < count; ++i) {
    CAdresse a;
    // The records are written straight into the table without Append, so the fields Append would
    // set are filled in by hand: slots count from 0, numbers from 1.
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
  // Rows are found by customer number, not by slot, hence the + 1. The row's position differs from
  // the slot because the list is sorted.
  const int item = list->FindItemByData(longest_at + 1);
  ASSERT_GE(item, 0);
  ASSERT_EQ(list->GetCellText(item, 1), longest);
  // The column must leave at least 32 beyond the bare width of the text.
  EXPECT_GE(list->RelativeWidths()[1], list->StringWidth(longest) + 32);
  list->SelectOnly(item);
  list->EnsureVisible(item);
  pui::ProcessPendingEvents();
  SavePicture(*view, "liste_view_long.png");
  host.Close(view);
  g_AdressDatei.Reset();
  fs::remove(GetDataPath("adress.dat"));
}

// The mass mail through the view's command: the dialog stays open and live
// while the mails go out on their own thread (its fields disabled, a picture
// of it then), every message comes on the UI thread, and "Abbrechen" ends the
// run after the mail in work; the dialog then ends with "Versenden".
TEST(ListeScreens, MassMailDialogStaysLiveAndAbbrechenStopsTheRun) {
  if (!testsupport::SmtpSink::Available()) GTEST_SKIP() << "python3 -m aiosmtpd is not available";
  // Stopping at 40 of 300 leaves enough mails outstanding to tell a stopped run from a finished
  // one.
  constexpr int kKunden = 300, kStopAt = 40;
  g_AdressDatei.Reset();
  fs::remove(GetDataPath("adress.dat"));
  fs::remove(GetDataPath("data.ini"));
  for (int i = 0; i < kKunden; ++i) {
    CAdresse a;
    a.Belegt = 1;
    a.Nummer = a.Extern = i + 1;
    a.Dnr = i;
    a.SetName("Kunde " + std::to_string(i));
    a.kontakt[4] = "kunde" + std::to_string(i) + "@example.org";
    ASSERT_TRUE(g_AdressDatei.Write(a));
  }
  testsupport::SmtpSinkOptions options;
  options.count = kKunden;
  testsupport::SmtpSink sink(LIST_SMTP_SINK, GetProgramDir() + "smtp-widget", options);
  ASSERT_NE(sink.port(), 0);
  ASSERT_TRUE(plat::SaveMailAccount({"127.0.0.1", sink.port(), plat::MailTls::kNone, "", "buero@example.org"}, ""));

  testenv::ScreenHost host({0, 0, 1000, 640});
  auto* view = host.Open(new CListeDlg(host), IDD_LISTE, IDR_LISTE_MENU);
  ASSERT_NE(view, nullptr);
  std::vector<std::string> messages;
  bool on_ui_thread = true;
  ListePorts ports;
  // Replaces the message box with a recorder, so no box waits for an answer. The flag is only ever
  // and-ed: one message on another thread keeps it false.
  ports.message = [&](const std::string& html, unsigned) {
    messages.push_back(html);
    on_ui_thread = on_ui_thread && pui::IsUiThread();
    return plat::kIdOk;
  };
  view->Model().SetPorts(std::move(ports));
  bool stopped = false;
  // The first watch fills in the subject and starts sending, then registers a second watch for the
  // same dialog, which is still open while the mails go out.
  pui::WhenModal([&](const pui::ModalWindow& m) {
    auto* dlg = dynamic_cast<CRundmailDlg*>(m.window);
    if (!dlg) return false;
    dlg->Child<pui::Edit>(IDC_RM_BETREFF)->SetText("Neuigkeiten");
    dlg->OnCommand(::Rundmail::kVersenden);
    // dlg is captured by value because it is a local of the outer callback, which has returned by
    // the time this one runs. The other captures belong to the test body and live until the dialog
    // has ended.
    pui::WhenModal([&, dlg](const pui::ModalWindow& now) {
      // Returning false here is the polling: the watch is asked again until the server has counted
      // 40 mails.
      if (now.window != dlg || sink.Stat("mails") < kStopAt) return false;
      EXPECT_TRUE(dlg->Sending());
      EXPECT_FALSE(dlg->Child<pui::Edit>(IDC_RM_TEXT)->IsEnabled());
      SavePicture(*dlg, "liste_rundmail_senden.png");
      dlg->OnCommand(::Rundmail::kAbbrechen);
      // The button is disabled as soon as the stop is requested, while the dialog itself stays up
      // until the run has ended.
      EXPECT_FALSE(dlg->FindChild(::Rundmail::kAbbrechen)->IsEnabled());
      stopped = true;
      return true;
    });
    return true;
  });
  // Returns only after the dialog has closed, so the checks below see a finished run.
  view->RouteCommand(ID_LISTE_RUNDMAIL);
  EXPECT_TRUE(stopped);
  const int sent = sink.Stat("mails");
  EXPECT_GE(sent, kStopAt);
  // Fewer than 300 shows that the stop took effect; the count may exceed 40 because mails go on
  // arriving between two polls.
  EXPECT_LT(sent, kKunden);
  // Exactly one message is expected, with the number the server counted, so no mail was reported
  // as failed.
  EXPECT_EQ(messages, (std::vector<std::string>{"<strong>Rundmail versandt</strong><br>Es wurden " +
                                                std::to_string(sent) + " E-Mails an den Postausgang übergeben."}));
  EXPECT_TRUE(on_ui_thread);
  // The subject typed into the dialog is stored although the run was broken off.
  EXPECT_EQ(::Rundmail::Load().subject, "Neuigkeiten");
  host.Close(view);
  // Deletes the mail account saved above, so that later tests start without one.
  plat::RegDeleteKey(plat::RegHive::CurrentUser, "Software\\Platform\\Mail");
  g_AdressDatei.Reset();
  fs::remove(GetDataPath("adress.dat"));
}

}  // namespace
