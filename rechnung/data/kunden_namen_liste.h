// Name and numbers of every customer in memory, so that list views show the
// customer of a document, payment or delivery without reading "adress.dat" for
// every row. The list is taken from the customer extract of the program run
// (kunden_auszug.h), whose look-up by Nummer it keeps.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/record_list.h"

class CKundenAuszug;

class CKundenNamenListe : public CRecordList {
 public:
  CKundenNamenListe();
  explicit CKundenNamenListe(std::shared_ptr<const CKundenAuszug> auszug);

  // Empties the list and adds Nummer, Extern, Name, Typ and Symbol of every
  // customer in use, in file order, as "adress.dat" holds them now.
  void Rebuild();
  // The name of the customer with that Nummer; empty when none is listed.
  std::string GetName(std::int32_t nummer);
  // The extract the list was taken from.
  const std::shared_ptr<const CKundenAuszug>& Auszug() const { return auszug_; }

 private:
  void Take(std::shared_ptr<const CKundenAuszug> auszug);

  std::shared_ptr<const CKundenAuszug> auszug_;
};

// The customer names as "adress.dat" holds them now: the list an earlier call
// built while the file is unchanged since (checked under the file's guard), else
// a new one. A view keeps the list it got, so its names stay as they were when
// the view was made while later views get the new ones.
std::shared_ptr<CKundenNamenListe> AktuelleKundenNamen();
