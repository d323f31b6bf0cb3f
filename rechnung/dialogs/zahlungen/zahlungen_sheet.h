// The model of a document's sheet "Zahlungen": the payments page (the
// document's payments with new, edit, delete and storno, written at once) and
// the dunning page (level, fee and the five dates). When the sheet closes,
// Bezahlt changes by what the page's sum changed since the sheet opened (so a
// paid amount without records behind it is kept, also after Cancel), and the
// dunning values reach the document only on OK.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/datum.h"
#include "dialogs/liste/view_list.h"

class CKundenZahlung;
class CRechnung;
namespace plat::ui {
class Window;
}

class CZahlungListe {
 public:
  // The document's record number, number, customer and date.
  explicit CZahlungListe(const CRechnung& rechnung);

  const views::ViewList& List() const { return list_; }
  // The rows take the order the list shows after a click on its heading.
  void FollowOrder(const std::vector<std::intptr_t>& order) { list_.FollowOrder(order); }
  std::int64_t Summe() const;
  bool Changed() const { return changed_; }
  std::string DruckTitel() const;

  bool Neu(plat::ui::Window* parent);
  bool Bearbeiten(int row, plat::ui::Window* parent);
  // Ask first (messages 171 and 174).
  bool Loeschen(int row);
  bool Stornieren(int row);

 private:
  void Fill();
  void Add(const CKundenZahlung& z);
  void SetFooter();
  bool Load(int row, CKundenZahlung& z) const;

  std::int32_t nummer_, kunde_, rnr_;
  CDatum datum_;
  views::ViewList list_;  // amounts[0]: the payment's amount
  bool changed_ = false;
};

struct CMahnungWerte {
  static constexpr int kStufen = 5;
  int stufe = -1;            // -1 none, 0 .. 4
  std::int32_t mahngeb = 0;  // cents
  std::array<CDatum, kStufen> daten{};

  static CMahnungWerte Of(const CRechnung& rechnung);
  bool Differs(const CRechnung& rechnung) const;
  void CopyTo(CRechnung& rechnung) const;
  // The date of level n is enabled while the chosen level is at least n.
  bool DatumAktiv(int n) const { return stufe >= n; }
};

class CZahlungenSheet {
 public:
  explicit CZahlungenSheet(const CRechnung& rechnung);

  CZahlungListe zahlungen;
  CMahnungWerte mahnung;  // what the dunning page holds

  // Applies the sheet to the document after it closed (ok: confirmed); 1 when
  // the document changed.
  int Finish(CRechnung& rechnung, bool ok) const;

 private:
  std::int64_t summe_anfang_;
};
