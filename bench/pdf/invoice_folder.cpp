// The invoice benchmarks' program folder and document.
#include "invoice_folder.h"

#include <filesystem>
#include <system_error>

#include "core/data_path.h"
#include "data/settings_rechnung.h"
#include "platform/folders.h"
#include "testsupport/temp_dir.h"

namespace pdfbench {

// Sets up the surroundings an invoice is rendered in and builds the fixed invoice and customer to
// render. The constructor makes the folder current before it copies the logo and writes the
// settings, and a failure at any of these steps leaves ok_ false, so callers ask ok() first. The
// destructor deletes the folder again.
InvoiceFolder::InvoiceFolder() : dir_(testsupport::MakeTempFolder("pdf-bench-")) {
  if (dir_.empty() || !plat::CreatePath(dir_ + "/daten") || !plat::SetCurrentDir(dir_)) return;
  std::error_code ec;
  std::filesystem::copy_file(MUSTERLOGO, GetProgramDir() + "musterlogo.gif", ec);
  if (ec) return;
  CRechnungSettings s;
  // 10 mm margins, 20 mm at the top, 9 points: 75 rows of 10 points, room for 41 lines.
  ok_ = s.SetDruckerRand(10, 20, 10, 10) && s.WriteInt("DruckerFontsize", 9) && s.WriteInt("Briefpapier", 0) &&
        s.SetAgb("Zahlbar innerhalb von 14 Tagen ohne Abzug.\nEs gelten unsere Allgemeinen Gesch\xC3\xA4" "ftsbedingungen.");
}

InvoiceFolder::~InvoiceFolder() {
  // An empty name means that no folder was made. The error code overload keeps a failed removal
  // from throwing out of the destructor.
  if (dir_.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

CRechnung FortyLineInvoice() {
  CRechnung r;
  r.Belegt = 1;
  r.Extern = 815;
  r.Date = CDatum(12, 12, 2026);
  r.LieferDate = CDatum(10, 12, 2026);
  r.AuftragDate = CDatum(1, 12, 2026);
  r.Bruttopreise = 0;
  // The rates are in hundredths of a percent: 700 is 7 % and 1900 is 19 %.
  r.MwSt[0] = 700;
  r.MwSt[1] = 1900;
  r.Briefpapier = 0;
  r.Porto = 590;
  for (int i = 0; i < CRechnung::kPosten; ++i) {
    CRechnungPosten& p = r.Posten[i];
    p.Typ = CRechnungPosten::kArtikel;
    // The literal is split before the e because a hex escape would otherwise take that letter in
    // as another digit.
    p.Name = "Artikel " + std::to_string(1000 + i) + " Gr\xC3\xB6\xC3\x9F" "e M, Farbe blau";
    p.Artikelnummer = "A-" + std::to_string(1000 + i);
    p.Anzahl = 100 * (i % 7 + 1);
    p.Preis = 1050 + 100 * i;
    // Every fourth line, starting with i = 0, gets 1 and the others get 2, so 40 lines split into
    // 10 and 30.
    p.Mwst = i % 4 == 0 ? 1 : 2;
  }
  return r;
}

CAdresse InvoiceCustomer() {
  CAdresse a;
  a.SetName("Frau Erika Musterfrau");
  a.Kundennummer = "K-4711";
  a.Strasse = "Hauptstra\xC3\x9F" "e 5";
  a.Stadt = "50667 K\xC3\xB6ln";
  a.Anrede = CAdresse::kFrau;
  return a;
}

}  // namespace pdfbench
