// The customer name list.
#include "data/kunden_namen_liste.h"

#include "core/record.h"
#include "data/kunden_auszug.h"
#include "platform/codec.h"

CKundenNamenListe::CKundenNamenListe() : CKundenNamenListe(AktuellerKundenAuszug()) {}

CKundenNamenListe::CKundenNamenListe(std::shared_ptr<const CKundenAuszug> auszug) {
  CNamedRecord prototype;
  SetPrototype(prototype);
  Take(std::move(auszug));
}

void CKundenNamenListe::Rebuild() { Take(AktuellerKundenAuszug()); }

// The extract holds the entries as the list stores them.
void CKundenNamenListe::Take(std::shared_ptr<const CKundenAuszug> auszug) {
  Clear();
  auszug_ = std::move(auszug);
  if (!AddStored(auszug_->Teile(), auszug_->GetCount())) auszug_ = std::make_shared<const CKundenAuszug>();
}

// The list's entries are the extract's named parts, index for index: the name
// is taken from there without decoding a whole entry.
std::string CKundenNamenListe::GetName(std::int32_t nummer) {
  std::string name;
  const int index = auszug_->IndexOf(nummer);
  if (index >= 0) plat::AssignFromCp1252(name, auszug_->Name1252(index));
  return name;
}

std::shared_ptr<CKundenNamenListe> AktuelleKundenNamen() {
  static std::shared_ptr<CKundenNamenListe> liste;
  std::shared_ptr<const CKundenAuszug> auszug = AktuellerKundenAuszug();
  if (!liste || liste->Auszug() != auszug) liste = std::make_shared<CKundenNamenListe>(std::move(auszug));
  return liste;
}
