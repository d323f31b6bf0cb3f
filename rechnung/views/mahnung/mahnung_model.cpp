// The dunning view's list, due rule, sums and commands.
#include "views/mahnung/mahnung_model.h"

#include <algorithm>
#include <cstdio>

#include "data/adresse.h"
#include "data/kunden_auszug.h"
#include "data/rechnung.h"
#include "platform/codec.h"
#include "platform/msgbox_flags.h"
#include "ui/list_ctrl_ex_sort.h"
#include "views/liste/beleg_rows.h"
#include "views/liste/rechnung_row.h"

namespace {

using plat::ui::ColumnAlign;

constexpr char k187[] = "<strong>Keine weitere Mahnung möglich</strong><br>Für die ausgewählte Rechnung kann keine "
                        "weitere Mahnung verschickt werden.";
constexpr char k188[] = "<strong>Mahnung nicht fällig</strong><br>Für die ausgewählte Rechnung ist noch keine weitere "
                        "Mahnung fällig, wollen Sie trotzdem die nächste Mahnung drucken?";
constexpr char k189[] = "<strong>Kunde nicht gefunden</strong><br>Die Kundendaten wurden nicht gefunden, eventuell "
                        "wurden die Daten gelöscht. Es kann keine Mahnung für diese Rechnung gedruckt werden.";
constexpr char k190[] = "<strong>Fehler beim Ausdruck</strong><br>Beim Druck der Mahnung ist ein Fehler aufgetreten, "
                        "die Mahnung konnte nicht gedruckt werden. Vorgang wurde abgebrochen.";
constexpr char k193[] = "<strong>Keine Mahnung fällig</strong><br>Zur Zeit müssen keine Rechnungen angemahnt werden, "
                        "wenn Sie für eine bestimmte Rechnung dennoch eine Mahnung versenden möchten, markieren Sie die "
                        "Rechnung in der Liste und wählen Sie \"Nächste Mahnung drucken\".";
constexpr char k194[] = "<strong>Mahnungen drucken</strong><br>Wollen Sie jetzt alle fälligen Mahnungen drucken?";
constexpr char k195[] = "<strong>Fehler beim Drucken</strong><br>Beim Drucken der Mahnungen ist ein Fehler "
                        "aufgetreten. Der Vorgang wurde abgebrochen.";
constexpr char k202[] = "<strong>Rechnung(en) löschen</strong><br>Wollen Sie wirklich die markierte(n) Rechnung(en) "
                        "löschen?";
constexpr char k270[] = "<strong>Keine Mahnung vorhanden</strong><br>Für diese Rechnung wurde bisher keine Mahnung "
                        "gedruckt. Um die nächste Mahnung zu drucken, verwenden Sie bitte die Funktion \"Nächste "
                        "Mahnung\".";
constexpr unsigned kAsk = plat::kMbOkCancel | plat::kMbIconQuestion;

// Levels count from 0, so 1 gives "1.Mahnung"; -1 (not dunned) and other values outside 0 to 4
// give "-".
std::string_view StufenName(int level) {
  static const char* const names[] = {"Zahlungserinnerung", "1.Mahnung", "2.Mahnung", "3.Mahnung", "Letzte Mahnung"};
  return level >= 0 && level < 5 ? names[level] : "-";
}

bool IsListed(CRechnung& r) { return r.Typ != CRechnung::kAngebot && r.GetOffen() > 0; }

}  // namespace

MahnStand MahnStandOf(const CRechnung& r, const CRechnungSettings& settings) { return MahnFolge(settings).Of(r); }

// The days come from the settings' own rule applied to a fixed date.
MahnFolge::MahnFolge(const CRechnungSettings& settings) {
  // Just the distance from this date is kept: if the rule moves 1.1.2000 to 15.1.2000, the stored
  // delay is 14 days.
  const CDatum base(1, 1, 2000);
  for (int level = -1; level < CRechnungSettings::kMahnStufen; ++level) {
    // NextMahnStufe changes both arguments, so it gets copies and the loop counter stays
    // untouched. When it returns false, the slot keeps its default level -1, which means no
    // further letter.
    int next = level;
    CDatum due = base;
    if (settings.NextMahnStufe(next, due)) after_[static_cast<std::size_t>(level + 1)] = {next, due.DaysSince(base)};
  }
}

MahnStand MahnFolge::Of(const CRechnung& r) const {
  int level = -1;
  CDatum date;
  r.GetMahnStand(level, date);
  // The level becomes an array index below, so a value outside -1 to 4 must not pass. Such a
  // document counts as not yet dunned, with the delay running from its own date.
  if (level < -1 || level > 4) {
    level = -1;
    date = r.Date;
  }
  const Next& n = after_[static_cast<std::size_t>(level + 1)];
  MahnStand s;
  if (n.level >= 0) {
    s.next = n.level;
    // A state dated 1.3. with a delay of 14 days is due on 15.3. Without a next level, s.next
    // stays -1 and Due() is false whatever the date.
    s.due = date;
    s.due.AddDays(n.days);
  }
  return s;
}

