// The cancellation (storno) of a payment: a further payment of the same
// document, customer and kind with the negated amount, dated today.
#pragma once

#include "data/kunden_zahlung.h"

CKundenZahlung MakeStorno(const CKundenZahlung& zahlung);
// Bezahlt changed by a 64-bit difference, kept within int32.
void AddBezahlt(std::int32_t& bezahlt, std::int64_t delta);
