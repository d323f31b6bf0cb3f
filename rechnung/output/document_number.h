// The visible number of a document as printed: "%d/%02d" of Extern and the year
// of the document date modulo 100.
#pragma once

#include <string>

class CRechnung;

std::string DocumentNumberText(const CRechnung& r);
