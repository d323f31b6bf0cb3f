// The page layout of invoices, credit notes, quotes and delivery notes, drawn on
// any CDocumentTarget whose grid is set in the document.
#pragma once

#include "data/settings_rechnung.h"

class CAdresse;
class CBriefpapier;
class CDocumentTarget;
class CRechnung;

// The letterhead a document is output on: its own with "Multipapier", else the setting.
int DocumentLetterhead(const CRechnung& r, const CRechnungSettings& s = CRechnungSettings());

// The sender line of the letterhead b (none for plain paper) in the small font
// and the customer's address in the large font from row 2, in column a; the
// country with "LandDrucken".
void DrawSenderAndAddress(CDocumentTarget& t, const CBriefpapier* b, const CAdresse& kunde, int a, int cols,
                          const CRechnungSettings& s = CRechnungSettings());

// Lays the document out from its first page to its last; address_col is the grid
// column of the address block. 1, or 0 when a further page could not be started.
int LayOutDocument(CRechnung& r, const CAdresse& kunde, bool lieferschein, int address_col, CDocumentTarget& t);
