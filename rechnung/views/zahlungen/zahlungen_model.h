// The model of the payments view (module 5): the payments of a period filtered
// by kind, sorted by date, with their sum in 64 bits; edit, delete and storno
// keep the documents' paid amounts in step; list output as "zahlungen".
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/datum.h"
#include "data/kunden_namen_liste.h"
#include "dialogs/liste/view_list.h"
#include "views/liste/list_output.h"
#include "views/liste/month_period.h"

class CKundenZahlung;
namespace plat::ui {
class Window;
}

struct ZahlungenViewPorts {
  // The period dialog on both dates; 1 for OK.
  std::function<int(CDatum& von, CDatum& bis, plat::ui::Window* parent)> zeitraum;
  views::ListOutputPorts output;
};

ZahlungenViewPorts DefaultZahlungenViewPorts();

class CZahlungenModel {
 public:
  // The current month, all kinds; the name and document lists are taken now.
  explicit CZahlungenModel(ZahlungenViewPorts ports = DefaultZahlungenViewPorts());

  // Title, list and sums anew.
  void Refresh();
  std::string Title() const { return PeriodTitle("Zahlungen", von_, bis_); }
  const views::ViewList& List() const { return list_; }
  // The rows take the order the list shows after a click on its heading.
  void FollowOrder(const std::vector<std::intptr_t>& order) { list_.FollowOrder(order); }
  std::int64_t Summe() const;
  int Filter() const { return filter_; }
  const CDatum& Von() const { return von_; }
  const CDatum& Bis() const { return bis_; }

  // -1 all kinds or a kind 0 .. 8; false when unchanged.
  bool SetFilter(int filter);
  bool Zeitraum(plat::ui::Window* parent);
  // Up-down: negative one month forward, positive back; the whole month.
  void Step(int delta);

  bool Bearbeiten(int row, plat::ui::Window* parent);
  bool Loeschen(const std::vector<int>& rows);
  bool Stornieren(int row);
  int Ausgabe(views::ListOutput kind) const;

 private:
  void Fill();
  void SetFooter();
  views::ViewRow RowOf(const CKundenZahlung& z);
  bool Load(int row, CKundenZahlung& z) const;

  ZahlungenViewPorts ports_;
  CKundenNamenListe namen_;
  std::map<std::int32_t, std::string> rechnungen_;  // document record number -> "%d/%02d "
  CDatum von_, bis_;
  int filter_ = -1;
  views::ViewList list_;  // amounts[0]: the payment's amount
};
