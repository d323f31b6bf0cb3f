// The table objects: one record store per business file for the whole run. Each
// record class's GetStore returns its table.
//
//   table                 file             size  keeps numbers, appends at end
//   g_AdressDatei         "adress.dat"     1464  no (number index on)
//   g_RechnungDatei       "rechnung.dat"   4200  no (Extern kept on Append)
//   g_ArtikelDatei        "artikel.dat"     144  no
//   g_KundenZahlungDatei  "kzahlung.dat"    164  yes
//   g_EinzugDatei         "einzug.dat"      240  yes
//   g_LieferungDatei      "lieferung.dat"    88  yes
//   g_LagerbuchDatei      "lagerbuch.dat"    64  yes
//   g_BankBlzDatei        "bankblz.dat"      65  yes (in the program folder)
#pragma once

#include "core/record_store.h"
#include "data/bank_blz.h"

extern CDatenDatei& g_AdressDatei;
extern CDatenDatei& g_RechnungDatei;
extern CDatenDatei& g_ArtikelDatei;
extern CDatenDatei& g_KundenZahlungDatei;
extern CDatenDatei& g_EinzugDatei;
extern CDatenDatei& g_LieferungDatei;
extern CDatenDatei& g_LagerbuchDatei;
extern CBankBlzDatei& g_BankBlzDatei;
