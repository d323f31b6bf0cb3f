// The table objects of the account manager's two files in the data folder. Both
// keep their records substituted on disk and are created for their owner only.
#pragma once

#include "core/record_store.h"

// "konten.dat": CKonto records, new ones numbered by the store.
class CKontenDatei : public CDatenDatei {
 public:
  CKontenDatei();
};

// "umsatz.dat": CUmsatz records, always appended behind the last slot with the
// numbers they carry.
class CUmsatzDatei : public CDatenDatei {
 public:
  CUmsatzDatei();
};

extern CKontenDatei g_KontenDatei;
extern CUmsatzDatei g_UmsatzDatei;
