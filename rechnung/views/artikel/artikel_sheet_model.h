// The values of the article sheet while it is open: the article's data and
// stock on the first page, the two special prices on the second; the labels of
// the price mode, the enabling of the special prices and the gross-price entry.
#pragma once

#include <cstdint>
#include <string>

#include "data/artikel.h"

namespace plat::ui {
class Window;
}

class CArtikelSheetModel {
 public:
  explicit CArtikelSheetModel(const CArtikel& artikel);

  // The edited copy; the symbol as combo index (symbol + 1).
  CArtikel& Werte() { return werte_; }
  int symbol_index = 0;

  bool Bruttopreise() const { return brutto_; }
  std::string PreisLabel() const;   // "Preis (Netto):" or "Preis (brutto):"
  std::string MwstLabel() const;    // "zuzüglich MwSt.:" or "inkl. MwSt.:"
  std::string BruttoButton() const; // "Brutto-Eingabe" or "Netto-Eingabe"
  // Group, price and gross button of special price 1 or 2 follow its check box.
  bool SonderpreisAktiv(int n) const { return werte_.PreisVerwenden[n] != 0; }
  // The gross-price entry on price n (0 .. 2) with the rate of the chosen VAT
  // class; true when the price was replaced.
  bool BruttoEingabe(int n, plat::ui::Window* parent);
  // Copies the edited fields back into the article (symbol = index - 1).
  void Apply(CArtikel& artikel) const;

 private:
  CArtikel werte_;
  bool brutto_;
};