CMahnungModel::CMahnungModel(MahnungViewPorts ports) : ports_(std::move(ports)), kunden_(AktuellerKundenAuszug()) {
  // The order must match row.cells in RowOf and the footer in SetFooter, eight entries each. The
  // list has no rows until Refresh.
  list_.columns = {{"R.Datum", ColumnAlign::kLeft, ui::kSortDate},         {"R.Nr.", ColumnAlign::kLeft, ui::kSortNumber},
                   {"Kunde", ColumnAlign::kLeft, ui::kSortText},           {"Offen", ColumnAlign::kRight, ui::kSortNumber},
                   {"Mahngeb.", ColumnAlign::kRight, ui::kSortNumber},     {"Mahnstufe", ColumnAlign::kLeft, ui::kSortText},
                   {"Fällig seit", ColumnAlign::kRight, ui::kSortNumber},  {"nächste Mahn.", ColumnAlign::kLeft, ui::kSortDate}};
}

// Empty for a customer no longer in use.
std::string CMahnungModel::Name(std::int32_t kunde) const {
  const int index = kunden_->IndexOf(kunde);
  return index >= 0 ? plat::FromCp1252(kunden_->Name1252(index)) : std::string();
}

// Reads folge_ and today_, so Fill and Rewrite set both before they call it.
views::ViewRow CMahnungModel::RowOf(CRechnung& r, std::int32_t offen) {
  const MahnStand s = folge_.Of(r);
  const bool due = s.Due(today_);
  // Red means due today or earlier, green still waiting; without a next level the cells carry no
  // colour tag.
  const std::string_view colour = s.next < 0 ? "" : (due ? "<red>" : "<green>");
  views::ViewRow row;
  row.cells = {r.Date.Format(),
               views::BelegNummer(r),
               Name(r.iKundennummer),
               views::FormatCents64(offen),
               views::FormatCents64(r.Mahngeb),
               std::string(StufenName(r.Mahnstufe)),
               std::string(colour) + std::to_string(today_.DaysSince(r.Date)) + " Tag(e)",
               s.next < 0 ? "-" : std::string(colour) + s.due.Format()};
  row.image = r.Mahnstufe < 0 ? kBildOhneMahnung : kBildAngemahnt;
  row.data = r.Nummer;
  // The order follows enum Betrag, whose values pick the amount to sum. Due is stored as 1 or 0,
  // so rows with 1, 0 and 1 give a DueCount of 2.
  row.amounts = {offen, r.Mahngeb, due ? 1 : 0};
  return row;
}

void CMahnungModel::Refresh() {
  Fill();
  SetFooter();
}

void CMahnungModel::Fill() {
  folge_ = MahnFolge(settings_);
  today_ = CDatum::Today();
  // Returning nullopt leaves a settled document out of the list. The open amount is handed on so
  // that RowOf need not work it out again.
  list_.rows = views::RowsOfInvoices([this](CRechnung& r) -> std::optional<views::ViewRow> {
    const std::int32_t offen = r.GetOffen();
    if (offen <= 0) return std::nullopt;
    return RowOf(r, offen);
  });
  list_.Sort(0);
}

void CMahnungModel::SetFooter() {
  list_.footer = {"Gesamt:",
                  "",
                  std::to_string(list_.rows.size()) + " offene Rechnung(en)",
                  views::FormatCents64(SumOffen()),
                  views::FormatCents64(SumGebuehren()),
                  "",
                  "",
                  std::to_string(DueCount()) + " fällig"};
}

bool CMahnungModel::Load(int row, CRechnung& r) const { return views::LoadRechnungOfRow(list_, row, r); }

// Replaces one row in place without sorting or dropping it, so the row numbers the view holds stay
// valid. A document just paid in full therefore remains, with 0 open, until the next Refresh.
void CMahnungModel::Rewrite(int row, CRechnung& r) {
  folge_ = MahnFolge(settings_);
  today_ = CDatum::Today();
  list_.rows[static_cast<std::size_t>(row)] = RowOf(r, r.GetOffen());
  SetFooter();
}

bool CMahnungModel::Bearbeiten(int row, plat::ui::Window* parent) {
  CRechnung r;
  if (!Load(row, r) || ports_.edit_document(r, parent) != 1 || !r.Save()) return false;
  Rewrite(row, r);
  return true;
}

bool CMahnungModel::Bezahlen(int row, plat::ui::Window* parent) {
  CRechnung r;
  // No Save here: the pay port has already stored the payment and the document when it returns 1.
  if (!Load(row, r) || ports_.pay(r, parent) != 1) return false;
  Rewrite(row, r);
  return true;
}

