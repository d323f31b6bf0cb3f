// The article line dialog without its widgets: the five values of the line, the
// price mode and the two VAT rates it is priced with, the texts of the VAT combo
// and of the gross-entry button, and that button's command.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat::ui {
class Window;
}

struct CRechnungItemWerte {
  std::string artikelnummer;  // at most 19 characters
  std::string name;           // at most 39 characters
  std::int32_t preis = 0;     // cents, in the price mode
  int mwst = 2;               // VAT class 0, 1, 2
  std::int32_t anzahl = 100;  // hundredths
  int bruttopreise = 0;       // 1 gross, 0 net
  std::int32_t saetze[2] = {0, 0};  // rates of classes 1 and 2
};

class CRechnungItemModel {
 public:
  static constexpr int kArtikelnummerChars = 19;
  static constexpr int kNameChars = 39;

  // A fresh line: quantity 1.00, price 0, class 2, the current rates and price mode.
  CRechnungItemModel();
  explicit CRechnungItemModel(const CRechnungItemWerte& werte) : werte_(werte) {}

  CRechnungItemWerte& Werte() { return werte_; }
  const CRechnungItemWerte& Werte() const { return werte_; }

  // "Brutto-Eingabe", or "Netto-Eingabe" in gross mode.
  std::string BruttoButtonText() const;
  // "Keine MwSt." and the two rates as percentages: the index is the VAT class.
  std::vector<std::string> MwstTexts() const;
  // The rate of a VAT class with which the line is priced.
  std::int32_t Satz(int mwst_class) const;
  // Button 1170 on the values as read: the gross-price entry on the price at the
  // line's rate of the chosen class. true when the price changed.
  bool BruttoEingabe(plat::ui::Window* parent);

 private:
  CRechnungItemWerte werte_;
};
