// The walk's reader of what the program wrote, through the program's own record
// classes and the suite's DTAUS reader and backup, one line per item so that
// walk.sh can check each step with grep; and the writer of the customers of the
// large mass mail:
//
//   e2e_records daten                 the records in use of the data folder below
//                                     the current folder (the program folder)
//   e2e_records dtaus <file>          the payment file: kind, own account, payments
//   e2e_records backup <file> <dir>   the backup's header, then its files restored
//                                     into the empty folder dir
//   e2e_records kunden <n>            appends n customers "Kunde 1" .. with the
//                                     addresses kunde1@example.org ..
//
// Amounts are cents. Exit code 0, or 1 with a German reason on standard error.
#include <cinttypes>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "core/backup.h"
#include "core/datum.h"
#include "core/dtaus_datei.h"
#include "core/dtaus_posten.h"
#include "data/adresse.h"
#include "data/artikel.h"
#include "data/kunden_zahlung.h"
#include "data/ls_einzug.h"
#include "data/rechnung.h"
#include "data/tables.h"
#include "statements/dtaus_reader.h"

namespace {

void PrintAdressen() {
  CAdresse a;
  while (g_AdressDatei.ScanNext(a, nullptr, 0))
    std::printf("adresse nummer=%" PRId32 " kundennummer=%s name=%s strasse=%s mail=%s\n", a.Nummer,
                a.Kundennummer.c_str(), a.GetName().c_str(), a.Strasse.c_str(), a.GetKontakt(4).c_str());
}

void PrintArtikel() {
  CArtikel a;
  while (g_ArtikelDatei.ScanNext(a, nullptr, 0))
    std::printf("artikel nummer=%" PRId32 " artikelnummer=%s name=%s preis=%" PRId32 "\n", a.Nummer,
                a.Artikelnummer.c_str(), a.GetName().c_str(), a.Preis[0]);
}

void PrintRechnungen() {
  CRechnung r;
  while (g_RechnungDatei.ScanNext(r, nullptr, 0))
    std::printf("rechnung nummer=%" PRId32 " extern=%" PRId32 " typ=%d kunde=%" PRId32 " brutto=%" PRId32
                " bezahlt=%" PRId32 " mahnstufe=%d mahngeb=%" PRId32 " mahndatum=%s lastschrift=%d\n",
                r.Nummer, r.Extern, r.Typ, r.iKundennummer, r.GetGesamtbetrag(), r.Bezahlt, r.Mahnstufe, r.Mahngeb,
                r.Mahnstufe >= 0 && r.Mahnstufe < CRechnung::kMahnungen ? r.mahnung[r.Mahnstufe].Format().c_str() : "-",
                r.Lastschrift);
}

void PrintZahlungen() {
  CKundenZahlung z;
  while (g_KundenZahlungDatei.ScanNext(z, nullptr, 0))
    std::printf("zahlung slot=%d rechnung=%" PRId32 " kunde=%" PRId32 " betrag=%" PRId32 " zahlart=%d typ=%d datum=%s notiz=%s\n",
                z.Dnr, z.Nummer, z.Extern, z.Betrag, z.Zahlart, z.Typ, z.Date.Format().c_str(), z.GetName().c_str());
}

void PrintEinzuege() {
  CLsEinzug e;
  while (g_EinzugDatei.ScanNext(e, nullptr, 0))
    std::printf("einzug slot=%d kunde=%" PRId32 " rechnung=%" PRId32 " betrag=%" PRId32 " blz=%s konto=%s inhaber=%s zweck=%s\n",
                e.Dnr, e.Nummer, e.Extern, e.Betrag, e.Konto.Blz.c_str(), e.Konto.Kto.c_str(), e.Konto.Inhaber.c_str(),
                e.Verwendung1.c_str());
}

// Reads without ever creating or repairing a file of the running program; a
// file the program has not written yet has no records.
int Daten() {
  const std::pair<CDatenDatei*, void (*)()> tables[] = {{&g_AdressDatei, PrintAdressen},
                                                        {&g_ArtikelDatei, PrintArtikel},
                                                        {&g_RechnungDatei, PrintRechnungen},
                                                        {&g_KundenZahlungDatei, PrintZahlungen},
                                                        {&g_EinzugDatei, PrintEinzuege}};
  for (const auto& [table, print] : tables) {
    table->SetReadOnly(1);
    std::error_code ec;
    if (std::filesystem::exists(table->GetPath(), ec)) print();
  }
  return 0;
}

int Dtaus(const std::string& path) {
  CDtausDatei file;
  DtausFileStamp stamp;
  if (!ReadDtausFile(path, file, stamp)) {
    std::fprintf(stderr, "DTAUS-Datei %s nicht lesbar\n", path.c_str());
    return 1;
  }
  std::printf("dtaus textschluessel=%s waehrung=%s blz=%s konto=%s inhaber=%s posten=%d\n", file.GetTextKey().c_str(),
              file.GetCurrency().c_str(), file.Konto.Blz.c_str(), file.Konto.Kto.c_str(), file.Konto.Inhaber.c_str(),
              file.GetPostenCount());
  for (int i = 0; i < file.GetPostenCount(); ++i) {
    CDtausPosten p;
    if (!file.GetPosten(i, p)) return 1;
    std::printf("posten betrag=%ld blz=%s konto=%s inhaber=%s text=%s\n", std::lround(p.Betrag * 100),
                p.Konto.Blz.c_str(), p.Konto.Kto.c_str(), p.Konto.Inhaber.c_str(), p.Text.c_str());
  }
  return 0;
}

int Backup(const std::string& path, const std::string& dir) {
  CBackup backup;
  std::int32_t version = 0;
  CDatum date;
  if (!backup.ReadInfo(path, &version, &date)) {
    std::fprintf(stderr, "Sicherung %s nicht lesbar\n", path.c_str());
    return 1;
  }
  std::printf("sicherung version=%" PRId32 " datum=%s\n", version, date.Format().c_str());
  if (!backup.Restore(path, dir, nullptr)) {
    std::fprintf(stderr, "Sicherung %s nicht wiederherstellbar\n", path.c_str());
    return 1;
  }
  return 0;
}

int Kunden(int count) {
  for (int i = 1; i <= count; ++i) {
    CAdresse a;
    a.SetName("Kunde " + std::to_string(i));
    a.Anrede = 2;
    a.kontakt[4] = "kunde" + std::to_string(i) + "@example.org";
    if (!a.Append()) {
      std::fprintf(stderr, "Kunde %d nicht geschrieben\n", i);
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "";
  if (what == "daten" && argc == 2) return Daten();
  if (what == "dtaus" && argc == 3) return Dtaus(argv[2]);
  if (what == "backup" && argc == 4) return Backup(argv[2], argv[3]);
  if (what == "kunden" && argc == 3) return Kunden(std::atoi(argv[2]));
  std::fprintf(stderr, "Aufruf: e2e_records daten | dtaus <Datei> | backup <Datei> <Ordner> | kunden <Anzahl>\n");
  return 2;
}
