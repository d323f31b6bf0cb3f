// The document editor's model: what dialog 151 shows and what its commands do.
#include "editor/rechnung_edit_model.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "core/money.h"
#include "data/artikel.h"
#include "data/rechnung.h"
#include "data/rechnung_arithmetik.h"
#include "data/settings_cache.h"
#include "data/settings_rechnung.h"
#include "data/text_liste.h"
#include "editor/artikel_auswahl_dlg.h"
#include "editor/editor_ports.h"
#include "editor/rechnung_nummer.h"
#include "platform/codec.h"
#include "platform/msgbox_flags.h"
#include "res/editor_strings.h"

namespace {

// Cancel is the default button, so pressing Enter at once neither deletes lines nor adds the
// article in question.
constexpr unsigned kFrage = plat::kMbOkCancel | plat::kMbIconQuestion | plat::kMbDefButton2;
constexpr unsigned kWarnung = plat::kMbOk | plat::kMbIconWarning;
// 100.00 %: a higher discount would make the sums negative.
constexpr std::int32_t kRabattHoechstens = 10000;

std::int32_t Setting(const IntSetting& s) { return CRechnungSettings().Get(s); }

// FormatCents takes 32 bits while a line's amount is 64 bits wide. An amount beyond 2147483647
// cents (21474836.47) gives an empty text, as the cast would otherwise show a wrong number.
std::string MoneyText(std::int64_t cents) {
  if (cents < std::numeric_limits<std::int32_t>::min() || cents > std::numeric_limits<std::int32_t>::max()) return "";
  return FormatCents(static_cast<std::int32_t>(cents));
}

// Replaces the first '%' and the character after it with the value. A text without a placeholder,
// or with '%' as its last character, stays as it is. The value is not searched again, so it may
// contain '%' itself, as the VAT rates do.
std::string Filled(int string_id, const std::string& value) {
  std::string text = EditorString(string_id);
  const auto at = text.find_first_of('%');
  if (at != std::string::npos && at + 1 < text.size()) text.replace(at, 2, value);
  return text;
}

}  // namespace

// The document is held by reference and must outlive the model. The totals are computed here
// already, so a document too large for them shows its message before SetParent can have been
// called.
CRechnungEditModel::CRechnungEditModel(CRechnung& rechnung)
    : rechnung_(rechnung), nummer_beim_oeffnen_(rechnung.Extern), typ_beim_oeffnen_(rechnung.Typ) {
  if (!kunde_.LoadByNummer(rechnung.iKundennummer)) kunde_.Clear();
  SummenAktualisieren();
}

int CRechnungEditModel::Bruttopreise() const {
  // A negative value means the mode is not yet fixed. Other values are brought to 0 or 1 because
  // callers compare the result with the setting.
  return rechnung_.Bruttopreise < 0 ? IsBruttopreise(0) : (rechnung_.Bruttopreise != 0 ? 1 : 0);
}

std::string CRechnungEditModel::PreisHinweis() const {
  if (Bruttopreise() == IsBruttopreise(0)) return "";
  return EditorString(Bruttopreise() ? IDS_BRUTTO_HINWEIS : IDS_NETTO_HINWEIS);
}

bool CRechnungEditModel::ZeigtBriefpapier() const { return Setting(settings::kMultipapier) == 1; }
bool CRechnungEditModel::ZeigtRabatt() const { return Setting(settings::kRabattDrucken) != 0; }
bool CRechnungEditModel::ZeigtPorto() const { return Setting(settings::kPortoDrucken) != 0; }

bool CRechnungEditModel::ZeigtMwst(int mwst_class) const {
  const std::int32_t drucken = Setting(settings::kMwstDrucken);
  // Setting 0 shows both classes, 1 hides class 1 only, and 2 hides both.
  return mwst_class == 1 ? drucken == 0 : drucken != 2;
}

bool CRechnungEditModel::ZeigtNummerUndDaten() const { return rechnung_.Typ != CRechnung::kAngebot; }

std::string CRechnungEditModel::DatumLabel() const {
  return std::string("<c>") + EditorString(rechnung_.Typ == CRechnung::kAngebot ? IDS_ANGEBOTSDATUM : IDS_RECHNUNGSDATUM);
}

std::string CRechnungEditModel::MwstLabel(int mwst_class) const {
  return Filled(IDS_MWST_LABEL, FormatCentsWith(GetMwstSatz(rechnung_, mwst_class), "%"));
}

