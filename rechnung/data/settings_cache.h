// Settings the whole run keeps in memory: the VAT rates, the postage VAT and the
// price mode (read from "data.ini" on first use or on request), the administration
// flag, and the helpers built on them.
#pragma once

#include <cstdint>
#include <string>

class IListFill;

// The rate of a VAT class in hundredths of a percent: 0 for class 0, "mwst0" for
// class 1, "mwst1" for class 2 (and for any class outside 0 .. 2). reload 1 reads
// the file again, 0 answers from memory after the first read.
std::int32_t GetMwstSatz(int mwst_class, int reload);
// "portomwst": 1 when postage carries VAT at the class-2 rate.
int GetPortoMwst(int reload);
// "Bruttopreise": 1 when article prices include VAT.
int IsBruttopreise(int reload);

// A value of 0 or more sets the process-wide administration flag; -1 only asks.
// Returns the flag.
int AdminFlag(int value);

// Fills a plain combo with "Keine MwSt." and the two current rates ("7.00 %"), so
// that the item index is the VAT class.
void FillMwstCombo(IListFill& combo);

// Where generated PDF files are put: the "pdf" folder of the program folder; in
// a machine installation the user's documents folder.
std::string GetPdfPath(const std::string& file_name);
