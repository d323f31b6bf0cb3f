// The dunning letter of one level for an open invoice, on one page.
#pragma once

#include <string>

class CAdresse;
class CDocPrinter;
class CRechnung;

// Prints the letter of level stufe (kept within 0 .. 4) on a new page of the
// printer; text, when given, replaces the level's stored text. With own_job the
// job "Mahnung" is started and ended here. 1 when printed, 0 when the job or
// the page could not be started, or (after the message that printing the
// document gives) when the document's sums do not fit.
int PrintMahnungOn(CRechnung& r, const CAdresse& kunde, int stufe, const std::string* text, CDocPrinter& printer,
                   bool own_job);
