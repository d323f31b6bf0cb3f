// The document editor dialog: controls bound to the editor's model.
#include "editor/rechnung_edit_dlg.h"

#include "core/money.h"
#include "core/value_text.h"
#include "data/rechnung.h"
#include "editor/editor_resources.h"
#include "editor/rechnung_edit_model.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "res/rechnung_module.h"
#include "ui/html_text_ctrl.h"
#include "ui/label_ctrl.h"
#include "ui/list_ctrl_ex.h"
#include "ui/value_exchange.h"

namespace {

using plat::ui::ColumnAlign;

// Binds the document editor's controls to its model. The exchange writes most fields straight into
// the document, while discount, postage, line changes, printing and OK go through the model, which
// can refuse them; list and totals are then rebuilt from the model. Leaving a discount, postage or
// date field reads that group of fields early. The flags taking_ and dates_only_ stop such a
// reading from starting again while a message box has the focus.
constexpr int kDisplays[] = {IDC_RE_NETTO, IDC_RE_RABATT_BETRAG, IDC_RE_MWST1, IDC_RE_MWST2, IDC_RE_GESAMT};
// These frames serve only as geometry: OnInitDialog hides them, and OnEraseBackground paints a
// rectangle where each one lies.
constexpr int kPanels[] = {IDC_RE_DATUM_PANEL, IDC_RE_SUMMEN_PANEL};
constexpr int kPanelLabels[] = {IDC_RE_DATUM_LABEL,  IDC_RE_AUFTRAG_LABEL, IDC_RE_LIEFER_LABEL, IDC_RE_NUMMER_LABEL,
                                IDC_RE_NETTO_LABEL,  IDC_RE_RABATT_LABEL,  IDC_RE_PORTO_LABEL,  IDC_RE_MWST1_LABEL,
                                IDC_RE_MWST2_LABEL,  IDC_RE_GESAMT_LABEL};

// Ids without a control are passed over, so a template may leave out optional fields.
void ShowIds(plat::ui::Window& dlg, std::initializer_list<int> ids, bool show) {
  for (int id : ids)
    if (plat::ui::Window* w = dlg.FindChild(id)) w->Show(show);
}

}  // namespace

CRechnungEditDlg::CRechnungEditDlg(CRechnungEditModel& model, plat::ui::Window* parent)
    : CBgDlg(IDD_RECHNUNG_EDIT, parent, RechnungModule()), model_(model) {}

bool CRechnungEditDlg::OnInitDialog() {
  const bool result = CBgDlg::OnInitDialog();
  // Replaces the parent that CRechnung::Edit had set, so that whatever the model opens from now on
  // belongs to this dialog.
  model_.SetParent(this);
  for (int id : kPanels)
    if (plat::ui::Window* w = FindChild(id)) w->Show(false);
  ColourPanelLabels();
  for (int id : kDisplays)
    if (plat::ui::Window* w = FindChild(id)) w->SetControlColors(0x000000, kDisplayColor);
  if (auto* hinweis = Child<CHtmlTextCtrl>(IDC_RE_HINWEIS)) {
    hinweis->SetText(model_.PreisHinweis());
    hinweis->Show(!model_.PreisHinweis().empty());
  }
  // The order counts: the combos need their entries before UpdateData(false) selects by index, and
  // the list needs its columns before rows are filled in.
  FillCombos();
  SetUpList();
  FillList();
  ShowOptionalFields();
  LayOut();
  ShowTotals();
  UpdateData(false);
  return result;
}

// The labels lie on the painted panels and need the same colour, or they would stand out as boxes.
void CRechnungEditDlg::ColourPanelLabels() {
  for (int id : kPanelLabels)
    if (auto* label = Child<CLabelCtrl>(id)) label->SetBkColor(kPanelColor);
}

void CRechnungEditDlg::FillCombos() {
  auto* typ = Child<plat::ui::ComboBox>(IDC_RE_TYP);
  // The position of an entry is the value stored in Typ, so "Rechnung" is 0, "Gutschrift" 1 and
  // "Angebot" 2. Changing the order would change the meaning of stored documents.
  for (const char* kind : {"Rechnung", "Gutschrift", "Angebot"}) typ->AddItem(kind);
  auto* papier = Child<plat::ui::ComboBox>(IDC_RE_BRIEFPAPIER);
  for (const std::string& name : model_.BriefpapierTexte()) papier->AddItem(name);
  auto* schluss = Child<plat::ui::ComboBox>(IDC_RE_SCHLUSS);
  for (const std::string& text : model_.SchlussTexte()) schluss->AddItem(text);
}

