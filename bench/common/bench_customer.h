// The customer i of the benchmarks' data folders: number, customer number,
// name, street and town, all distinct per i, as a business's address file has them.
#pragma once

#include <string>

#include "data/adresse.h"

namespace benchdata {

inline void FillCustomer(CAdresse& a, int i) {
  a.Clear();
  a.Belegt = 1;
  a.Nummer = i + 1;
  a.Extern = i + 1;
  a.Dnr = i;
  a.Kundennummer = std::to_string(10000 + i);
  a.SetName("Kunde " + std::to_string(i) + " Müller GmbH");
  a.Strasse = "Hauptstraße " + std::to_string(i % 200 + 1);
  a.Stadt = "00000 Musterstadt";
}

}  // namespace benchdata
