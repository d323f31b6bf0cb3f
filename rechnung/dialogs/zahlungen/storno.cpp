// Cancellation records and the paid amount's arithmetic.
#include "dialogs/zahlungen/storno.h"

#include <algorithm>
#include <limits>

// Builds the counter-payment for a cancellation and applies payment differences to a paid amount,
// with both results held inside int32.
CKundenZahlung MakeStorno(const CKundenZahlung& z) {
  CKundenZahlung s;
  s.Nummer = z.Nummer;
  s.Extern = z.Extern;
  s.Zahlart = z.Zahlart;
  // Negating the smallest int32 would overflow, so it becomes the largest; an ordinary 2500
  // becomes -2500.
  s.Betrag = z.Betrag == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max() : -z.Betrag;
  s.Date = CDatum::Today();
  s.SetName("Storno Zahlung vom " + z.Date.Format());
  s.Typ = 1;
  return s;
}

void AddBezahlt(std::int32_t& bezahlt, std::int64_t delta) {
  // The sum is formed in 64 bits before clamping, because an int32 addition could overflow first.
  bezahlt = static_cast<std::int32_t>(std::clamp<std::int64_t>(static_cast<std::int64_t>(bezahlt) + delta,
                                                               std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}