void CRechnungEditDlg::SetUpList() {
  list_ = ui::SubclassListCtrl(*this, IDC_RE_POSTEN);
  if (!list_) return;
  const std::vector<std::string> titel = model_.SpaltenTitel();
  list_->SetColumnCount(CRechnungEditModel::kSpalten);
  for (int c = 0; c < CRechnungEditModel::kSpalten; ++c) {
    // The row number, price, VAT and sum columns are set to the right so that their digits line
    // up.
    const bool right = c == 0 || c == 3 || c == 4 || c == 5;
    list_->SetColumn(c, titel[static_cast<std::size_t>(c)], right ? ColumnAlign::kRight : ColumnAlign::kLeft, 0);
  }
  // One sample text for each column, in column order, from which the widths are taken; a further
  // column needs a sample too.
  const std::vector<std::string> samples{"0000", "XXXXXXXX", "a", "00000.00 EUR", "00.00 XX", "000000.00 EUR"};
  list_->SetColumnWidthsFromTitles(2, &samples);
}

void CRechnungEditDlg::FillList() {
  if (!list_) return;
  list_->DeleteAllItems();
  for (const CRechnungEditModel::Zeile& z : model_.Zeilen()) {
    // The slot is stored with the row and read back by SelectedSlots, so a row leads to its
    // document line without relying on its position in the list.
    const int item = list_->InsertItem(z.zellen[0], z.slot);
    for (int c = 1; c < CRechnungEditModel::kSpalten; ++c) list_->SetItemText(item, c, z.zellen[static_cast<std::size_t>(c)]);
  }
}

void CRechnungEditDlg::ShowTotals() {
  const CRechnungEditModel::Summen& s = model_.GetSummen();
  // Paired with kDisplays by index, so both lists must keep the same order and length.
  const std::string* texts[] = {&s.netto, &s.rabatt, &s.mwst1, &s.mwst2, &s.brutto};
  for (std::size_t i = 0; i < std::size(kDisplays); ++i)
    if (plat::ui::Window* w = FindChild(kDisplays[i])) w->SetText(*texts[i]);
  if (plat::ui::Window* w = FindChild(IDC_RE_MWST1_LABEL)) w->SetText(model_.MwstLabel(1));
  if (plat::ui::Window* w = FindChild(IDC_RE_MWST2_LABEL)) w->SetText(model_.MwstLabel(2));
}

void CRechnungEditDlg::ShowOptionalFields() {
  ShowIds(*this, {IDC_RE_BRIEFPAPIER_LABEL, IDC_RE_BRIEFPAPIER}, model_.ZeigtBriefpapier());
  ShowIds(*this, {IDC_RE_RABATT_LABEL, IDC_RE_RABATT, IDC_RE_RABATT_BETRAG}, model_.ZeigtRabatt());
  ShowIds(*this, {IDC_RE_MWST1_LABEL, IDC_RE_MWST1}, model_.ZeigtMwst(1));
  ShowIds(*this, {IDC_RE_MWST2_LABEL, IDC_RE_MWST2}, model_.ZeigtMwst(2));
  ShowIds(*this, {IDC_RE_PORTO_LABEL, IDC_RE_PORTO}, model_.ZeigtPorto());
}

// Runs at the start and again after each change of the kind in the combo, because the date label
// and the visible fields are asked from the model each time.
void CRechnungEditDlg::LayOut() {
  ShowIds(*this,
          {IDC_RE_AUFTRAG_LABEL, IDC_RE_AUFTRAGSDATUM, IDC_RE_LIEFER_LABEL, IDC_RE_LIEFERDATUM, IDC_RE_NUMMER_LABEL,
           IDC_RE_NUMMER},
          model_.ZeigtNummerUndDaten());
  if (plat::ui::Window* w = FindChild(IDC_RE_DATUM_LABEL)) w->SetText(model_.DatumLabel());
}

