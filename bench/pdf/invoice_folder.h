// The program folder the invoice benchmarks run in: a fresh temporary folder
// with the sample logo on letterhead 0 (logo, logo text, sender line, footer),
// margins and font size that give one A4 page room for 40 lines, and the
// 40-line invoice with its customer.
#pragma once

#include <string>

#include "data/adresse.h"
#include "data/rechnung.h"

namespace pdfbench {

// Makes the folder current and writes its settings; removed by the destructor.
class InvoiceFolder {
 public:
  InvoiceFolder();
  ~InvoiceFolder();
  InvoiceFolder(const InvoiceFolder&) = delete;
  InvoiceFolder& operator=(const InvoiceFolder&) = delete;
  bool ok() const { return ok_; }

 private:
  std::string dir_;
  bool ok_ = false;
};

// Invoice 815 of 12.12.2026: 40 article lines at 19 % and 7 %, postage.
CRechnung FortyLineInvoice();
CAdresse InvoiceCustomer();

}  // namespace pdfbench
