// The take-over of customers and documents from the older invoicing program:
// its two files are opened read-only first, then the current customers,
// documents and everything that refers to them by record number (payments,
// direct-debit orders, deliveries) are emptied and one current record is written
// per older record in use. Articles, the stock log and settings stay.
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
int RunKelmarImport(const std::string& folder, const KelmarPorts& ports);
