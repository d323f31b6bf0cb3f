// The sales document: an invoice, credit note or quote with up to 40 lines, its
// dates, customer, discount, postage, payments, dunning state, letterhead, price
// mode and VAT rates, stored in "rechnung.dat".
//
// Stored form (4200 bytes): named part (53), 40 lines of 100 bytes, Date,
// AuftragDate, LieferDate (4 each), iKundennummer, Rabatt, Porto, Bezahlt (4
// each), Schluss (1), Mahngeb (4), Mahnstufe (1), mahnung 5 x 4, one byte of flags
// (bit 0 Lastschrift, bit 1 Lagereintragen, bit 2 BruttoNettoEintragen),
// Briefpapier (4), Bruttopreise (1), MwSt 2 x 4, Reserve (79).
//
// Named part: Typ is the kind, Extern the visible document number (0 for a
// quote), Nummer the record number others refer to, Name an optional title.
#pragma once

#include <cstdint>
#include <string>

#include "core/datum.h"
#include "core/record.h"
#include "data/rechnung_posten.h"
#include "platform/ui/geometry.h"

class CAdresse;
class CDocCanvas;
class CPdfDocument;
namespace ui {
class CPrintJob;
}
namespace plat::ui {
class Window;
}

class CRechnung : public CNamedRecord {
 public:
  static constexpr int kStoredSize = 4200;
  static constexpr int kPosten = 40;
  static constexpr int kMahnungen = 5;
  static constexpr int kReserveSize = 79;
  // Where the lines and the fields behind them begin in the stored form.
  static constexpr int kPostenOffset = 53;
  static constexpr int kKopfOffset = kPostenOffset + kPosten * CRechnungPosten::kStoredSize;

  // Kinds of Typ.
  enum : int { kRechnung = 0, kGutschrift = 1, kAngebot = 2 };

  CRechnung() { CRechnung::Init(); }

  void Init() override { Clear(); }
  void Clear();
  void Serialize(CRecordStream& stream) override;
  // The two parts behind the named part: the 40 lines, and the fields from Date on.
  void SerializePosten(CRecordStream& stream);
  void SerializeKopf(CRecordStream& stream);
  CDatenDatei* GetStore() const override;
  void DescribeFields(CFieldList& list) override;
  void DeleteSelf() override { delete this; }

  CDatum GetDatum() const { return Date; }
  // Entry i (0 .. 4) of mahnung; no date outside.
  CDatum GetMahnungDate(int i) const;
  // level := Mahnstufe; date := the date that level was issued for 0 .. 4, else
  // the document date. Returns 1.
  int GetMahnStand(int& level, CDatum& date) const;
  // Lines with Typ > 0 among all 40 slots.
  int GetPostenAnzahl() const;
  // The short description for lists: the title, or pieces of the line names.
  std::string GetBeschreibung() const;

  // The document's money (rechnung_arithmetik.h has the rules): rate of a VAT
  // class, fixing both rates, the five totals (1, or 0 with all totals 0 when a
  // figure leaves the int32 range), gross total and the open amounts.
  std::int32_t GetMwstSatz(int mwst_class);
  void StampMwstSaetze();
  int ComputeTotals(std::int32_t& netto, std::int32_t& rabatt, std::int32_t& mwst1, std::int32_t& mwst2,
                    std::int32_t& brutto);
  std::int32_t GetGesamtbetrag();
  std::int32_t GetOffen();
  std::int32_t GetOffenGesamt();

  // The document editor (defined in rechnung/editor/): numbering of a new
  // document, the dialog, and the stock booking after OK. 1 for OK, 0 when
  // cancelled (the document may then hold changes; callers discard it).
  int Edit(plat::ui::Window* parent);

  // Output of the document (defined in rechnung/output/): grid cells and rules,
  // letterheads, printing, PDF rendering, dunning letters, text variables and
  // the cash-on-delivery hand-over.
  int DrawCell(CDocCanvas& dc, int x0, int y0, int x1, int y1, const std::string& text, int format);
  int DrawCellPdf(CPdfDocument& pdf, int x0, int y0, int x1, int y1, const std::string& text, int format);
  int DrawBriefpapier(CDocCanvas& dc, int n);
  int DrawBriefpapierPdf(CPdfDocument& pdf, int n);
  int Print(const CAdresse* kunde, int lieferschein);
  int RenderPdf(const CAdresse* kunde, int lieferschein, CPdfDocument& pdf);
  int ReplaceTextVariables(std::string& text, const CAdresse& kunde, const CDatum& basis);
  int PrintMahnung(const CAdresse& kunde, int stufe, const std::string* text, ui::CPrintJob* job);
  void ExportNachnahme(const CAdresse& kunde);

  CRechnungPosten Posten[kPosten];
  CDatum Date;         // document date
  CDatum AuftragDate;  // order date
  CDatum LieferDate;   // delivery date
  std::int32_t iKundennummer;  // Nummer of the customer
  std::int32_t Rabatt;         // discount, hundredths of a percent
  std::int32_t Porto;          // postage and packing, cents
  std::int32_t Bezahlt;        // sum of the payments, cents
  int Schluss;                 // closing text index 0 .. 29
  std::int32_t Mahngeb;        // dunning fees so far, cents
  int Mahnstufe;               // -1 not dunned, 0 reminder, 1 .. 3, 4 last letter
  CDatum mahnung[kMahnungen];  // date each dunning level was issued
  int Lastschrift;             // a direct-debit order is pending
  int Lagereintragen;          // Geliefert of the lines is kept
  int BruttoNettoEintragen;    // Bruttopreise is fixed
  std::int32_t Briefpapier;    // -1 plain paper, 0 .. 4 letterhead
  int Bruttopreise;            // 0 net, 1 gross, -1 not yet fixed
  std::int32_t MwSt[2];        // rates of VAT classes 1 and 2; -1 not yet fixed
  unsigned char Reserve[kReserveSize];

  // The output grid while the document is printed or rendered as PDF (device
  // units or points); never stored.
  plat::ui::Rect SeitenRect;
  int SpaltenBreite = 0;
  int ZeilenHoehe = 0;
};
