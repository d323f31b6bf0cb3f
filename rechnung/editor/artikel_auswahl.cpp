// The article picker: matching by number prefix, the choice among several
// matches and a new article from the picker.
#include "editor/artikel_auswahl.h"

#include <algorithm>
#include <cstdint>

#include "core/int_text.h"
#include "data/artikel.h"
#include "data/lagerbuch.h"
#include "data/settings_rechnung.h"
#include "editor/artikel_auswahl_dlg.h"
#include "editor/editor_ports.h"
#include "platform/codec.h"
#include "platform/msgbox_flags.h"
#include "res/editor_strings.h"

namespace {

// Finds articles whose number begins with a typed text and returns the record number of the one to
// use. PickArtikel searches first: no match ends with a message, a single match is returned at
// once, and several go to the chooser, where Bestaetigen fixes the result. NeuerArtikel adds an
// article to the choice; it must be stored before the next number and the opening stock are
// written.
bool BeginsWithNoCase(const std::string& text, const std::string& prefix) {
  return plat::EqualsNoCase(plat::CutChars(text, plat::CharCount(prefix)), prefix);
}

// The integer value of an article number plus 1, kept within int32.
std::int32_t NachfolgendeNummer(const std::string& artikelnummer) {
  // Adding in 64 bits lets 2147483647 stay at that value instead of overflowing.
  return static_cast<std::int32_t>(std::min<std::int64_t>(LeadingInt64(artikelnummer) + 1, INT32_MAX));
}

// The opening stock of a new article in the stock log.
void BookAnfangsbestand(const CArtikel& artikel) {
  CLagerbuchEintrag e;
  e.Nummer = artikel.Nummer;
  e.SetName(artikel.GetName());
  e.Typ = CLagerbuchEintrag::kAnfangsbestand;
  e.Anzahl = artikel.Lager;
  e.Append();
}

}  // namespace

void CArtikelAuswahl::Suchen(const std::string& text) {
  eintraege_.clear();
  CArtikel a;
  while (a.ReadNext(nullptr, 0)) {
    // An empty text takes in every article.
    if (text.empty() || BeginsWithNoCase(a.Artikelnummer, text)) Add(a);
  }
  // The first entry is preselected; with an empty list, index 0 is out of range and Bestaetigen
  // refuses it.
  auswahl_ = 0;
  gewaehlt_ = -1;
}

void CArtikelAuswahl::Add(const CArtikel& artikel) {
  eintraege_.push_back({artikel.Artikelnummer + " " + artikel.GetName(), artikel.Symbol, artikel.Nummer});
}

bool CArtikelAuswahl::Bestaetigen() {
  if (auswahl_ < 0 || auswahl_ >= static_cast<int>(eintraege_.size())) {
    EditorMessage(IDS_KEIN_ARTIKEL_GEWAEHLT, plat::kMbOk);
    return false;
  }
  gewaehlt_ = eintraege_[static_cast<std::size_t>(auswahl_)].nummer;
  return true;
}

bool CArtikelAuswahl::NeuerArtikel(plat::ui::Window* parent) {
  CRechnungSettings settings;
  CArtikel a;
  a.Mwst = settings.Get(settings::kDefMwst);
  const std::int32_t artnr = settings.Get(settings::kArtnr);
  if (artnr > 0) a.Artikelnummer = std::to_string(artnr);
  const auto& edit = GetEditorPorts().edit_artikel;
  if (!edit || edit(a, parent) != 1) return false;
  if (!a.Append()) return false;
  // The next proposal follows the number actually stored: entering 500 over a proposed 120 leads
  // to 501.
  settings.Set(settings::kArtnr, NachfolgendeNummer(a.Artikelnummer));
  BookAnfangsbestand(a);
  Add(a);
  auswahl_ = static_cast<int>(eintraege_.size()) - 1;
  return true;
}

std::int32_t CArtikelAuswahlDlg::PickArtikel(const std::string& text, plat::ui::Window* parent) {
  CArtikelAuswahl auswahl;
  auswahl.Suchen(text);
  if (auswahl.Eintraege().empty()) {
    EditorMessage(IDS_KEIN_ARTIKEL_GEFUNDEN, plat::kMbOk);
    return -1;
  }
  if (auswahl.Eintraege().size() == 1) return auswahl.Eintraege().front().nummer;
  // Anything but OK gives -1, the same result as no match, so callers need a single check.
  if (GetEditorPorts().choose_artikel(auswahl, parent) != 1) return -1;
  return auswahl.Gewaehlt();
}
