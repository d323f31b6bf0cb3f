// The address view's state and what its customer commands do.
#include "views/adressen/adress_view_model.h"

#include <algorithm>
#include <cstdio>

#include "core/money.h"
#include "data/adresse.h"
#include "data/kunden_zahlung.h"
#include "data/lieferung.h"
#include "data/rechnung.h"
#include "data/settings_cache.h"
#include "data/settings_rechnung.h"
#include "editor/rechnung_nummer.h"
#include "platform/codec.h"
#include "platform/msgbox_flags.h"
#include "res/strings.h"
#include "views/adressen/adress_ids.h"
#include "views/adressen/adress_ports.h"
#include "views/adressen/adress_strings.h"
#include "views/liste/beleg_rows.h"

namespace {

// Holds what is shown of one customer and carries out the commands on it. Start loads the index,
// the lists and the row labels, and ShowCustomer then fills the panels, groups, memo and document
// rows from the stored records; the sum row is computed from those rows. Run asks IsEnabled first
// and passes the command to a method that works on records loaded by number, with dialogs and
// output reached through GetAdressPorts. After a change the row, the list or the customer is
// brought up to date, so Start has to come before the commands.
constexpr const char* kFieldKey = "Field";
// One kind per panel row, fourteen in all, the first seven for panel 0. A 0 leaves its row empty,
// here the last row of each panel.
constexpr const char* kFieldDefault = "1,2,3,4,5,6,0,7,8,10,9,11,12,0";
// A kind is also the offset of its label from text 2160: 6 is 2166 "Land", 11 is 2171 "E-Mail", 12
// is 2172 "Homepage".
constexpr int kKindLand = 6;
constexpr int kKindMail = 11;
constexpr int kKindWeb = 12;

std::string MemoAsHtml(const std::string& memo) {
  std::string out;
  for (std::size_t i = 0; i < memo.size(); ++i) {
    // Only a return directly before a line feed is dropped, so "a\r\nb" gives "a<br>b" with a
    // single break.
    if (memo[i] == '\r' && i + 1 < memo.size() && memo[i + 1] == '\n') continue;
    if (memo[i] == '\n') out += "<br>";
    else out += memo[i];
  }
  return out;
}

bool StartsNoCase(const std::string& text, const std::string& prefix) {
  return plat::EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

// Run uses this list to claim its disabled commands, so an id added to the switch there belongs
// here too.
bool IsAdressViewCommand(int id) {
  static constexpr int kIds[] = {ID_ADRESSE_NEU,       ID_ADRESSE_BEARBEITEN, ID_ADRESSE_LOESCHEN, ID_ZURUECKBLAETTERN,
                                 ID_VORBLAETTERN,      ID_RECHNUNG_NEU,       ID_RECHNUNG_AENDERN, ID_RECHNUNG_LOESCHEN,
                                 ID_RECHNUNG_DRUCKEN,  ID_LIEFERSCHEIN_DRUCKEN, ID_NACHNAHME,     ID_PDF_SPEICHERN,
                                 ID_PDF_MAIL,          ID_BEZAHLEN,           ID_ZAHLUNGEN,        ID_MAHNDATEN,
                                 ID_LIEFERUNG};
  return std::find(std::begin(kIds), std::end(kIds), id) != std::end(kIds);
}

namespace {

void DeletePaymentsOf(std::int32_t kunde) {
  // The matches are collected first and deleted afterwards, so the table is not changed while it
  // is being read through.
  std::vector<CKundenZahlung> payments;
  CKundenZahlung z;
  while (z.ReadNext(nullptr, 0))
    if (z.Extern == kunde) payments.push_back(z);
  for (CKundenZahlung& p : payments) p.Delete(-1);
}

// The document list's columns: 1 and 3 to 5 right-aligned, all sorted as text.
std::vector<views::ViewColumn> DocumentColumns() {
  std::vector<views::ViewColumn> columns;
  // The seven titles are texts 2080 to 2086; DocumentRowOf and SetFooter fill their cells in the
  // same order.
  for (int c = 0; c < 7; ++c) {
    const bool right = c == 1 || c == 3 || c == 4 || c == 5;
    columns.push_back({AdressString(2080 + c), right ? plat::ui::ColumnAlign::kRight : plat::ui::ColumnAlign::kLeft, 0});
  }
  return columns;
}

}  // namespace

CAdressViewModel::CAdressViewModel(plat::ui::Window* parent)
    : parent_(parent), current_(CRechnungSettings().Get(settings::kLastKnr)) {
  list_.columns = DocumentColumns();
  // SumTotal and SumOpen read footer cells 3 and 5 by index, so the footer must exist before a
  // customer is shown.
  SetFooter();
}

void CAdressViewModel::Start() {
  index_.Reload();
  laender_.Load();
  gruppen_liste_.Load();
  // Has to run before ShowCustomer, which fills only rows that have a label.
  ReadFieldKinds();
  // The remembered or preselected customer may no longer be in the index; then the first one is
  // taken, or -1 when the index is empty.
  if (current_ < 0 || index_.IndexOf(current_) < 0) current_ = index_.GetCount() > 0 ? index_.GetId(0) : -1;
  ShowCustomer(current_);
}

void CAdressViewModel::Finish() const { CRechnungSettings().Set(settings::kLastKnr, current_); }

std::string CAdressViewModel::KindLabel(int kind) {
  // Kinds 13 to 15 are the free fields 0 to 2, whose labels come from the settings instead of the
  // string table.
  if (kind >= 13 && kind <= 15) return CRechnungSettings().GetFeld(kind - 13);
  return AdressString(2160 + kind);
}

void CAdressViewModel::ReadFieldKinds() {
  const std::string text = CRechnungSettings().GetString(kFieldKey, kFieldDefault);
  std::array<int, kRows> kinds{};
  std::size_t at = 0;
  for (int& k : kinds) {
    const std::size_t comma = text.find(',', at);
    // A missing entry counts as 0, and so does text that is no number. After the last comma the
    // length is huge, and substr cuts it at the end of the text.
    const int v = at < text.size() ? std::atoi(text.substr(at, comma - at).c_str()) : 0;
    // Limits the kind to the known range; "1,99" gives kind 1 and then 0 for the other thirteen
    // rows.
    k = v >= 0 && v < CAdresse::kFeldKinds ? v : 0;
    at = comma == std::string::npos ? text.size() : comma + 1;
  }
  kinds_ = kinds;
  for (int row = 0; row < kRows; ++row) labels_[row] = kinds_[row] == 0 ? std::string() : KindLabel(kinds_[row]);
}

void CAdressViewModel::SetKinds(const std::array<int, kRows>& kinds) {
  std::string text;
  for (int k : kinds) text += (text.empty() ? "" : ",") + std::to_string(k);
  CRechnungSettings().WriteString(kFieldKey, text);
  // Reading the text back applies the same range check as at the start and rebuilds the labels
  // before the values are filled again.
  ReadFieldKinds();
  ShowCustomer(current_);
}

std::string CAdressViewModel::PanelCaption(int panel) const {
  std::string caption = AdressString(panel == 0 ? 162 : 163);
  // Rows 0 to 6 or 7 to 13. A row without a label still adds its line break, which keeps the
  // following labels on their own lines.
  for (int row = panel * 7; row < panel * 7 + 7; ++row)
    caption += "\n" + labels_[row] + (labels_[row].empty() ? "" : ":");
  return caption;
}

int CAdressViewModel::RowLink(int row) const {
  // at() throws for a row outside 0 to 13.
  const int kind = kinds_.at(static_cast<std::size_t>(row));
  return kind == kKindMail ? 1 : kind == kKindWeb ? 2 : 0;
}

void CAdressViewModel::ShowCustomer(std::int32_t nummer) {
  current_ = nummer;
  index_.Find(nummer);
  // Emptied before loading, so no panel value, group or memo of the previous customer remains when
  // there is none to show or loading fails.
  gruppen_.clear();
  values_ = {};
  images_.fill(-1);
  memo_.clear();
  CAdresse a;
  if (nummer < 0) {
    list_.rows.clear();
    SetFooter();
    return;
  }
  if (!a.LoadByNummer(nummer)) return;
  for (int row = 0; row < kRows; ++row) {
    if (labels_[row].empty()) continue;
    values_[row] = a.GetFeldText(kinds_[row]);
    if (kinds_[row] == kKindLand) images_[row] = laender_.GetSymbol(a.Land);
  }
  for (int g = 0; g < CAdresse::kGruppenCount; ++g)
    if (a.IsInGruppe(g)) gruppen_.push_back({gruppen_liste_.GetText(g), gruppen_liste_.GetSymbol(g), g});
  memo_ = MemoAsHtml(a.Memo);
  FillDocuments();
}

views::ViewRow DocumentRowOf(CRechnung& r) {
  const bool angebot = r.Typ == CRechnung::kAngebot;
  const std::int32_t total = r.GetGesamtbetrag();
  const std::int32_t offen = r.GetOffenGesamt();
  char nummer[32] = "";
  // A quote has no number to show. Extern 17 in a year ending in 05 gives "17/05".
  if (!angebot) std::snprintf(nummer, sizeof nummer, "%d/%02d", r.Extern, r.Date.GetYear() % 100);
  views::ViewRow row;
  // A negative total is red even for a quote. Fees and the open amount appear from one cent
  // upwards, otherwise their cells stay blank.
  row.cells = {r.Date.Format(),
               nummer,
               r.GetBeschreibung(),
               (total < 0 ? "<red>" : angebot ? "<green>" : "") + FormatCents(total),
               r.Mahngeb >= 1 ? "+" + FormatCents(r.Mahngeb) : "",
               offen >= 1 ? "<red>" + FormatCents(offen) : "",
               r.Mahnstufe < 0 ? "" : RechnungString(2240 + r.Mahnstufe)};
  // The record number is how RewriteRow, RemoveRow and IsQuote find the row again.
  row.data = r.Nummer;
  // For other documents the open amount is the total less what was paid, never below 0: 10000 with
  // 2500 paid leaves 7500, with 12000 paid it is 0 and does not lower the sum. The subtraction is
  // done in 64 bits, so it cannot overflow.
  if (angebot) row.amounts[CAdressViewModel::kAngebot] = 1;
  else row.amounts = {total, std::max<std::int64_t>(0, static_cast<std::int64_t>(total) - r.Bezahlt), 0};
  return row;
}

void CAdressViewModel::FillDocuments() {
  list_.rows = views::RowsOfCustomer(current_, [](CRechnung& r) -> std::optional<views::ViewRow> { return DocumentRowOf(r); });
  SetFooter();
}

// The sum row over the documents listed that are not quotes: their gross totals
// and what is open of them without fees, as their rows were made. Every command
// that adds, rewrites or removes a row sets it again, so the sums always match
// the rows. Sums of many large documents pass the 32-bit range of one amount.
void CAdressViewModel::SetFooter() {
  // The sums are blank only without a customer; a customer with no documents gets sums of zero.
  const bool none = list_.rows.empty() && current_ < 0;
  list_.footer = {AdressString(164), "", "", none ? "" : views::FormatCents64(list_.Sum(kGesamt)), "",
                  none ? "" : views::FormatCents64(list_.Sum(kOffen)), ""};
}

void CAdressViewModel::RewriteRow(const CRechnung& r) {
  // DocumentRowOf takes a non-const reference, hence the copy.
  CRechnung copy = r;
  for (views::ViewRow& row : list_.rows)
    if (row.data == r.Nummer) row = DocumentRowOf(copy);
  SetFooter();
}

void CAdressViewModel::ShowSaved(CRechnung& r, bool saved) {
  // Kept aside because LoadByNummer works on r itself, and the number is still needed to remove
  // the row if loading fails.
  const std::int32_t nummer = r.Nummer;
  if (saved || r.LoadByNummer(nummer)) {
    RewriteRow(r);
    return;
  }
  RemoveRow(nummer);
  SetFooter();
}

// Leaves the sum row alone, so that several rows can go before it is computed once; the caller has
// to call SetFooter afterwards.
void CAdressViewModel::RemoveRow(std::int32_t nummer) {
  std::erase_if(list_.rows, [nummer](const views::ViewRow& row) { return row.data == nummer; });
}

bool CAdressViewModel::LoadCurrent(CAdresse& a) const { return current_ >= 0 && a.LoadByNummer(current_); }

bool CAdressViewModel::IsEnabled(int command, const std::vector<std::int32_t>& selected) const {
  switch (command) {
    case ID_ADRESSE_BEARBEITEN:
    case ID_ADRESSE_LOESCHEN:
    case ID_LIEFERUNG: return current_ >= 0;
    case ID_ZURUECKBLAETTERN: return index_.GetCursor() > 0;
    case ID_VORBLAETTERN: return index_.GetCursor() < index_.GetCount() - 1;
    case ID_RECHNUNG_AENDERN:
    case ID_RECHNUNG_DRUCKEN:
    case ID_LIEFERSCHEIN_DRUCKEN:
    case ID_NACHNAHME:
    case ID_PDF_SPEICHERN:
    case ID_PDF_MAIL:
    case ID_RECHNUNG_LOESCHEN: return !selected.empty();
    // Paying and dunning act on the first selected document only, so only that one is tested for
    // being a quote.
    case ID_BEZAHLEN:
    case ID_ZAHLUNGEN:
    case ID_MAHNDATEN: return !selected.empty() && !IsQuote(selected.front());
    // New customer and new document need no selection. Foreign ids also end up here, and Run turns
    // them down in its own switch.
    default: return true;
  }
}

bool CAdressViewModel::IsQuote(std::int32_t nummer) const {
  const int row = list_.Find(nummer);
  return row >= 0 && list_.rows[static_cast<std::size_t>(row)].amounts[kAngebot] != 0;
}

// The result tells whether the id belongs to the view, not whether anything was done: a cancelled
// dialog returns true as well.
bool CAdressViewModel::Run(int command, const std::vector<std::int32_t>& selected) {
  // A disabled command of the view is still the view's: it does nothing.
  if (!IsEnabled(command, selected)) return IsAdressViewCommand(command);
  // IsEnabled has already refused an empty selection for the commands that take selected.front().
  switch (command) {
    case ID_ADRESSE_NEU: NewCustomer(); return true;
    case ID_ADRESSE_BEARBEITEN: EditCustomer(); return true;
    case ID_ADRESSE_LOESCHEN: DeleteCustomer(); return true;
    case ID_ZURUECKBLAETTERN: index_.Prev(); ShowCustomer(index_.GetCurrent()); return true;
    case ID_VORBLAETTERN: index_.Next(); ShowCustomer(index_.GetCurrent()); return true;
    case ID_RECHNUNG_NEU: NewDocument(); return true;
    case ID_RECHNUNG_AENDERN: EditDocument(selected.front()); return true;
    case ID_RECHNUNG_LOESCHEN: DeleteDocuments(selected); return true;
    case ID_RECHNUNG_DRUCKEN:
    case ID_LIEFERSCHEIN_DRUCKEN:
    case ID_NACHNAHME:
    case ID_PDF_SPEICHERN:
    case ID_PDF_MAIL: WithDocument(selected.front(), command); return true;
    case ID_BEZAHLEN:
    case ID_ZAHLUNGEN:
    case ID_MAHNDATEN: PaymentCommand(selected.front(), command); return true;
    case ID_LIEFERUNG: NewLieferung(); return true;
    default: return false;
  }
}

bool CAdressViewModel::ClickRow(int row) {
  // A click beside the rows opens the sheet at the start page already set.
  if (row < 0 || row >= kRows) return true;
  const int kind = kinds_[static_cast<std::size_t>(row)];
  CAdresse a;
  if ((kind == kKindWeb || kind == kKindMail) && LoadCurrent(a)) {
    const std::string contact = a.GetKontakt(kind == kKindWeb ? 5 : 4);
    if (kind == kKindWeb && (StartsNoCase(contact, "http") || StartsNoCase(contact, "www"))) {
      GetAdressPorts().browser(StartsNoCase(contact, "www") ? "http://" + contact : contact);
      return false;
    }
    // Without an "@" there is nothing to mail to, and the click opens the sheet like one on an
    // ordinary row.
    if (kind == kKindMail && contact.find('@') != std::string::npos) {
      GetAdressPorts().mail_to(contact, a.GetName());
      return false;
    }
  }
  // The page that holds the field: kind 14, a free field, opens page 2 (groups), kind 17, the
  // account number, page 1 (bank), and the rest page 0.
  start_page_ = kind >= 13 && kind <= 15 ? 2 : kind >= 16 ? 1 : 0;
  return true;
}

void CAdressViewModel::EditCustomer() {
  CAdresse a;
  const int page = start_page_;
  // The start page counts for one opening only, even when the sheet is cancelled.
  start_page_ = 0;
  if (!LoadCurrent(a) || !GetAdressPorts().edit_adresse(a, parent_, page)) return;
  // A failed save (the store has said why) shows what is stored.
  const std::int32_t nummer = a.Nummer;
  if (a.Save() || a.LoadByNummer(nummer)) index_.Update(a);
  ShowCustomer(nummer);
}

void CAdressViewModel::NewCustomer() {
  CAdresse a;
  a.Clear();
  // Proposes a free number, searched from the one after the last number confirmed in the sheet,
  // cut to the field's width.
  a.Kundennummer = plat::CutChars(std::to_string(a.NextFreeKundennummer(CRechnungSettings().Get(settings::kKnr) + 1)),
                                  CAdresse::kKundennummerSize - 1);
  // Index and view change only once the record has been appended; a cancel or a failed append
  // leaves the current customer shown.
  if (!GetAdressPorts().edit_adresse(a, parent_, 0) || !a.Append()) return;
  index_.Update(a);
  ShowCustomer(a.Nummer);
}

// The customer, their documents and their payments are marked unused; the
// deliveries and direct-debit orders of the customer stay.
void CAdressViewModel::DeleteCustomer() {
  CAdresse a;
  if (!LoadCurrent(a)) return;
  // The second button, Cancel, is the default, so pressing Enter does not delete.
  if (AdressMessage(AdressStringF(200, a.GetName()), plat::kMbOkCancel | plat::kMbIconQuestion | plat::kMbDefButton2) !=
      plat::kIdOk)
    return;
  a.Delete(-1);
  // Collected before deleting, for the same reason as in DeletePaymentsOf.
  std::vector<CRechnung> docs;
  CRechnung r;
  while (r.ReadNext(nullptr, 0))
    if (r.iKundennummer == a.Nummer) docs.push_back(r);
  for (CRechnung& d : docs) d.Delete(-1);
  DeletePaymentsOf(a.Nummer);
  index_.Remove(a.Nummer);
  index_.First();
  ShowCustomer(index_.GetCurrent());
}

// A delivery of cards to the customer shown, appended after the dialog's OK.
void CAdressViewModel::NewLieferung() {
  CAdresse a;
  if (!LoadCurrent(a) || !a.Belegt) return;
  CLieferung l;
  l.Nummer = a.Nummer;
  // The delivery is stored only on a result of 1.
  if (GetAdressPorts().new_lieferung(l, parent_) == 1) l.Append();
}

void CAdressViewModel::NewDocument() {
  CAdresse a;
  if (!LoadCurrent(a)) return;
  CRechnung r;
  // Clear comes first; the price mode, the rates and the customer are set on the emptied document
  // before the editor opens.
  r.Clear();
  r.Bruttopreise = IsBruttopreise(0);
  r.StampMwstSaetze();
  r.iKundennummer = a.Nummer;
  const CNeueRechnung neu;
  if (!GetAdressPorts().edit_document(r, nullptr) || !AppendNeueRechnung(r)) return;
  // The new row goes to the end of the list without reading the other documents again.
  list_.rows.push_back(DocumentRowOf(r));
  SetFooter();
}

void CAdressViewModel::EditDocument(std::int32_t nummer) {
  CRechnung r;
  if (!r.LoadByNummer(nummer) || !GetAdressPorts().edit_document(r, parent_)) return;
  // Save runs before ShowSaved is entered, and its result decides whether r is shown as it is or
  // read again.
  ShowSaved(r, r.Save() != 0);
}

// Paying stores the payment and the document together (or neither); the
// payments and the dunning data change the document in memory, and a result of 1
// saves it. Either way the row shows what is stored.
void CAdressViewModel::PaymentCommand(std::int32_t nummer, int command) {
  CRechnung r;
  // The type is checked again on the stored record, since IsEnabled judges by the listed row.
  if (!r.LoadByNummer(nummer) || r.Typ == CRechnung::kAngebot) return;
  const AdressPorts& ports = GetAdressPorts();
  if (command == ID_BEZAHLEN) {
    // 0 leaves the row alone, 1 shows r as it now is, and another value makes ShowSaved read the
    // document again.
    const int paid = ports.pay(r, parent_);
    if (paid != 0) ShowSaved(r, paid == 1);
    return;
  }
  if (ports.payments(r, parent_, command == ID_MAHNDATEN ? 1 : 0) != 1) return;
  ShowSaved(r, r.Save() != 0);
}

void CAdressViewModel::DeleteDocuments(const std::vector<std::int32_t>& selected) {
  if (AdressMessage(AdressStringF(156, std::to_string(selected.size())),
                    plat::kMbOkCancel | plat::kMbIconQuestion | plat::kMbDefButton2) != plat::kIdOk)
    return;
  for (std::int32_t nummer : selected) {
    CRechnung r;
    if (r.LoadByNummer(nummer)) r.Delete(-1);
    // The row goes even if the record could not be loaded, so a document no longer stored does not
    // linger in the list.
    RemoveRow(nummer);
  }
  SetFooter();
}

void CAdressViewModel::WithDocument(std::int32_t nummer, int command) {
  CRechnung r;
  if (!r.LoadByNummer(nummer)) return;
  // Printing is settled before the customer is loaded, so it does not depend on that record being
  // found.
  if (command == ID_RECHNUNG_DRUCKEN || command == ID_LIEFERSCHEIN_DRUCKEN) {
    GetAdressPorts().print(r, command == ID_LIEFERSCHEIN_DRUCKEN ? 1 : 0);
    return;
  }
  CAdresse kunde;
  // The customer is the one named in the document, not the one currently shown.
  if (!kunde.LoadByNummer(r.iKundennummer)) return;
  if (command == ID_NACHNAHME) GetAdressPorts().nachnahme(r, kunde);
  if (command == ID_PDF_SPEICHERN) SavePdf(r, kunde);
  if (command == ID_PDF_MAIL) MailPdf(r, kunde);
}

std::string PdfFileName(const CRechnung& r) {
  char name[40];
  // Extern 17 in a year ending in 05 gives "RN001705.pdf". Four digits are a minimum, so 12345
  // gives "RN1234505.pdf".
  std::snprintf(name, sizeof name, "RN%04d%02d.pdf", r.Extern, r.Date.GetYear() % 100);
  return name;
}