void CRechnungEditDlg::DoDataExchange(plat::ui::DataExchange& dx) {
  // In this mode UpdateData handles the three dates alone, so leaving a date field does not
  // complain about an unfinished amount or number elsewhere.
  if (dates_only_) {
    ExchangeDates(dx);
    return;
  }
  CRechnung& r = model_.Rechnung();
  // A combo without a selection (a value its list lacks) keeps the value.
  int typ = r.Typ, papier = r.Briefpapier + 1, schluss = r.Schluss;
  dx.ComboIndex(IDC_RE_TYP, typ);
  dx.ComboIndex(IDC_RE_BRIEFPAPIER, papier);
  dx.ComboIndex(IDC_RE_SCHLUSS, schluss);
  if (dx.Saving()) {
    if (typ >= 0) r.Typ = typ;
    // The combo is shifted by one against the stored value: the first entry, index 0, stands for
    // -1, and index 3 stores 2.
    if (papier >= 0) r.Briefpapier = papier - 1;
    if (schluss >= 0) r.Schluss = schluss;
  }
  ExchangeDates(dx);
  dx.Int(IDC_RE_NUMMER, r.Extern);
  // Discount and postage go through local copies, since the model decides whether the document
  // takes them. A refusal marks the field as failed, as unreadable text does.
  std::int32_t rabatt = r.Rabatt, porto = r.Porto;
  DDX_Cents(dx, IDC_RE_RABATT, rabatt, "%");
  DDX_Cents(dx, IDC_RE_PORTO, porto, CurrencySuffix());
  if (dx.Saving()) {
    if (!TakeRabatt(rabatt)) dx.Fail(IDC_RE_RABATT);
    if (!TakePorto(porto)) dx.Fail(IDC_RE_PORTO);
  }
  dx.Text(IDC_RE_ARTNR, artikelnummer_);
}

// The model takes the value or refuses it with a message; either way the field
// shows the document's value in its format ("5" becomes "5.00 %"). A message
// box takes the focus from a field, which is then not read again meanwhile.
bool CRechnungEditDlg::TakeRabatt(std::int32_t cents) {
  taking_ = true;
  const bool taken = model_.RabattSetzen(cents);
  taking_ = false;
  if (plat::ui::Window* w = FindChild(IDC_RE_RABATT)) w->SetText(AmountText(model_.Rechnung().Rabatt, "%"));
  return taken;
}

bool CRechnungEditDlg::TakePorto(std::int32_t cents) {
  taking_ = true;
  const bool taken = model_.PortoSetzen(cents);
  taking_ = false;
  if (plat::ui::Window* w = FindChild(IDC_RE_PORTO)) w->SetText(AmountText(model_.Rechnung().Porto, CurrencySuffix()));
  return taken;
}

// Leaving the discount or postage field: both are read again and taken as they
// can be, and the totals follow. A text that is no amount stays for OK to tell;
// leaving towards "Abbrechen" reads nothing, so that the dialog can still be
// cancelled.
void CRechnungEditDlg::ReadRabattPorto() {
  if (taking_) return;
  if (const plat::ui::Window* cancel = FindChild(plat::kIdCancel); cancel && cancel->HasFocus()) return;
  std::int32_t cents = 0;
  // The value is passed on only if the text could be read, so the 0 that cents starts with never
  // reaches the document by itself.
  if (const plat::ui::Window* w = FindChild(IDC_RE_RABATT); w && AmountFromText(w->Text(), &cents)) TakeRabatt(cents);
  if (const plat::ui::Window* w = FindChild(IDC_RE_PORTO); w && AmountFromText(w->Text(), &cents)) TakePorto(cents);
  ShowTotals();
}

void CRechnungEditDlg::ExchangeDates(plat::ui::DataExchange& dx) {
  CRechnung& r = model_.Rechnung();
  DDX_DateText(dx, IDC_RE_AUFTRAGSDATUM, r.AuftragDate);
  DDX_DateText(dx, IDC_RE_DATUM, r.Date);
  DDX_DateText(dx, IDC_RE_LIEFERDATUM, r.LieferDate);
}

// Leaving a date field: the three dates are read again and shown as dates. A
// text that is no date is told as on OK and keeps its field, text and focus.
// Leaving towards "Abbrechen" reads nothing, so that the dialog can still be
// cancelled, and a field the message box takes the focus from is not read
// again meanwhile.
void CRechnungEditDlg::ReadDates() {
  if (dates_only_) return;
  if (const plat::ui::Window* cancel = FindChild(plat::kIdCancel); cancel && cancel->HasFocus()) return;
  // The flag has two tasks: it limits both exchanges to the dates, and it makes a nested call
  // return at once. It therefore has to stay set until both exchanges are done.
  dates_only_ = true;
  if (UpdateData(true)) UpdateData(false);
  dates_only_ = false;
}

std::vector<int> CRechnungEditDlg::SelectedSlots() const {
  std::vector<int> slots;
  if (!list_) return slots;
  // Starting at -1 finds the first selected row, and each call goes on from the row found before
  // until a negative result ends the walk.
  for (int item = list_->NextSelected(-1); item >= 0; item = list_->NextSelected(item))
    slots.push_back(static_cast<int>(list_->ItemParam(item)));
  return slots;
}

