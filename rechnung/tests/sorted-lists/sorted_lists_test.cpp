// Every module view list whose rows a command acts on, through the real
// widgets: a click on a column heading re-sorts the list, then a command (or a
// double click) on the first row on screen must act on the record that row
// shows, and an export must list the rows in the order on screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/data_path.h"
#include "data/lieferung.h"
#include "data/tables.h"
#include "dialogs/zahlungen/zahlung_edit_model.h"
#include "dialogs/zahlungen/zahlung_ports.h"
#include "fresh_data.h"
#include "listen_env.h"
#include "platform/ui/app.h"
#include "platform/ui/list_clicks.h"
#include "ui/markup_list_ctrl.h"
#include "views/artikel/artikel_dlg.h"
#include "views/einzug/einzug_dlg.h"
#include "views/einzug/einzug_ids.h"
#include "views/journal/journal_dlg.h"
#include "views/journal/journal_ids.h"
#include "views/kundenliste/liste_dlg.h"
#include "views/lieferung/liefer_dlg.h"
#include "views/lieferung/liefer_ids.h"
#include "views/mahnung/mahnung_dlg.h"
#include "views/mahnung/mahnung_ids.h"
#include "views/zahlungen/zahlungen_dlg.h"

namespace {

namespace fs = std::filesystem;
namespace pui = plat::ui;

constexpr int kBearbeiten = 32776;
constexpr int kAnzeigen = 32914;
constexpr int kCsv = 32835;
// Never routed as a command: the test compares against it and double clicks row 0 instead, so it
// has to differ from the command numbers above.
constexpr int kDoubleClick = -1;

// Stays null in both members when the host could not open the view; the test asserts on both
// before touching the list.
struct Opened {
  CScaleDlg* view = nullptr;
  CListCtrlEx* list = nullptr;
};

// Three customers whose file order, name order, number order, date order and
// amount order all differ, each with a document, a payment and a delivery of
// its own, and three articles.
class SortedLists : public listentest::ListenTest {
 protected:
  void SetUp() override {
    ListenTest::SetUp();
    // Each list is later checked for exactly three rows, so deliveries left from elsewhere must
    // not remain when the three below are appended.
    testenv::RemoveTables(std::initializer_list<CDatenDatei*>{&g_LieferungDatei});
    // The first row after sorting tells which column was used. Ascending by number it is Zander
    // (10001), by name or date Albrecht (the 1st), by amount Meier (10000). Changing a value here
    // can change the expected names in the case table.
    const struct {
      const char* name;
      const char* nummer;
      int tag;
      std::int32_t preis;
    } kunden[] = {{"Zander", "10001", 10, 30000}, {"Albrecht", "10003", 1, 20000}, {"Meier", "10002", 5, 10000}};
    std::int32_t beleg = 1;
    for (const auto& k : kunden) {
      CAdresse a;
      a.Kundennummer = k.nummer;
      a.SetName(k.name);
      // The record is appended before a.Nummer is read, because the document and the delivery
      // below are tied to the customer through that number. It is not Kundennummer, the text shown
      // in the list.
      ASSERT_EQ(a.Append(), 1);
      const CRechnung r = AddRechnung(beleg++, CDatum(k.tag, 12, 2026), 0, k.preis, CRechnung::kRechnung, a.Nummer);
      // A tenth is paid one day later, so the payments are 3000, 2000 and 1000 and keep the same
      // order by date and amount as the documents. Paying the same share of each also leaves the
      // open amounts in that order, with Meier lowest. The payment's own name lets an edited
      // payment be told apart from its customer.
      AddZahlung(r, k.preis / 10, CDatum(k.tag + 1, 12, 2026), 0, std::string("Zahlung ") + k.name);
      CLieferung l;
      l.Nummer = a.Nummer;
      l.SetName(std::string("Paket ") + k.name);
      l.Date = CDatum(k.tag, 12, 2026);
      l.Anzahl = 100;
      ASSERT_EQ(l.Append(), 1);
    }
    // By number the order is Zange, Meißel, Ahle, while by name Ahle would come first, so sorting
    // on the wrong one of the two shows up as a different first row.
    AddArtikel("100", "Zange", 1000);
    AddArtikel("300", "Ahle", 500);
    AddArtikel("200", "Meißel", 700);
    // The ports are fetched, changed in one place and set again, so the other entries stay as they
    // were. The payments opener below sets no edit port of its own; its edit command is recorded
    // here, with the name of the payment and not of the customer.
    ZahlungPorts z = GetZahlungPorts();
    z.edit_zahlung = [this](CZahlungEditModel& m, pui::Window*) {
      acted = m.werte.GetName();
      return 0;
    };
    SetZahlungPorts(std::move(z));
  }

  // An unknown number gives "?", which contains none of the expected texts, so a command acting on
  // a wrong record fails the case instead of passing unnoticed.
  static std::string KundeName(std::int32_t nummer) {
    CAdresse a;
    return a.LoadByNummer(nummer) ? a.GetName() : "?";
  }

