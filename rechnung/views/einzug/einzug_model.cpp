// The direct-debit view's lists, sums and commands.
#include "views/einzug/einzug_model.h"

#include <algorithm>
#include <cstdio>

#include "banking/ls_buchung.h"
#include "core/dtaus_datei.h"
#include "core/int_text.h"
#include "data/adresse.h"
#include "data/ls_einzug.h"
#include "data/rechnung.h"
#include "data/settings_rechnung.h"
#include "platform/codec.h"
#include "platform/msgbox_flags.h"
#include "ui/list_ctrl_ex_sort.h"
#include "ui/rich_text_layout.h"
#include "views/einzug/einzug_dtaus.h"
#include "views/liste/beleg_rows.h"
#include "views/liste/month_period.h"

namespace {

using plat::ui::ColumnAlign;

// Keeps the open documents of a month and the pending orders as row lists and carries out the
// view's commands on them. A command that edits one row loads its record again, hands it to a port
// and then replaces the row. SetFooters has to follow each change of rows, because the sums are
// taken from them. A document's Lastschrift mark and its order belong together: Einziehen sets the
// mark, LastschriftenLoeschen clears it, and FillRechnungen leaves marked documents out.
constexpr char k224[] = "<strong>Lastschriften löschen</strong><br>Wollen Sie wirklich %d Lastschrift(en) löschen?";
constexpr char k226[] = "<strong>Eigene Bankverbindung fehlt</strong><br>Ihre eigene Bankverbindung wurde noch nicht "
                        "eingetragen oder ist fehlerhaft. Bitte geben Sie ihre eigene Bankverbindung unter "
                        "[Grundeinstellungen] -> [Bank] an.";
constexpr char k229[] = "<strong>DTAUS-Datei erstellen</strong><br>Sollen alle Lastschriften, nach dem Erstellen der "
                        "Datei, als 'Bezahlt' eingetragen werden?";
constexpr char k230[] = "<strong>Fehler beim Erstellen der DTAUS-Datei</strong><br>Die Datei konnte nicht unter dem "
                        "folgenden Namen gespeichert werden.<br><br>";
constexpr char k231[] = "<strong>DTAUS-Datei erstellt</strong><br>Die DTAUS-Datei wurde erfolgreich erstellt unter:<br>";
constexpr char kGeaendert[] = "<strong>Lastschrift nicht erstellt</strong><br>Die Rechnung wurde inzwischen bezahlt, "
                              "geändert oder ist bereits zum Einzug vorgemerkt. Es wurde keine Lastschrift erstellt.";
// The second button, Cancel, is the default, so pressing Enter alone deletes nothing.
constexpr unsigned kAsk = plat::kMbOkCancel | plat::kMbIconQuestion | plat::kMbDefButton2;

}  // namespace

CLsEinzug MakeLsEinzug(CRechnung& r, const CAdresse& kunde) {
  CLsEinzug o;
  o.Nummer = kunde.Nummer;
  // The order's Extern holds the document's Nummer, by which LastschriftenLoeschen finds the
  // document again; the purpose line shows the document's own Extern instead.
  o.Extern = r.Nummer;
  o.Date = CDatum::Today();
  o.Betrag = r.GetOffenGesamt();
  char zweck[96];
  // The year is cut to two digits with a leading zero: document 123 of 2005 for customer 10010
  // gives "RN 123/05 KN 10010".
  std::snprintf(zweck, sizeof zweck, "RN %d/%02d KN %s", r.Extern, r.Date.GetYear() % 100,
                kunde.GetKundennummer().c_str());
  o.Verwendung1 = plat::CutChars(zweck, 27);
  o.Verwendung2.clear();
  o.Konto.SetBlz(kunde.Konto.Blz);
  o.Konto.SetKto(kunde.Konto.Kto);
  o.Konto.Inhaber = plat::CutChars(kunde.Konto.Inhaber, 29);
  o.Konto.Bank = plat::CutChars(kunde.Konto.Bank, 27);
  return o;
}

CEinzugModel::CEinzugModel(EinzugViewPorts ports) : ports_(std::move(ports)) {
  rechnungen_.columns = views::RechnungColumns();
  // LastschriftRowOf and SetFooters fill their cells in this column order, so the three have to
  // change together.
  lastschriften_.columns = {{"Kunde/Kto-Inh.", ColumnAlign::kLeft, ui::kSortText},
                            {"Verwendungszweck", ColumnAlign::kLeft, ui::kSortText},
                            {"Konto", ColumnAlign::kLeft, ui::kSortText},
                            {"BLZ", ColumnAlign::kLeft, ui::kSortText},
                            {"Betrag", ColumnAlign::kRight, ui::kSortNumber}};
  // Only the period is set here; the lists stay empty until Refresh.
  views::SetMonthPeriod(CDatum::Today(), von_, bis_);
}

std::string CEinzugModel::Title() const { return PeriodTitle("Offene Rechnungen", von_, bis_); }