// With several rows selected the first one counts; -1 means that none is selected.
int CRechnungEditDlg::SelectedSlot() const {
  const std::vector<int> slots = SelectedSlots();
  return slots.empty() ? -1 : slots.front();
}

// Used when printing or OK had to replace the document number: the dialog stays open, shows the
// new number and puts the focus on it so that the user notices the change.
void CRechnungEditDlg::NumberReplaced() {
  if (plat::ui::Window* w = FindChild(IDC_RE_NUMMER)) {
    w->SetText(std::to_string(model_.Rechnung().Extern));
    w->SetFocus();
  }
}

void CRechnungEditDlg::Add() {
  // This exchange also fills artikelnummer_, so it has to come before the model is given the
  // number.
  if (!UpdateData(true)) return;
  // The focus goes back to the number field whether or not an article is added, ready for the next
  // number.
  if (plat::ui::Window* w = FindChild(IDC_RE_ARTNR)) w->SetFocus();
  if (model_.ArtikelHinzufuegen(artikelnummer_)) {
    FillList();
    ShowTotals();
  }
}

void CRechnungEditDlg::Print() {
  // Printing works on the document, so the fields have to be read into it first; an invalid field
  // stops the printing.
  if (!UpdateData(true)) return;
  if (!model_.Drucken()) NumberReplaced();
}

bool CRechnungEditDlg::OnCommand(int id) {
  bool changed = false;
  switch (id) {
    case IDC_RE_HINZUFUEGEN: Add(); return true;
    case IDC_RE_DRUCKEN: Print(); return true;
    // A text line is inserted only after all fields were read without error. Changing and deleting
    // lines do not read the fields, so an unfinished entry elsewhere does not block them.
    case IDC_RE_TEXTZEILE: changed = UpdateData(true) && model_.TextzeileEinfuegen(SelectedSlot()); break;
    case IDC_RE_AENDERN: changed = model_.ZeileAendern(SelectedSlot()); break;
    case IDC_RE_LOESCHEN: changed = model_.ZeilenLoeschen(SelectedSlots()); break;
    default: return CBgDlg::OnCommand(id);
  }
  if (changed) {
    // Filling the list again also renews the slot stored with each row, on which the next
    // selection depends.
    FillList();
    ShowTotals();
  }
  return true;
}

bool CRechnungEditDlg::OnNotify(plat::ui::Notification& n) {
  using plat::ui::Notify;
  if (n.code == Notify::kSelChange && n.id == IDC_RE_TYP) {
    // The kind is stored at once and not left to the next full exchange, because LayOut asks the
    // model, which works on the document.
    if (auto* typ = Child<plat::ui::ComboBox>(IDC_RE_TYP)) model_.Rechnung().Typ = typ->Selection();
    LayOut();
    return true;
  }
  if (n.code == Notify::kEditLeft && (n.id == IDC_RE_RABATT || n.id == IDC_RE_PORTO)) {
    ReadRabattPorto();
    return true;
  }
  if (n.code == Notify::kEditLeft && (n.id == IDC_RE_DATUM || n.id == IDC_RE_AUFTRAGSDATUM || n.id == IDC_RE_LIEFERDATUM)) {
    ReadDates();
    return true;
  }
  // A negative item means that the double click hit no row, and then there is nothing to change.
  if (n.code == Notify::kItemDoubleClick && n.id == IDC_RE_POSTEN && n.item >= 0) {
    OnCommand(IDC_RE_AENDERN);
    return true;
  }
  return CBgDlg::OnNotify(n);
}

bool CRechnungEditDlg::OnEraseBackground(plat::ui::Canvas& canvas) {
  // The base class paints first; the other way round it would cover the panels.
  CBgDlg::OnEraseBackground(canvas);
  canvas.SetPen({0x000000, 1, false});
  canvas.SetBrush({kPanelColor, false});
  for (int id : kPanels)
    if (plat::ui::Window* w = FindChild(id)) canvas.Rectangle(w->Geometry());
  return true;
}

void CRechnungEditDlg::OnOK() {
  // If a field cannot be read, the dialog stays open and the model's OK is not called.
  if (!UpdateData(true)) return;
  switch (model_.OK()) {
    // Only this result closes the dialog. After a replaced number the user sees the new one and
    // can press OK again, and after too large a sum the fields stay as they are for correction.
    case CRechnungEditModel::OkErgebnis::kSchliessen: EndDialog(1); break;
    case CRechnungEditModel::OkErgebnis::kNummerErsetzt: NumberReplaced(); break;
    case CRechnungEditModel::OkErgebnis::kSummeZuGross: break;
  }
}
