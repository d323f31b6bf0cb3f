// How the system computes money: line totals, the totals of a document by VAT
// class in net and gross price mode, discount, VAT with the VAT on postage, open
// amounts, and the conversion of prices between net and gross.
//
// Amounts are int32 cents, VAT rates and the discount hundredths of a percent
// (1600 = 16.00 %), quantities hundredths. Sums are formed in 64 bits; a document
// whose figures leave the int32 range of cents is refused instead of wrapping.
#pragma once

#include <cstdint>

class CArtikel;
class CRechnung;
class CRechnungPosten;

// Net and gross of one amount at a rate, rounded to the cent in double precision
// with halves away from zero; 0 stays 0.
std::int32_t BruttoToNetto(std::int32_t gross, std::int32_t rate);
std::int32_t NettoToBrutto(std::int32_t net, std::int32_t rate);

// The line total in cents: quantity times unit price rounded to the cent, halves
// rounded in the direction of the unit price's sign (not of the product's).
std::int64_t GetBetrag(const CRechnungPosten& posten);

// The document's rate of a VAT class: 0 for class 0, MwSt[0] for class 1, MwSt[1]
// for class 2 (and any class outside 0 .. 2). When one of the two is not yet fixed
// (-1), both take the current settings first.
std::int32_t GetMwstSatz(CRechnung& rechnung, int mwst_class);
// Fixes both rates of the document at the current settings.
void StampMwstSaetze(CRechnung& rechnung);

struct CRechnungSummen {
  std::int32_t netto = 0;   // net sum of the lines
  std::int32_t rabatt = 0;  // net discount
  std::int32_t mwst1 = 0;   // VAT of class 1
  std::int32_t mwst2 = 0;   // VAT of class 2 plus the VAT on postage
  std::int32_t brutto = 0;  // gross total of the document
  std::int32_t porto_mwst = 0;  // the VAT on postage inside mwst2 (0 with "portomwst" off)
};

// The five totals of the document. A price mode not yet fixed takes the current
// setting. Returns 1; 0 (all totals 0) when a figure leaves the int32 range.
int ComputeTotals(CRechnung& rechnung, CRechnungSummen& summen);
// The gross total; 0 for a document refused by ComputeTotals.
std::int32_t GetGesamtbetrag(CRechnung& rechnung);
// What is still to be paid: 0 for a quote, never below 0. GetOffenGesamt adds the
// dunning fees.
std::int32_t GetOffen(CRechnung& rechnung);
std::int32_t GetOffenGesamt(CRechnung& rechnung);

// Converts the article's five prices into the current price mode ("Bruttopreise"
// now on: net to gross, else gross to net) at the rate of its VAT class.
void ConvertPrices(CArtikel& artikel);

// The price conversion of the gross-price entry, in integer cents with 64-bit
// products (gross to net through tenths of a cent); a negative price converts as
// its absolute value and keeps its sign, so halves round away from zero.
std::int64_t EingabeBruttoToNetto(std::int64_t gross, std::int32_t rate);
std::int64_t EingabeNettoToBrutto(std::int64_t net, std::int32_t rate);
