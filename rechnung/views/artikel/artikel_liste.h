// The model of the article view (module 2): one row per article with number,
// name, base price, VAT rate and stock, sorted by name; new, edit and delete
// with their stock-log entries; the list output as "Artikelliste".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/liste/view_list.h"
#include "views/liste/list_output.h"

class CArtikel;
namespace plat::ui {
class Window;
}

struct ArtikelPorts {
  std::function<int(const std::string& text, unsigned flags)> message;
  // The article sheet on the article in memory; true after OK.
  std::function<bool(CArtikel& artikel, plat::ui::Window* parent)> edit_artikel;
  views::ListOutputPorts output;
};

ArtikelPorts DefaultArtikelPorts();

// Hundredths written by the money-text rule without unit: 1600 "16.00", -50 "-0.50".
std::string FormatHundredths(std::int32_t value);

class CArtikelListe {
 public:
  explicit CArtikelListe(ArtikelPorts ports = DefaultArtikelPorts());

  // Reads every article in file order and sorts the rows by name.
  void Fill();
  const views::ViewList& List() const { return list_; }
  // The rows take the order the list shows after a click on its heading.
  void FollowOrder(const std::vector<std::intptr_t>& order) { list_.FollowOrder(order); }
  static views::ViewRow RowOf(const CArtikel& artikel);

  // New article: on OK appended, row at the end, "artnr" follows, opening stock logged.
  bool Neu(plat::ui::Window* parent);
  // Edits the article of the row; a changed stock is logged with the new stock.
  bool Bearbeiten(int row, plat::ui::Window* parent);
  // Asks (message 147) and deletes the articles of the rows.
  bool Loeschen(const std::vector<int>& rows);
  int Ausgabe(views::ListOutput kind) const;

 private:
  ArtikelPorts ports_;
  views::ViewList list_;
};
