// The counting of ordered magnetic cards over document lines, shared by the
// delivery view and the new-delivery dialog.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class CRechnung;

// Whether a line of this name counts: it names "magnetkarten" in any letter
// case and none of "leser", "kodierung" and "codierung".
bool IsKartenPosten(const std::string& name);
// The counted quantities (hundredths) of the document's lines above 0.
std::int64_t KartenOf(const CRechnung& r);
// Ordered cards (hundredths) per customer record number over all documents.
std::map<std::int32_t, std::int64_t> BestellteKarten();
// Delivered cards (hundredths) per customer record number over all deliveries.
std::map<std::int32_t, std::int64_t> GelieferteKarten();
// "%d Karten" with the whole cards of the hundredths, the fraction dropped.
std::string KartenText(std::int64_t hundertstel);
