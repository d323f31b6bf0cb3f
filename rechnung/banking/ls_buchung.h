// Booking a collected direct-debit order: a payment of kind 2 ("Lastschrift") on
// its document, the document's paid sum raised and its mark cleared, the order
// removed. Used by the payment file and by the online collection.
#pragma once

#include <cstdint>

#include "data/ls_einzug.h"

// Books `order` with `betrag` cents. A missing document only skips the document
// update. False when the payment could not be appended; the order then stays.
bool BookLsEinzug(CLsEinzug& order, std::int32_t betrag);

// Books the order only while its slot (`expected.Dnr`) still holds it: in use,
// with the same Nummer, Extern and Betrag. 1 booked, 0 the slot holds something
// else now (nothing written), -1 a write failed.
int BookLsEinzugIfUnchanged(const CLsEinzug& expected, std::int32_t betrag);

// True when `now` (just loaded from the slot) is the order `expected` was.
bool IsSameLsEinzug(const CLsEinzug& now, const CLsEinzug& expected);