  // Lets an export run without a user: messages are answered with OK, the file goes to export_path
  // and no browser is started.
  views::ListOutputPorts Output() {
    views::ListOutputPorts p = views::DefaultListOutputPorts();
    p.message = [](const std::string&, unsigned) { return plat::kIdOk; };
    p.save_file = [this](const std::string&, const std::string&, const std::string&) -> std::optional<std::string> {
      return export_path;
    };
    p.open_browser = [](const std::string&) {};
    return p;
  }

  // The list argument is a callable that is applied after the host has opened the view. It may
  // therefore rely on an open view, which the customer list uses to set its ports as well.
  template <class T, class List>
  Opened Open(T* view, int dialog, int menu, List list) {
    if (!host.Open(view, dialog, menu)) return {};
    return {view, list(view)};
  }

  // The openers of the views, with ports that record what a command acted on.
 public:
  // The openers are public because the test body, in a class derived from the fixture, forms
  // pointers such as &SortedLists::Journal; C++ refuses that for protected members named through
  // the base class.
  Opened Journal() {
    JournalViewPorts p = DefaultJournalViewPorts();
    p.edit_document = [this](CRechnung& r, pui::Window*) { return Acted(KundeName(r.iKundennummer)); };
    p.output = Output();
    return Open(new CJournalDlg(host, p), IDD_JOURNAL, IDR_JOURNAL_MENU, [](auto* v) { return v->List(); });
  }
  Opened Mahnungen() {
    MahnungViewPorts p = DefaultMahnungViewPorts();
    p.edit_document = [this](CRechnung& r, pui::Window*) { return Acted(KundeName(r.iKundennummer)); };
    p.output = Output();
    return Open(new CMahnungDlg(host, p), IDD_MAHNUNGEN, IDR_MAHNUNGEN, [](auto* v) { return v->List(); });
  }
  Opened Artikel() {
    ArtikelPorts p = DefaultArtikelPorts();
    // This port answers with a bool, so the 0 from Acted becomes false, again the answer of a
    // cancelled dialog.
    p.edit_artikel = [this](CArtikel& a, pui::Window*) { return Acted(a.GetName()) != 0; };
    p.output = Output();
    return Open(new CArtikelDlg(host, p), 144, 130, [](auto* v) { return v->List(); });
  }
  Opened Zahlungen() {
    ZahlungenViewPorts p = DefaultZahlungenViewPorts();
    p.output = Output();
    return Open(new CZahlungenDlg(host, p), 168, 133, [](auto* v) { return v->List(); });
  }
  Opened Lieferungen() {
    LieferViewPorts p = DefaultLieferViewPorts();
    // Nummer holds the customer's number given in SetUp, so the recorded text is "Albrecht" and
    // not the delivery's own name "Paket Albrecht".
    p.edit_lieferung = [this](CLieferung& l, pui::Window*) { return Acted(KundeName(l.Nummer)); };
    return Open(new CLieferDlg(host, p), IDD_LIEFERUNGEN, IDR_LIEFERUNGEN, [](auto* v) { return v->List(); });
  }
  Opened Einzug() {
    EinzugViewPorts p = DefaultEinzugViewPorts();
    p.edit_document = [this](CRechnung& r, pui::Window*) { return Acted(KundeName(r.iKundennummer)); };
    return Open(new CEinzugDlg(host, p), IDD_EINZUG, IDR_EINZUG, [](auto* v) { return v->Rechnungen(); });
  }
  Opened Kunden() {
    // Unlike the other views, this one gets its ports through its model after it has been opened,
    // not through the constructor.
    return Open(new CListeDlg(host), IDD_LISTE, IDR_LISTE_MENU, [this](CListeDlg* v) {
      ListePorts p;
      p.message = [](const std::string&, unsigned) { return plat::kIdOk; };
      p.save_file = [this](const std::string&, const std::string&, const std::string&) { return export_path; };
      p.open_browser = [](const std::string&) {};
      p.edit = [this](CAdresse& k) { return Acted(k.GetName()) != 0; };
      p.show_customer = [this](std::int32_t nummer) { Acted(KundeName(nummer)); };
      v->Model().SetPorts(std::move(p));
      return v->List();
    });
  }

 protected:
  // Records what a command acted on; answers as a cancelled dialog.
  int Acted(const std::string& what) {
    acted = what;
    return 0;
  }

  // The first item line of the export written, after its title line.
  std::string ExportedFirstRow() const {
    // If no file was written, both reads fail and the result is empty, so the search for the
    // expected text fails too. Binary mode may leave a carriage return at the end, which a
    // substring search does not mind.
    std::ifstream in(export_path, std::ios::binary);
    std::string title, first;
    std::getline(in, title);
    std::getline(in, first);
    return first;
  }

