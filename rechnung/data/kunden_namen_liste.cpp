// The customer name list.
#include "data/kunden_namen_liste.h"

#include "core/record.h"
#include "data/adresse.h"

CKundenNamenListe::CKundenNamenListe() {
  CNamedRecord prototype;
  SetPrototype(prototype);
  Rebuild();
}

void CKundenNamenListe::Rebuild() {
  Clear();
  CAdresse kunde;
  while (kunde.ReadNext(nullptr, 0)) {
    CNamedRecord entry;
    entry.Nummer = kunde.Nummer;
    entry.Extern = kunde.Extern;
    entry.SetName(kunde.GetName());
    entry.Typ = kunde.Typ;
    entry.Symbol = kunde.Symbol;
    Add(entry);
  }
}

// The list's search takes -1 as "any number"; no customer carries a negative one.
std::string CKundenNamenListe::GetName(std::int32_t nummer) {
  CNamedRecord entry;
  return nummer >= 0 && FindByNummer(nummer, &entry) ? entry.GetName() : std::string();
}
