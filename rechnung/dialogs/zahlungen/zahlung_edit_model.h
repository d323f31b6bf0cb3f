// The payment dialog's rules: the "Offen:" text with the dunning fee, and what
// OK does with the amount (a negative one refused, one above the open amount
// replaced by it with message 169 unless in edit mode).
#pragma once

#include <cstdint>
#include <string>

#include "data/kunden_zahlung.h"

class CZahlungEditModel {
 public:
  enum Ergebnis { kSchliessen, kBetragNegativ, kBetragZuHoch };

  // Edit mode: no limit, "Offen:" hidden.
  explicit CZahlungEditModel(const CKundenZahlung& zahlung);
  // A new payment with the open amount as amount and limit.
  CZahlungEditModel(const CKundenZahlung& zahlung, std::int32_t offen, std::int32_t mahngeb);

  CKundenZahlung werte;  // the dialog's fields
  bool EditMode() const { return edit_; }
  std::string OffenText() const;
  // OK with werte.Betrag; kBetragZuHoch has shown message 169 and set the amount
  // to the open amount.
  Ergebnis Bestaetigen();

 private:
  bool edit_;
  std::int32_t offen_ = 0;
  std::int32_t mahngeb_ = 0;
};