std::vector<std::string> CRechnungEditModel::BriefpapierTexte() const {
  CRechnungSettings settings;
  std::vector<std::string> texte{EditorString(IDS_KEIN_BRIEFPAPIER)};
  for (int n = 0; n < CRechnungSettings::kLetterheads; ++n) texte.push_back(settings.GetBriefpapierName(n));
  return texte;
}

std::vector<std::string> CRechnungEditModel::SchlussTexte() const {
  CEndtextListe liste;
  liste.Load();
  std::vector<std::string> texte;
  for (int i = 0; i < liste.GetCount(); ++i) texte.push_back(liste.GetText(i));
  return texte;
}

std::vector<std::string> CRechnungEditModel::SpaltenTitel() const {
  std::vector<std::string> titel;
  for (int i = 0; i < kSpalten; ++i) titel.push_back(EditorString(IDS_POSTEN_SPALTEN + i));
  return titel;
}

// The slot is not checked here, so the caller must pass one within the document.
CRechnungEditModel::Zeile CRechnungEditModel::ZeileVon(int slot) const {
  const CRechnungPosten& p = rechnung_.Posten[slot];
  Zeile z{{}, slot};
  // A text line fills the name column only; its other cells stay empty.
  if (p.Typ == CRechnungPosten::kText) {
    z.zellen[2] = p.Name;
    return z;
  }
  z.zellen = {p.GetAnzahlText(), p.Artikelnummer, p.Name, FormatCents(p.Preis), "", MoneyText(p.GetBetrag())};
  if (Setting(settings::kMwstDrucken) != 2) z.zellen[4] = FormatCentsWith(GetMwstSatz(rechnung_, p.Mwst), "%");
  return z;
}

std::vector<CRechnungEditModel::Zeile> CRechnungEditModel::Zeilen() const {
  std::vector<Zeile> zeilen;
  // Lines behind an empty slot would not be listed, which is why ZeilenLoeschen has to close the
  // gaps.
  for (int slot = 0; slot < CRechnung::kPosten && rechnung_.Posten[slot].Typ != CRechnungPosten::kLeer; ++slot)
    zeilen.push_back(ZeileVon(slot));
  return zeilen;
}

void CRechnungEditModel::SummenAktualisieren() {
  CRechnungSummen s;
  if (!ComputeTotals(rechnung_, s)) {
    // The old texts are emptied so that the dialog does not go on showing totals of an earlier
    // state.
    summen_ = {};
    GetEditorPorts().message(kSummeZuGross, kWarnung);
    return;
  }
  summen_ = {FormatCents(s.netto), FormatCents(s.rabatt), FormatCents(s.mwst1), FormatCents(s.mwst2),
             FormatCents(s.brutto)};
}

bool CRechnungEditModel::SummenPassen() {
  CRechnungSummen s;
  return ComputeTotals(rechnung_, s) != 0;
}

// Must be called before the change, since it copies all slots and also records whether the sums
// fitted until then.
CRechnungEditModel::Stand CRechnungEditModel::Merken() {
  Stand stand{{}, rechnung_.Rabatt, rechnung_.Porto, SummenPassen()};
  std::copy(std::begin(rechnung_.Posten), std::end(rechnung_.Posten), stand.posten.begin());
  return stand;
}

bool CRechnungEditModel::Behalten(const Stand& vorher) {
  // If the sums did not fit before and still do not, the change is kept and SummenAktualisieren
  // shows its own message.
  if (!vorher.passte || SummenPassen()) {
    SummenAktualisieren();
    return true;
  }
  // The total texts need no refresh here, because they were not recomputed for the refused change.
  std::copy(vorher.posten.begin(), vorher.posten.end(), std::begin(rechnung_.Posten));
  rechnung_.Rabatt = vorher.rabatt;
  rechnung_.Porto = vorher.porto;
  GetEditorPorts().message(kSummeZuGrossEingabe, kWarnung);
  return false;
}

bool CRechnungEditModel::RabattSetzen(std::int32_t rabatt) {
  // An unchanged value is accepted before the limit is tested, so a document that already holds a
  // higher discount is not refused merely because its field is read again. Otherwise 10000 passes
  // and 10001 is refused.
  if (rabatt == rechnung_.Rabatt) return true;
  if (rabatt > kRabattHoechstens) {
    GetEditorPorts().message(kRabattZuHoch, kWarnung);
    return false;
  }
  const Stand vorher = Merken();
  rechnung_.Rabatt = rabatt;
  return Behalten(vorher);
}

bool CRechnungEditModel::PortoSetzen(std::int32_t porto) {
  if (porto == rechnung_.Porto) return true;
  const Stand vorher = Merken();
  rechnung_.Porto = porto;
  return Behalten(vorher);
}

