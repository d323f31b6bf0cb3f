// Printing and PDF rendering of a document on the layout of document_layout.h.
#pragma once

class CAdresse;
class CDocPrinter;
class CRechnung;

// The customer to print for: the given one, else the document's customer loaded;
// when that is missing the user is asked (message 248) whether to go on with an
// empty address. nullptr when the user declined.
const CAdresse* DocumentCustomer(const CRechnung& r, const CAdresse* given, CAdresse& loaded);

// Prints the document as one job of the printer; 1 when printed, 0 when the job
// or a page could not be started, or (after a message) when the document's sums
// do not fit and it is not printed as a delivery note.
int PrintDocument(CRechnung& r, const CAdresse& kunde, bool lieferschein, CDocPrinter& printer);
