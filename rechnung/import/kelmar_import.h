// The take-over of customers and documents from the older invoicing program:
// its two files are opened read-only first, then one current record per whole
// older record in use is written into new files beside "adress.dat" and
// "rechnung.dat", which replace them only when every record is stored. A failed
// write stops the take-over with the current files as they were. Payments,
// direct-debit orders, deliveries, articles, the stock log and settings stay.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class CAdresse;
class CRechnung;
class CKelmarKunde;
class CKelmarRechnung;

// How the take-over reaches the user; the defaults use the standard message box
// and ignore the status.
struct KelmarPorts {
  std::function<int(const std::string& text, unsigned flags)> ask;
  std::function<void(const std::string& text)> status;
};

// The folder, a "/" unless it already ends in one, then the file name.
std::string KelmarPath(const std::string& folder, const std::string& file_name);

// Hundredths of a percent of the older discount: d is a percentage, or with
// is_amount an amount in currency units on the lines' sum; rounded to the nearest.
std::int32_t KelmarRabatt(const CKelmarRechnung& old);

// The current record of one older record in use, written nowhere yet.
void TakeOverKunde(const CKelmarKunde& old, int slot, CAdresse& kunde);
void TakeOverRechnung(const CKelmarRechnung& old, int slot, CRechnung& rechnung);

// The whole run with its two questions; 1 when the take-over ran to its end.
// The closing status line says how many torn older records (the file ends
// inside them) were left out. An older file that is no regular file or larger
// than 256 MB is not read: its message names it, and nothing is changed.
int RunKelmarImport(const std::string& folder, const KelmarPorts& ports);
