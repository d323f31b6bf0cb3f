// The customer name list.
#include "data/kunden_namen_liste.h"

#include "core/record.h"
#include "core/record_store.h"
#include "data/datei_stand.h"
#include "data/tables.h"

CKundenNamenListe::CKundenNamenListe() {
  CNamedRecord prototype;
  SetPrototype(prototype);
  Rebuild();
}

void CKundenNamenListe::Rebuild() {
  Clear();
  entries_.clear();
  CNamedRecord kunde;
  while (g_AdressDatei.ScanNext(kunde, nullptr, 0)) {
    CNamedRecord entry;
    entry.Nummer = kunde.Nummer;
    entry.Extern = kunde.Extern;
    entry.SetName(kunde.GetName());
    entry.Typ = kunde.Typ;
    entry.Symbol = kunde.Symbol;
    if (Add(entry)) entries_.emplace(entry.Nummer, entry.Dnr);
  }
}

// No customer carries a negative number.
std::string CKundenNamenListe::GetName(std::int32_t nummer) {
  const auto it = nummer >= 0 ? entries_.find(nummer) : entries_.end();
  CNamedRecord entry;
  return it != entries_.end() && Read(entry, it->second) ? entry.GetName() : std::string();
}

std::shared_ptr<CKundenNamenListe> AktuelleKundenNamen() {
  static std::shared_ptr<CKundenNamenListe> liste;
  static std::optional<DateiStand> stand;
  const CDateiStandPruefung pruefung(g_AdressDatei);
  if (liste && pruefung.Unveraendert(stand)) return liste;
  liste = std::make_shared<CKundenNamenListe>();
  stand = g_AdressDatei.ScanFailed() ? std::nullopt : pruefung.NachAufbau();
  return liste;
}
