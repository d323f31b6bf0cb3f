// The payments page's list and commands, the dunning values and the sheet's
// result.
#include "dialogs/zahlungen/zahlungen_sheet.h"

#include <cstdio>

#include "core/money.h"
#include "data/kunden_zahlung.h"
#include "data/rechnung.h"
#include "data/zahlart.h"
#include "dialogs/zahlungen/storno.h"
#include "dialogs/zahlungen/zahlung_dialogs.h"
#include "dialogs/zahlungen/zahlung_ports.h"
#include "platform/msgbox_flags.h"
#include "ui/list_ctrl_ex_sort.h"

namespace {

using plat::ui::ColumnAlign;

// Keeps the rows of one document's payments in step with the stored records and works out what the
// sheet changes in the document. A command stores its change first and touches rows, footer and
// changed_ only after that succeeded, so a cancelled or failed command leaves the list alone.
// Dunning values are edited in a copy. Finish joins both parts when the sheet closes: payments
// through the difference of the sums, dunning values through a comparison with the document.
constexpr char kZahlungLoeschen[] =
    "<strong>Zahlung löschen</strong><br>Wollen Sie die markierte Zahlung wirklich löschen?";
constexpr char kStornieren[] =
    "<strong>Stornieren</strong><br>Soll eine Stornierung für die markierte Zahlung eingefügt werden.";

bool Ask(const char* text) {
  return GetZahlungPorts().message(text, plat::kMbOkCancel | plat::kMbIconQuestion) == plat::kIdOk;
}

}  // namespace

CZahlungListe::CZahlungListe(const CRechnung& r)
    : nummer_(r.Nummer), kunde_(r.iKundennummer), rnr_(r.Extern), datum_(r.Date) {
  list_.columns = {{"Datum", ColumnAlign::kLeft, ui::kSortDate},
                   {"Notiz", ColumnAlign::kLeft, ui::kSortText},
                   {"Zahlart", ColumnAlign::kLeft, ui::kSortText},
                   {"Betrag", ColumnAlign::kRight, ui::kSortNumber}};
  Fill();
}

void CZahlungListe::Fill() {
  CKundenZahlung z;
  // The walk starts with a fresh record and filters by the document's record number, not by the
  // number printed on it.
  while (z.ReadNext(nullptr, 0))
    if (z.Nummer == nummer_) Add(z);
  SetFooter();
}

void CZahlungListe::Add(const CKundenZahlung& z) {
  views::ViewRow row;
  row.cells = {z.Date.Format(), z.GetName(), GetZahlartText(z.Zahlart), FormatCents(z.Betrag)};
  row.image = GetZahlartImage(z.Zahlart);
  row.data = z.Dnr;
  row.amounts[0] = z.Betrag;
  // Dnr identifies the row, so an edited payment replaces its row in place and a new one goes to
  // the end.
  const int at = list_.Find(z.Dnr);
  if (at >= 0) list_.rows[static_cast<std::size_t>(at)] = row;
  else list_.rows.push_back(row);
}

std::int64_t CZahlungListe::Summe() const { return list_.Sum(0); }

void CZahlungListe::SetFooter() { list_.footer = {"Gesamt:", "", "", views::FormatCents64(Summe())}; }

std::string CZahlungListe::DruckTitel() const {
  char text[80];
  // Number 1042 with a document date in 2005 gives "1042/05".
  std::snprintf(text, sizeof text, "Zahlungen zur Rechnung %d/%02d", rnr_, datum_.GetYear() % 100);
  return text;
}

bool CZahlungListe::Load(int row, CKundenZahlung& z) const {
  // A row of -1, meaning no selection, is refused here, before the caller asks or edits anything.
  if (row < 0 || row >= static_cast<int>(list_.rows.size())) return false;
  // The row carries display values, so the record itself is loaded again by its Dnr and must still
  // be Belegt.
  return z.Load(static_cast<int>(list_.rows[static_cast<std::size_t>(row)].data)) && z.Belegt;
}

bool CZahlungListe::Neu(plat::ui::Window* parent) {
  CKundenZahlung z;
  z.Nummer = nummer_;
  z.Extern = kunde_;
  if (EditKundenZahlung(z, parent) != 1 || !z.Append()) return false;
  Add(z);
  SetFooter();
  changed_ = true;
  return true;
}

bool CZahlungListe::Bearbeiten(int row, plat::ui::Window* parent) {
  CKundenZahlung z;
  if (!Load(row, z) || EditKundenZahlung(z, parent) != 1 || !z.Save()) return false;
  Add(z);
  SetFooter();
  changed_ = true;
  return true;
}

bool CZahlungListe::Loeschen(int row) {
  CKundenZahlung z;
  if (!Load(row, z) || !Ask(kZahlungLoeschen) || !z.Delete(-1)) return false;
  list_.rows.erase(list_.rows.begin() + row);
  SetFooter();
  changed_ = true;
  return true;
}

bool CZahlungListe::Stornieren(int row) {
  CKundenZahlung z;
  if (!Load(row, z) || !Ask(kStornieren)) return false;
  // The original payment stays in the list; 2500 and its cancellation of -2500 cancel out in the
  // footer's sum.
  CKundenZahlung storno = MakeStorno(z);
  if (!storno.Append()) return false;
  Add(storno);
  SetFooter();
  changed_ = true;
  return true;
}

CMahnungWerte CMahnungWerte::Of(const CRechnung& r) {
  CMahnungWerte w;
  w.stufe = r.Mahnstufe;
  w.mahngeb = r.Mahngeb;
  for (int n = 0; n < kStufen; ++n) w.daten[static_cast<std::size_t>(n)] = r.mahnung[n];
  return w;
}

bool CMahnungWerte::Differs(const CRechnung& r) const {
  if (stufe != r.Mahnstufe || mahngeb != r.Mahngeb) return true;
  for (int n = 0; n < kStufen; ++n)
    if (daten[static_cast<std::size_t>(n)].Differs(r.mahnung[n])) return true;
  return false;
}

void CMahnungWerte::CopyTo(CRechnung& r) const {
  r.Mahnstufe = stufe;
  r.Mahngeb = mahngeb;
  for (int n = 0; n < kStufen; ++n) r.mahnung[n] = daten[static_cast<std::size_t>(n)];
}

// The opening sum is read from zahlungen, so summe_anfang_ must stay declared after it in the
// class.
CZahlungenSheet::CZahlungenSheet(const CRechnung& r)
    : zahlungen(r), mahnung(CMahnungWerte::Of(r)), summe_anfang_(zahlungen.Summe()) {}

int CZahlungenSheet::Finish(CRechnung& r, bool ok) const {
  int changed = 0;
  if (zahlungen.Changed()) {
    const std::int32_t vorher = r.Bezahlt;
    // With Bezahlt at 7000 and a sum that fell from 5000 to 3000, the difference of -2000 leaves
    // 5000.
    AddBezahlt(r.Bezahlt, zahlungen.Summe() - summe_anfang_);
    // Changes that cancel out, such as a payment added and deleted again, leave Bezahlt as it was
    // and do not count as a change.
    changed = r.Bezahlt != vorher ? 1 : 0;
  }
  if (ok && mahnung.Differs(r)) {
    mahnung.CopyTo(r);
    changed = 1;
  }
  return changed;
}