int CRechnungEditModel::FirstEmptySlot() const {
  for (int slot = 0; slot < CRechnung::kPosten; ++slot)
    if (rechnung_.Posten[slot].Typ == CRechnungPosten::kLeer) return slot;
  return -1;
}

// Steps 2-7 of adding an article: the picked article as a line at the customer's
// price in the document's price mode, checked by the user where asked.
bool CRechnungEditModel::PostenVorbereiten(CRechnungPosten& p, const std::string& artikelnummer) {
  const std::int32_t nummer = CArtikelAuswahlDlg::PickArtikel(artikelnummer, parent_);
  CArtikel a;
  // A cancelled pick or a missing article ends here; the document is untouched, as p is still the
  // caller's own line.
  if (nummer < 0 || !a.LoadByNummer(nummer)) return false;
  p.FromArtikel(a);
  // Only a level above 0 replaces the price that FromArtikel set.
  if (const int stufe = a.FindPreisStufe(kunde_); stufe > 0) p.Preis = a.Preis[stufe];
  const int setting = IsBruttopreise(0);
  // Article prices follow the setting, so they are converted only when the document's mode
  // differs. With a gross setting and a net document, 119.00 at a rate of 19.00 % becomes 100.00.
  if (Bruttopreise() != setting) {
    const std::int32_t satz = GetMwstSatz(rechnung_, p.Mwst);
    p.Preis = setting ? BruttoToNetto(p.Preis, satz) : NettoToBrutto(p.Preis, satz);
  }
  // Credit notes carry negative prices; one that is already negative keeps its sign. This comes
  // before the edit, so the user sees the final price.
  if (rechnung_.Typ == CRechnung::kGutschrift && p.Preis > 0) p.Preis = -p.Preis;
  if (a.Nachfragen && !p.Edit(parent_, Bruttopreise(), GetMwstSatz(rechnung_, 1), GetMwstSatz(rechnung_, 2)))
    return false;
  const std::int32_t drucken = Setting(settings::kMwstDrucken);
  // Tested after the edit, which works on the whole line. With setting 1 only class 1 asks, with
  // setting 2 both classes do.
  if ((p.Mwst == 1 && drucken != 0) || (p.Mwst == 2 && drucken == 2))
    return EditorMessage(IDS_ARTIKEL_MIT_MWST, kFrage) == plat::kIdOk;
  return true;
}

bool CRechnungEditModel::ArtikelHinzufuegen(const std::string& artikelnummer) {
  // The free slot is looked for first, so that nobody picks an article for a full document.
  const int slot = FirstEmptySlot();
  if (slot < 0) {
    EditorMessage(IDS_MAX_ARTIKEL, plat::kMbOk);
    return false;
  }
  CRechnungPosten p;
  if (!PostenVorbereiten(p, artikelnummer)) return false;
  const Stand vorher = Merken();
  rechnung_.Posten[slot].CopyFrom(p);
  return Behalten(vorher);
}

bool CRechnungEditModel::TextzeileEinfuegen(int selected) {
  int slot = FirstEmptySlot();
  if (slot < 0) {
    EditorMessage(IDS_MAX_ARTIKEL, plat::kMbOk);
    return false;
  }
  std::string text;
  if (GetEditorPorts().edit_text(text, parent_) != 1) return false;
  if (selected >= 0 && selected < CRechnung::kPosten) {
    // Runs from the end so that no line is overwritten before it has moved. With lines A, B, C and
    // slot 1 selected, C goes to 3 and B to 2. The last slot is overwritten, which loses nothing
    // as long as the lines stand without gaps, since an empty slot was found above.
    for (int i = CRechnung::kPosten - 2; i >= selected; --i) rechnung_.Posten[i + 1] = rechnung_.Posten[i];
    slot = selected;
  }
  CRechnungPosten& p = rechnung_.Posten[slot];
  // After the move the slot still holds the old line, whose price and number must not remain in
  // the text line.
  p.Clear();
  p.Typ = CRechnungPosten::kText;
  p.Name = plat::CutChars(text, CRechnungPosten::kNameSize - 1);
  return true;
}

bool CRechnungEditModel::ZeileAendern(int slot) {
  if (slot < 0 || slot >= CRechnung::kPosten || rechnung_.Posten[slot].Typ == CRechnungPosten::kLeer) return false;
  // Taken before the dialog, because Edit works directly on the document's line.
  const Stand vorher = Merken();
  if (!rechnung_.Posten[slot].Edit(parent_, Bruttopreise(), GetMwstSatz(rechnung_, 1), GetMwstSatz(rechnung_, 2)))
    return false;
  return Behalten(vorher);
}

