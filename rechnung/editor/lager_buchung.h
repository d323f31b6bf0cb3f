// Stock booking of an edited document. What the document had taken out of stock
// when the editor opened is compared per article with what it holds after OK;
// each article's stock changes by the difference and gets one stock-log entry,
// so moving, deleting and re-adding lines of one article books only the net change.
#pragma once

#include <cstdint>
#include <map>

class CRechnung;

// Quantities in hundredths per article record number.
using ArtikelMengen = std::map<std::int32_t, std::int64_t>;

// The quantities the article lines have booked out of stock (Geliefert).
ArtikelMengen GelieferteMengen(const CRechnung& rechnung);

// Books into the articles and the stock log the difference between the
// quantities delivered before and the lines' quantities now (positive: goods
// come back), then sets every article line's Geliefert to its Anzahl. Lines of
// articles that no longer exist book nothing.
void BucheLager(const ArtikelMengen& vorher, CRechnung& rechnung);