  // Written by the ports while a command runs, or by the test from the export file. It is cleared
  // before each case so that an earlier result cannot satisfy a later one.
  std::string acted;
  std::string export_path = GetDataPath("sortiert.csv");
};

TEST_F(SortedLists, CommandsAndExportsFollowTheOrderOnScreenAfterAHeadingClick) {
  // Expected texts follow from an ascending sort of the SetUp data. For example, dunning by days
  // due starts with Zander: a document of 10 December has been due for fewer days than those of
  // the 1st and the 5th. The CSV cases look for a text within the exported line, such as the
  // number 10001 for the customer list.
  const struct {
    const char* what;
    Opened (SortedLists::*open)();
    int column;          // the heading clicked
    int command;         // on the first row on screen
    const char* expected;  // what that row shows
  } cases[] = {
      {"customer list: edit", &SortedLists::Kunden, 0, kBearbeiten, "Zander"},
      {"customer list: double click", &SortedLists::Kunden, 0, kDoubleClick, "Zander"},
      {"customer list: show customer", &SortedLists::Kunden, 0, kAnzeigen, "Zander"},
      {"customer list: CSV", &SortedLists::Kunden, 0, kCsv, "10001"},
      {"journal: edit", &SortedLists::Journal, 3, kBearbeiten, "Albrecht"},
      {"journal: double click", &SortedLists::Journal, 3, kDoubleClick, "Albrecht"},
      {"journal: CSV", &SortedLists::Journal, 3, kCsv, "Albrecht"},
      {"journal by date: edit", &SortedLists::Journal, 0, kBearbeiten, "Albrecht"},
      {"journal by amount open: edit", &SortedLists::Journal, 6, kBearbeiten, "Meier"},
      {"journal by gross amount: double click", &SortedLists::Journal, 5, kDoubleClick, "Meier"},
      {"dunning: edit", &SortedLists::Mahnungen, 2, kBearbeiten, "Albrecht"},
      {"dunning: CSV", &SortedLists::Mahnungen, 2, kCsv, "Albrecht"},
      {"dunning by amount open: edit", &SortedLists::Mahnungen, 3, kBearbeiten, "Meier"},
      {"dunning by days due: edit", &SortedLists::Mahnungen, 6, kBearbeiten, "Zander"},
      {"articles: edit", &SortedLists::Artikel, 0, kBearbeiten, "Zange"},
      {"articles: double click", &SortedLists::Artikel, 0, kDoubleClick, "Zange"},
      {"articles: CSV", &SortedLists::Artikel, 0, kCsv, "Zange"},
      {"payments: edit", &SortedLists::Zahlungen, 1, kBearbeiten, "Zahlung Albrecht"},
      {"payments: CSV", &SortedLists::Zahlungen, 1, kCsv, "Albrecht"},
      {"payments by date: edit", &SortedLists::Zahlungen, 0, kBearbeiten, "Zahlung Albrecht"},
      {"payments by amount: edit", &SortedLists::Zahlungen, 5, kBearbeiten, "Zahlung Meier"},
      {"direct debit: edit", &SortedLists::Einzug, 3, kBearbeiten, "Albrecht"},
      {"direct debit: double click", &SortedLists::Einzug, 3, kDoubleClick, "Albrecht"},
      {"direct debit by date: edit", &SortedLists::Einzug, 0, kBearbeiten, "Albrecht"},
      {"deliveries: edit", &SortedLists::Lieferungen, 2, kBearbeiten, "Albrecht"},
      {"deliveries: double click", &SortedLists::Lieferungen, 2, kDoubleClick, "Albrecht"},
      {"deliveries by date: edit", &SortedLists::Lieferungen, 0, kBearbeiten, "Albrecht"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    acted.clear();
    // An export left by the previous case would otherwise be read as the result of this one.
    // Removing a file that does not exist is no error.
    fs::remove(export_path);
    const Opened o = (this->*c.open)();
    ASSERT_NE(o.view, nullptr);
    ASSERT_NE(o.list, nullptr);
    ASSERT_EQ(o.list->ItemCount(), 3);
    ASSERT_TRUE(pui::ClickColumnHeading(*o.list, c.column));
    // Pending events are worked off before a row is picked, so that row 0 means the first row
    // after the sort.
    pui::ProcessPendingEvents();
    if (c.command == kDoubleClick) {
      EXPECT_TRUE(pui::DoubleClickItem(*o.list, 0));
    } else {
      // A routed command works on the selection, so the first row is selected first; a double
      // click names its row itself.
      o.list->SelectOnly(0);
      pui::ProcessPendingEvents();
      o.view->RouteCommand(c.command);
    }
    pui::ProcessPendingEvents();
    // An export calls no recording port, so its result is taken from the file and then checked
    // like the others.
    if (c.command == kCsv) acted = ExportedFirstRow();
    EXPECT_NE(acted.find(c.expected), std::string::npos) << acted;
    // Closed before the next case opens its view, since the ports of this one write into the same
    // fixture members.
    testenv::ScreenHost::Close(o.view);
  }
  fs::remove(export_path);
}

}  // namespace
