// The account and statement table objects.
#include "accounts/account_tables.h"

#include "accounts/konto.h"
#include "accounts/umsatz.h"

CKontenDatei::CKontenDatei() {
  SetControlSize(CKonto::kSize);
  SetScrambled(1);
  SetPrivate(1);
  CKonto prototype;
  Setup(prototype, 1752, "konten.dat", 0, 0);
}

CUmsatzDatei::CUmsatzDatei() {
  SetControlSize(CUmsatz::kSize);
  SetScrambled(1);
  SetPrivate(1);
  CUmsatz prototype;
  Setup(prototype, 556, "umsatz.dat", 0, 1);
}

// Both constructors run during static initialization, and the order across source files is
// unspecified, so static initializers elsewhere must not use these stores.
CKontenDatei g_KontenDatei;
CUmsatzDatei g_UmsatzDatei;
