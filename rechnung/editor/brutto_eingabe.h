// The gross-price entry: the user types a price in the other price mode and gets
// it back converted. While prices are net the user types the gross price, while
// they are gross the net price; the conversion uses integer cents with 64-bit
// products (EingabeBruttoToNetto, EingabeNettoToBrutto).
#pragma once

#include <cstdint>
#include <string>

namespace plat::ui {
class Window;
}

class CBruttoEingabe {
 public:
  // rate in hundredths of a percent; price in the price mode (1 gross, 0 net).
  CBruttoEingabe(std::int32_t rate, std::int32_t price, int bruttopreise);

  int Bruttopreise() const { return bruttopreise_; }
  // Texts of heading 1229, prompt 1228 and label 1227: in gross mode those of the
  // net entry, in net mode empty (the template's texts stay).
  std::string Heading() const;
  std::string Prompt() const;
  std::string Label() const;
  // The rate display 1090: "16.00 %".
  std::string RateText() const;

  // The price in the other mode, as shown and typed.
  std::int32_t Entered() const { return entered_; }
  // Takes the typed price; false (nothing changed) when its conversion leaves the
  // range of cents.
  bool SetEntered(std::int32_t cents);
  // The price in the price mode, converted from the typed one.
  std::int32_t Result() const { return result_; }

 private:
  std::int32_t rate_;
  int bruttopreise_;
  std::int32_t entered_;
  std::int32_t result_;
};

