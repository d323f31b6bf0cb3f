// The article picker without its widgets: the articles whose number begins with
// the typed text, the combo entries made of them, the selection, the chosen
// article and the creation of a new article on the spot.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat::ui {
class Window;
}

class CArtikel;

class CArtikelAuswahl {
 public:
  struct Eintrag {
    std::string text;     // "%s %s" of article number and name
    int symbol;           // the article's picture
    std::int32_t nummer;  // the article's record number
  };

  // Every article in use, in file order, whose Artikelnummer begins with the text
  // without regard to case; an empty text matches every article.
  void Suchen(const std::string& text);
  const std::vector<Eintrag>& Eintraege() const { return eintraege_; }

  int Auswahl() const { return auswahl_; }
  void SetAuswahl(int index) { auswahl_ = index; }
  // The chosen article's record number; -1 until chosen.
  std::int32_t Gewaehlt() const { return gewaehlt_; }

  // OK: the selected entry becomes the chosen article. Without a selection it
  // shows message 148 and answers false (the dialog stays open).
  bool Bestaetigen();
  // Button 1051: a new article filled in the article sheet, appended with its
  // opening stock in the stock log, "artnr" advanced past its number, then listed
  // and selected. false when cancelled or not stored.
  bool NeuerArtikel(plat::ui::Window* parent);

 private:
  void Add(const CArtikel& artikel);

  std::vector<Eintrag> eintraege_;
  int auswahl_ = 0;
  std::int32_t gewaehlt_ = -1;
};
