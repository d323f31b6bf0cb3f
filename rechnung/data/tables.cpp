// The table objects of the business files, built once at program start with a
// prototype record of their class.
#include "data/tables.h"

#include "data/adresse.h"
#include "data/artikel.h"
#include "data/kunden_zahlung.h"
#include "data/lagerbuch.h"
#include "data/lieferung.h"
#include "data/ls_einzug.h"
#include "data/rechnung.h"

namespace {

constexpr int kPrototypeBuffer = 8192;  // more than the largest stored record

template <class R>
class Table : public CDatenDatei {
 public:
  Table(const char* file_name, int keep, int append_at_end) {
    SetControlSize(R::kStoredSize);
    R prototype;
    Setup(prototype, kPrototypeBuffer, file_name, keep, append_at_end);
  }
};

class AdressTable : public Table<CAdresse> {
 public:
  AdressTable() : Table("adress.dat", 0, 0) { EnableNumberIndex(1); }
};

// A new document keeps the number the editor gave it; only Nummer is assigned.
class RechnungTable : public Table<CRechnung> {
 public:
  RechnungTable() : Table("rechnung.dat", 0, 0) { SetKeepExtern(1); }
};

AdressTable adress_table;
RechnungTable rechnung_table;
Table<CArtikel> artikel_table("artikel.dat", 0, 0);
Table<CKundenZahlung> kunden_zahlung_table("kzahlung.dat", 1, 1);
Table<CLsEinzug> einzug_table("einzug.dat", 1, 1);
Table<CLieferung> lieferung_table("lieferung.dat", 1, 1);
Table<CLagerbuchEintrag> lagerbuch_table("lagerbuch.dat", 1, 1);
CBankBlzDatei bank_blz_table;

}  // namespace

CDatenDatei& g_AdressDatei = adress_table;
CDatenDatei& g_RechnungDatei = rechnung_table;
CDatenDatei& g_ArtikelDatei = artikel_table;
CDatenDatei& g_KundenZahlungDatei = kunden_zahlung_table;
CDatenDatei& g_EinzugDatei = einzug_table;
CDatenDatei& g_LieferungDatei = lieferung_table;
CDatenDatei& g_LagerbuchDatei = lagerbuch_table;
CBankBlzDatei& g_BankBlzDatei = bank_blz_table;
