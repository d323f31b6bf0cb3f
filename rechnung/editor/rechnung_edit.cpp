// Editing a document: the number of a new document, the editor dialog, the
// number sequence and the stock booking after OK.
#include "data/rechnung.h"

#include "data/beleg_index.h"
#include "data/settings_rechnung.h"
#include "editor/editor_ports.h"
#include "editor/lager_buchung.h"
#include "editor/rechnung_edit_model.h"

namespace {

// A new document takes the next free number from "rnr" and the default postage.
void Vorbelegen(CRechnung& r, CRechnungSettings& settings) {
  r.Extern = settings.Get(settings::kRnr);
  GetBelegIndex().NummerVorschlagen(r);
  r.Porto = settings.Get(settings::kPortoDrucken) == 1 ? settings.Get(settings::kPorto) : 0;
}

// A document from before stock booking: its quantities count as booked.
void AlsGeliefertMarkieren(CRechnung& r) {
  for (CRechnungPosten& p : r.Posten)
    if (p.Typ == CRechnungPosten::kArtikel) p.Geliefert = p.Anzahl;
  r.Lagereintragen = 1;
}

}  // namespace

int CRechnung::Edit(plat::ui::Window* parent) {
  CRechnungSettings settings;
  if (Belegt != 1) Vorbelegen(*this, settings);
  if (!Lagereintragen) AlsGeliefertMarkieren(*this);
  const ArtikelMengen vorher = GelieferteMengen(*this);
  CRechnungEditModel model(*this);
  model.SetParent(parent);
  if (GetEditorPorts().edit_document(model, parent) != 1) return 0;
  if (Belegt != 1 && Typ != kAngebot) settings.Set(settings::kRnr, Extern);
  BucheLager(vorher, *this);
  return 1;
}
