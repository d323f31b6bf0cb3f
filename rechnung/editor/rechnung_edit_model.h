// The document editor without its widgets: what dialog 151 shows (visible
// fields, labels, the lines as cell texts, the five totals) and what its commands
// do to the document (add an article, insert a text line, edit and delete lines,
// the number check, OK and printing). Every change goes straight into the
// caller's document; messages and sub-dialogs go through the editor's ports.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/adresse.h"
#include "data/rechnung.h"

struct CRechnungSummen;
namespace plat::ui {
class Window;
}

class CRechnungEditModel {
 public:
  static constexpr int kSpalten = 6;

  struct Zeile {
    std::array<std::string, kSpalten> zellen;
    int slot;  // the line slot (the row's item data)
  };
  struct Summen {
    std::string netto, rabatt, mwst1, mwst2, brutto;  // money texts
  };

  // Remembers number and kind, loads the customer and computes the totals.
  explicit CRechnungEditModel(CRechnung& rechnung);

  CRechnung& Rechnung() { return rechnung_; }
  const CAdresse& Kunde() const { return kunde_; }
  // The window that sub-dialogs and messages are shown over.
  void SetParent(plat::ui::Window* parent) { parent_ = parent; }
  // The document's price mode (a mode not yet fixed takes the setting).
  int Bruttopreise() const;

  // Opening: the price-mode notice 1287 (empty when the modes agree) and which
  // optional fields are shown.
  std::string PreisHinweis() const;
  bool ZeigtBriefpapier() const;
  bool ZeigtRabatt() const;
  bool ZeigtMwst(int mwst_class) const;
  bool ZeigtPorto() const;
  // Layout by kind: a quote hides order date, delivery date and number.
  bool ZeigtNummerUndDaten() const;
  std::string DatumLabel() const;
  // "<c>MwSt 7.00 %" for the document's rate of the class.
  std::string MwstLabel(int mwst_class) const;

  // The letterhead combo: item 0 none, items 1-5 the letterheads (index - 1 = Briefpapier).
  std::vector<std::string> BriefpapierTexte() const;
  // The closing texts at their slot index (= Schluss).
  std::vector<std::string> SchlussTexte() const;
  std::vector<std::string> SpaltenTitel() const;
  // One row per line slot up to the first empty one.
  std::vector<Zeile> Zeilen() const;
  Zeile ZeileVon(int slot) const;

  // The totals of the document; a document too large for them shows "Summe zu
  // groß" and no totals.
  const Summen& GetSummen() const { return summen_; }
  void SummenAktualisieren();

  // The discount and the postage as read from their fields. A discount above
  // 100.00 %, and a value with which a sum of the document would leave the
  // range of the totals, are refused with a message: the document keeps the
  // value it had. true when the value was taken.
  bool RabattSetzen(std::int32_t rabatt);
  bool PortoSetzen(std::int32_t porto);

  // Commands. Each returns true when it changed the document's lines; a line
  // with which a sum would leave the range of the totals is refused with "Summe
  // zu groß" (the line keeps what it had, a new one is not added).
  bool ArtikelHinzufuegen(const std::string& artikelnummer);
  // The text line takes the selected slot (the lines from there move down one)
  // or, with selected -1, the first empty slot.
  bool TextzeileEinfuegen(int selected);
  bool ZeileAendern(int slot);
  // Clears the slots and closes the gaps, after the user confirmed.
  bool ZeilenLoeschen(const std::vector<int>& slots);

  // The number check: true when the number stands; false when it was replaced by
  // the next free one (message 154 shown; the dialog stays open and shows it).
  // fuer_ok: the check of OK, which for a new document keeps the guard of
  // "rechnung.dat" held for its append (rechnung_nummer.h).
  bool NummerPruefen(bool fuer_ok);
  // OK after the fields were read: a document whose sums do not fit is never
  // stored ("Summe zu groß", the dialog stays open); then the number check and
  // the warnings 280-283, after which a new document's number is checked
  // again.
  enum class OkErgebnis { kSchliessen, kSummeZuGross, kNummerErsetzt };
  OkErgebnis OK();
  // Prints the unsaved document after the number check; false when the check
  // replaced the number.
  bool Drucken();

 private:
  // What a change of the lines, the discount or the postage can be undone to.
  struct Stand {
    std::array<CRechnungPosten, CRechnung::kPosten> posten;
    std::int32_t rabatt, porto;
    bool passte;  // the sums fitted before the change
  };
  Stand Merken();
  // Keeps the change when the sums fit, or did not fit before it either (a
  // stored document can be mended step by step); otherwise the document gets
  // back what it had, "Summe zu groß" is shown and false returned.
  bool Behalten(const Stand& vorher);
  bool SummenPassen();
  // The warnings 280-283 that OK shows for the totals, in their order.
  std::vector<int> Warnungen(const CRechnungSummen& s) const;
  int FirstEmptySlot() const;
  bool PostenVorbereiten(CRechnungPosten& p, const std::string& artikelnummer);

  CRechnung& rechnung_;
  std::int32_t nummer_beim_oeffnen_;
  int typ_beim_oeffnen_;
  CAdresse kunde_;
  Summen summen_;
  plat::ui::Window* parent_ = nullptr;
};
