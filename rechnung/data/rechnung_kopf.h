// A document read without its 40 lines, whose texts cost most of a read: the
// named part and the fields behind the lines (dates, customer, amounts, dunning
// state). Indexes of "rechnung.dat" scan with it. It is never written: its lines
// are not the document's.
#pragma once

#include "data/rechnung.h"

class CRechnungKopf : public CRechnung {
 public:
  // Reading: the two parts above (the whole document from a stream that does
  // not start at the record). Storing: the whole document.
  void Serialize(CRecordStream& stream) override;
  int IsValid() const override { return 0; }
  int Repair() override { return 0; }
};