bool CMahnungModel::Loeschen(const std::vector<int>& rows) {
  if (rows.empty() || Inform(k202, kAsk | plat::kMbDefButton2) != plat::kIdOk) return false;
  // The list stays as it is until the Refresh after the loop, so the remaining row numbers still
  // point to the right documents. One that cannot be loaded is skipped.
  for (int row : rows) {
    CRechnung r;
    if (Load(row, r)) r.Delete(-1);
  }
  Refresh();
  return true;
}

bool CMahnungModel::KundeAnzeigen(int row) {
  CRechnung r;
  if (!Load(row, r)) return false;
  ports_.show_customer(r.iKundennummer, kModule);
  return true;
}

// Changes r in memory; the callers save it. After a failure they must drop r, since its fee may
// already have been raised.
bool CMahnungModel::PrintNext(CRechnung& r, int stufe, bool in_job) {
  CAdresse kunde;
  if (!kunde.LoadByNummer(r.iKundennummer) || !kunde.Belegt) {
    Inform(k189);
    return false;
  }
  // Fees add up over the levels: 500 cents so far and 250 for this level make 750. This comes
  // before printing because the letter is printed from r.
  r.Mahngeb += settings_.GetMahnGeb(stufe);
  // A single letter is one copy; the batch takes the setting but at least one, so a setting of 0
  // still prints.
  const int copies = in_job ? std::max(1, settings_.GetMahnExemplare(stufe)) : 1;
  for (int i = 0; i < copies; ++i) {
    if (ports_.print_letter(r, kunde, stufe, in_job) != 1) {
      Inform(k190);
      return false;
    }
  }
  // Stamped after the last copy, so a failed print leaves level and date unchanged.
  r.mahnung[stufe] = CDatum::Today();
  r.Mahnstufe = stufe;
  return true;
}

bool CMahnungModel::NaechsteMahnung(int row) {
  CRechnung r;
  if (!Load(row, r)) return false;
  const MahnStand s = MahnStandOf(r, settings_);
  if (s.next < 0) {
    Inform(k187);
    return false;
  }
  // The question appears just for a letter that is not yet due; OK prints it early, which the
  // batch does not offer.
  if (!s.Due(CDatum::Today()) && Inform(k188, kAsk) != plat::kIdOk) return false;
  if (!PrintNext(r, s.next, false) || !r.Save()) return false;
  Rewrite(row, r);
  return true;
}

// The new states are kept until the job has ended: a job that fails at its end
// printed nothing, so no document may be a level higher or charged a fee.
int CMahnungModel::AlleMahnungen() {
  // Counts the rows as last filled; the scan below decides again from the stored documents and
  // today's date.
  if (DueCount() == 0) {
    Inform(k193);
    return 0;
  }
  if (Inform(k194, kAsk) != plat::kIdOk || ports_.begin_job("Mahnungen") != 1) return 0;
  std::vector<CRechnung> printed;
  bool ok = true;
  const CDatum today = CDatum::Today();
  const MahnFolge folge(settings_);
  CRechnung r;
  while (ok && r.ReadNext(nullptr, 0)) {
    if (!IsListed(r)) continue;
    const MahnStand s = folge.Of(r);
    if (!s.Due(today)) continue;
    // The vector gets a copy because r is reused for the next document. The first failure ends the
    // loop.
    if (PrintNext(r, s.next, true)) printed.push_back(r);
    else ok = false;
  }
  if (!ok) r.StopScan();
  int saved = 0;
  // The job is ended even after a failed letter. If that succeeds, the letters before the failure
  // are still saved: with five due and the third failing, two are saved, k195 is shown and the
  // result is 2.
  if (ports_.end_job() == 1) {
    for (CRechnung& done : printed) saved += done.Save() ? 1 : 0;
  } else {
    ok = false;
  }
  if (!ok) {
    Inform(k195);
  } else {
    char text[160];
    std::snprintf(text, sizeof text, "<strong>Mahnungen gedruckt</strong><br>%d Mahnung(en) wurden erfolgreich ausgedruckt.",
                  saved);
    Inform(text);
  }
  Refresh();
  return saved;
}

bool CMahnungModel::NochmalDrucken(int row) {
  CRechnung r;
  if (!Load(row, r)) return false;
  if (r.Mahnstufe < 0) {
    Inform(k270);
    return false;
  }
  CAdresse kunde;
  if (!kunde.LoadByNummer(r.iKundennummer) || !kunde.Belegt) {
    Inform(k189);
    return false;
  }
  // Prints the current level, not the next one, and leaves fee, level and date alone, so there is
  // nothing to save.
  if (ports_.print_letter(r, kunde, r.Mahnstufe, false) != 1) {
    Inform(k190);
    return false;
  }
  return true;
}

int CMahnungModel::Ausgabe(views::ListOutput kind) const {
  return views::RunListOutput(kind, list_.Snapshot(), "Offene Rechnungen am " + CDatum::Today().Format(), "mahnungen",
                              ports_.output);
}
