// Editing one document line in the text line or the article line dialog.
#include "data/rechnung_posten.h"

#include "editor/editor_ports.h"
#include "editor/rechnung_item_model.h"
#include "platform/codec.h"

namespace {

// The port edits a copy of the name, so any result other than 1 leaves the line as it was. On 1
// the text is cut to 39 characters.
int EditText(CRechnungPosten& p, plat::ui::Window* parent) {
  std::string text = p.Name;
  if (GetEditorPorts().edit_text(text, parent) != 1) return 0;
  p.Name = plat::CutChars(text, CRechnungItemModel::kNameChars);
  return 1;
}

}  // namespace

int CRechnungPosten::Edit(plat::ui::Window* parent, int bruttopreise, std::int32_t mwst1, std::int32_t mwst2) {
  if (Typ == kText) return EditText(*this, parent);
  CRechnungItemModel model;
  CRechnungItemWerte& w = model.Werte();
  w.artikelnummer = Artikelnummer;
  w.name = Name;
  w.anzahl = Anzahl;
  w.preis = Preis;
  w.mwst = Mwst;
  // A negative bruttopreise keeps the price mode and rates that the model's constructor set. With
  // 0 or 1 the caller's mode and both rates replace them together.
  if (bruttopreise >= 0) {
    w.bruttopreise = bruttopreise;
    w.saetze[0] = mwst1;
    w.saetze[1] = mwst2;
  }
  // w refers into model, so what the port changes there is read back below. The line itself is
  // written only after a 1.
  if (GetEditorPorts().edit_item(model, parent) != 1) return 0;
  Artikelnummer = plat::CutChars(w.artikelnummer, CRechnungItemModel::kArtikelnummerChars);
  Name = plat::CutChars(w.name, CRechnungItemModel::kNameChars);
  Anzahl = w.anzahl;
  Preis = w.preis;
  Mwst = w.mwst;
  return 1;
}
