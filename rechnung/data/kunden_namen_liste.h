// Name and numbers of every customer in memory, so that list views show the
// customer of a document, payment or delivery without reading "adress.dat" for
// every row; a customer's entry is found through a hash of the numbers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/record_list.h"

class CKundenNamenListe : public CRecordList {
 public:
  CKundenNamenListe();

  // Empties the list and adds Nummer, Extern, Name, Typ and Symbol of every
  // customer in use, in file order (only the customers' named parts are read).
  void Rebuild();
  // The name of the customer with that Nummer; empty when none is listed.
  std::string GetName(std::int32_t nummer);

 private:
  std::unordered_map<std::int32_t, int> entries_;  // Nummer -> its first entry
};

// The customer names as "adress.dat" holds them now: the list an earlier call
// built while the file is unchanged since (checked under the file's guard), else
// a new one. A view keeps the list it got, so its names stay as they were when
// the view was made while later views get the new ones.
std::shared_ptr<CKundenNamenListe> AktuelleKundenNamen();