void CEinzugModel::Refresh() {
  FillRechnungen();
  FillLastschriften();
  SetFooters();
}

views::ViewRow CEinzugModel::LastschriftRowOf(const CLsEinzug& o) {
  views::ViewRow row;
  row.cells = {o.Konto.Inhaber, o.Verwendung1 + " " + o.Verwendung2, o.Konto.Kto, o.Konto.Blz,
               views::FormatCents64(o.Betrag)};
  // The slot identifies the order whatever the sorting; LoadLastschrift reads the record through
  // it.
  row.data = o.Dnr;
  // The sum is built from these cents, not from the formatted cell.
  row.amounts[kBetrag] = o.Betrag;
  return row;
}

// The documents of the period that are still open and have no pending order
// (quotes never are: nothing is open of them).
void CEinzugModel::FillRechnungen() {
  rechnungen_.rows = views::RowsInPeriod(von_, bis_, [this](CRechnung& r) -> std::optional<views::ViewRow> {
    if (r.Lastschrift || r.GetOffen() <= 0) return std::nullopt;
    return RechnungRowOf(r);
  });
}

void CEinzugModel::FillLastschriften() {
  lastschriften_.rows.clear();
  for (const CLsEinzug& o : PendingLsEinzuege()) lastschriften_.rows.push_back(LastschriftRowOf(o));
}

void CEinzugModel::SetFooters() {
  rechnungen_.footer = views::RechnungFooter(rechnungen_);
  lastschriften_.footer = {"Gesamt:", "", "", "", views::FormatCents64(SumLastschriften())};
}

// Only the documents depend on the month. The pending orders are listed whatever their date, so
// they are not read again.
void CEinzugModel::Step(int delta) {
  views::StepMonthPeriod(delta, von_, bis_);
  FillRechnungen();
  SetFooters();
}

// Looks only at lengths, not at which characters the bank code and account number contain.
bool CEinzugModel::IsOwnBankValid() {
  const CBankKonto eigene = CRechnungSettings().GetEigeneBank();
  return eigene.Blz.size() == 8 && !eigene.Kto.empty() && !eigene.Inhaber.empty();
}

bool CEinzugModel::LoadRechnung(int row, CRechnung& r) const { return views::LoadRechnungOfRow(rechnungen_, row, r); }

bool CEinzugModel::LoadLastschrift(int row, CLsEinzug& o) const {
  if (row < 0 || row >= static_cast<int>(lastschriften_.rows.size())) return false;
  // The slot may have been freed since the list was filled, hence the test of Belegt after
  // loading.
  return o.Load(static_cast<int>(lastschriften_.rows[static_cast<std::size_t>(row)].data)) && o.Belegt;
}

bool CEinzugModel::StillCollectable(std::int32_t nummer, std::int32_t offen_gesamt) const {
  CRechnung now;
  // The total must equal the proposed one: if 119.00 was open and 50.00 has been paid meanwhile,
  // 69.00 no longer matches and no order is made.
  return now.LoadByNummer(nummer) && now.Belegt && !now.Lastschrift && now.GetOffen() > 0 &&
         now.GetOffenGesamt() == offen_gesamt;
}

// The document is read again after the dialog: another copy may have collected
// or paid it meanwhile. Its mark is set only once the order is stored.
bool CEinzugModel::Einziehen(int row, plat::ui::Window* parent) {
  CRechnung r;
  CAdresse kunde;
  if (!LoadRechnung(row, r) || !kunde.LoadByNummer(r.iKundennummer) || !kunde.Belegt) return false;
  CLsEinzug order = MakeLsEinzug(r, kunde);
  // Taken before the dialog, where the user may change the amount; comparing the edited amount
  // would refuse each such order.
  const std::int32_t proposed = order.Betrag;
  if (!ports_.edit_order(order, parent)) return false;
  if (!StillCollectable(r.Nummer, proposed)) {
    Inform(kGeaendert);
    Refresh();
    // True although no order was made, since the refreshed lists have to be shown.
    return true;
  }
  if (!order.Append()) return false;
  // The mark goes into a freshly read record, as saving r would overwrite what was changed in the
  // document during the dialog.
  CRechnung now;
  now.LoadByNummer(r.Nummer);
  now.Lastschrift = 1;
  if (!now.Save()) {
    // Without its mark the document would be offered for collection again, so the stored order is
    // taken back.
    order.Belegt = 0;
    order.Save();
    Refresh();
    return true;
  }
  std::erase_if(rechnungen_.rows, [&](const views::ViewRow& v) { return v.data == r.Nummer; });
  lastschriften_.rows.push_back(LastschriftRowOf(order));
  SetFooters();
  return true;
}