bool CRechnungEditModel::ZeilenLoeschen(const std::vector<int>& slots) {
  if (slots.empty()) return false;
  const std::string frage = Filled(IDS_ARTIKEL_LOESCHEN, std::to_string(slots.size()));
  if (GetEditorPorts().message(frage, kFrage) != plat::kIdOk) return false;
  const Stand vorher = Merken();
  // All slots are cleared before any line moves, so the given indices stay valid and a duplicate
  // does no harm. Indices out of range are skipped.
  for (int slot : slots)
    if (slot >= 0 && slot < CRechnung::kPosten) rechnung_.Posten[slot].Clear();
  // frei is the next slot to fill. Deleting 1 and 3 from A, B, C, D leaves A and C; C moves to
  // slot 1 and frei ends at 2.
  int frei = 0;
  for (int slot = 0; slot < CRechnung::kPosten; ++slot) {
    if (rechnung_.Posten[slot].Typ == CRechnungPosten::kLeer) continue;
    // A line already in place must be left alone, as the Clear below would erase it.
    if (slot != frei) {
      rechnung_.Posten[frei] = rechnung_.Posten[slot];
      rechnung_.Posten[slot].Clear();
    }
    ++frei;
  }
  return Behalten(vorher);
}

// A new document's check at OK holds the guard for its append
// (NeueRechnungsnummerFrei); the replacement number is taken under that hold,
// and the hold ends before the message.
bool CRechnungEditModel::NummerPruefen(bool fuer_ok) {
  if (rechnung_.Typ == CRechnung::kAngebot) {
    rechnung_.Extern = 0;
    return true;
  }
  // An occupied document that keeps the number it was opened with needs no lookup; a changed
  // number is checked below.
  if (rechnung_.Belegt == 1 && rechnung_.Extern > 0 && rechnung_.Extern == nummer_beim_oeffnen_) return true;
  // Only this branch takes the guard. Printing, and OK on an occupied document, just look the
  // number up.
  if (fuer_ok && rechnung_.Belegt != 1) {
    if (NeueRechnungsnummerFrei(rechnung_)) return true;
  } else if (rechnung_.Extern > 0 && !IsRechnungsnummerVergeben(rechnung_.Extern, rechnung_)) {
    return true;
  }
  rechnung_.AssignExtern();
  LoeseNeueRechnung();
  EditorMessage(IDS_NUMMER_VERGEBEN, plat::kMbOk | plat::kMbIconInformation);
  return false;
}

std::vector<int> CRechnungEditModel::Warnungen(const CRechnungSummen& s) const {
  CRechnungSettings settings;
  const std::int32_t mwst_drucken = settings.Get(settings::kMwstDrucken);
  std::vector<int> ids;
  // The conditions are independent, so several warnings can come together; with VAT setting 2 both
  // VAT warnings are possible.
  if (settings.Get(settings::kRabattDrucken) == 0 && rechnung_.Rabatt > 0) ids.push_back(IDS_WARN_RABATT);
  if (mwst_drucken != 0 && s.mwst1 != 0) ids.push_back(IDS_WARN_MWST1);
  if (mwst_drucken == 2 && s.mwst2 != 0) ids.push_back(IDS_WARN_MWST);
  if (settings.Get(settings::kPortoDrucken) == 0 && rechnung_.Porto > 0) ids.push_back(IDS_WARN_PORTO);
  return ids;
}

// The warnings are shown with the guard let go; the number is then checked
// again, as it may have been taken meanwhile.
CRechnungEditModel::OkErgebnis CRechnungEditModel::OK() {
  CRechnungSummen s;
  // The sums are tested before the number, so the guard is not taken for a document that will not
  // be stored.
  if (!ComputeTotals(rechnung_, s)) {
    GetEditorPorts().message(kSummeZuGross, kWarnung);
    return OkErgebnis::kSummeZuGross;
  }
  if (!NummerPruefen(true)) return OkErgebnis::kNummerErsetzt;
  const std::vector<int> warnungen = Warnungen(s);
  if (warnungen.empty()) return OkErgebnis::kSchliessen;
  LoeseNeueRechnung();
  for (int id : warnungen) EditorMessage(id, plat::kMbOk);
  // For a new document this takes the guard again, and success leaves it held for the append.
  return NummerPruefen(true) ? OkErgebnis::kSchliessen : OkErgebnis::kNummerErsetzt;
}

bool CRechnungEditModel::Drucken() {
  // Printing does not hold the guard, so the printed number is not reserved and OK checks it
  // again.
  if (!NummerPruefen(false)) return false;
  GetEditorPorts().print(rechnung_);
  return true;
}