bool CEinzugModel::Bearbeiten(int row, plat::ui::Window* parent) {
  CRechnung r;
  if (!LoadRechnung(row, r) || ports_.edit_document(r, parent) != 1 || !r.Save()) return false;
  // The row is replaced without testing it against the list's conditions: a document with nothing
  // left open stays visible until the next fill.
  rechnungen_.rows[static_cast<std::size_t>(row)] = RechnungRowOf(r);
  SetFooters();
  return true;
}

bool CEinzugModel::Bezahlen(int row, plat::ui::Window* parent) {
  CRechnung r;
  // No Save here, unlike in Bearbeiten: the port stores payment and document itself.
  if (!LoadRechnung(row, r) || ports_.pay(r, parent) != 1) return false;
  rechnungen_.rows[static_cast<std::size_t>(row)] = RechnungRowOf(r);
  SetFooters();
  return true;
}

bool CEinzugModel::Loeschen(const std::vector<int>& rows) {
  if (!views::DeleteRechnungRows(rechnungen_, rows, ports_.message)) return false;
  SetFooters();
  return true;
}

bool CEinzugModel::KundeAnzeigen(int row) {
  CRechnung r;
  if (!LoadRechnung(row, r)) return false;
  ports_.show_customer(r.iKundennummer, kModule);
  return true;
}

bool CEinzugModel::LastschriftAendern(int row, plat::ui::Window* parent) {
  CLsEinzug o;
  if (!LoadLastschrift(row, o) || !ports_.edit_order(o, parent) || !o.Save()) return false;
  lastschriften_.rows[static_cast<std::size_t>(row)] = LastschriftRowOf(o);
  SetFooters();
  return true;
}

// The document of each deleted order loses its mark, so the next fill lists it again.
bool CEinzugModel::LastschriftenLoeschen(const std::vector<int>& rows) {
  if (rows.empty() || Inform(WithNumber(k224, static_cast<std::int64_t>(rows.size())), kAsk) != plat::kIdOk) return false;
  // Slots are collected and the rows removed after the loop, since removing row 2 at once would
  // turn row 5 into row 4 and the remaining indices would miss.
  std::vector<std::intptr_t> gone;
  for (int row : rows) {
    CLsEinzug o;
    if (!LoadLastschrift(row, o)) continue;
    // The order goes only with its document's mark; an order that stays keeps it.
    CRechnung r;
    // An order whose document is gone or carries no mark is deleted on its own.
    const bool marked = r.LoadByNummer(o.Extern) && r.Belegt && r.Lastschrift;
    if (marked) {
      r.Lastschrift = 0;
      // The mark could not be cleared, so this order stays and the next one is tried.
      if (!r.Save()) continue;
    }
    o.Belegt = 0;
    if (o.Save()) {
      gone.push_back(o.Dnr);
    } else if (marked) {
      // The order is still stored, so its document gets the mark back.
      r.Lastschrift = 1;
      r.Save();
    }
  }
  std::erase_if(lastschriften_.rows,
                [&](const views::ViewRow& v) { return std::find(gone.begin(), gone.end(), v.data) != gone.end(); });
  SetFooters();
  return !gone.empty();
}

void CEinzugModel::BookWritten(const std::vector<CLsEinzug>& written) const {
  for (const CLsEinzug& o : written) BookLsEinzugIfUnchanged(o, o.Betrag);
}

// All orders go into the file whatever is selected; exactly those are booked.
bool CEinzugModel::DtausDatei() {
  if (lastschriften_.rows.empty()) return false;
  if (!IsOwnBankValid()) {
    Inform(k226);
    return false;
  }
  const std::optional<std::string> path = ports_.save_file("Bankdatei|dtaus0||", "dtaus0");
  if (!path) return false;
  const int answer = Inform(k229, plat::kMbYesNoCancel | plat::kMbIconQuestion);
  // No writes the file without booking; any answer besides Yes and No ends the command before
  // anything is written.
  if (answer != plat::kIdYes && answer != plat::kIdNo) return false;
  // Read from storage, not from the rows. The same vector is written and booked, so an order added
  // meanwhile by another copy cannot be booked without being in the file.
  const std::vector<CLsEinzug> orders = PendingLsEinzuege();
  CDtausDatei file;
  if (!BuildDtausDatei(orders, CRechnungSettings().GetEigeneBank(), file) || ports_.write_file(file, *path) != 1) {
    // The message is rich text, so characters of the path that would count as markup are escaped.
    Inform(k230 + ui::EscapeRichText(*path));
    return false;
  }
  // Booking waits until the file is written; after a failed write the orders stay pending.
  if (answer == plat::kIdYes) BookWritten(orders);
  Refresh();
  Inform(k231 + ui::EscapeRichText(*path));
  return true;
}

bool CEinzugModel::OnlineEinziehen(plat::ui::Window* parent) {
  if (!IsOwnBankValid()) {
    Inform(k226);
    return false;
  }
  // With no orders listed the dialog is not opened; when it reports nothing collected, the lists
  // stay as they are.
  if (lastschriften_.rows.empty() || !ports_.collect_online(parent)) return false;
  Refresh();
  return true;
}
