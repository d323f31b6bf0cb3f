// The model of the statistics view (module 7): for one month (a bar per day) or
// one year (a bar per month) the gross revenue of the documents, the payments
// received and the gross revenue per article, each with its total. Amounts are
// added in 64 bits, so large years cannot overflow a bar or a total.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/datum.h"

struct StatistikBar {
  std::string label;
  std::int64_t cents = 0;
  std::int32_t data = 0;  // article number of an article bar, else 0
};

class CStatistikModel {
 public:
  enum Mode : int { kMonat = 0, kJahr = 1 };
  enum Chart : int { kRechnungen = 0, kZahlungen = 1, kArtikel = 2 };
  static constexpr int kMaxBars = 500;

  // Today's month, year view.
  CStatistikModel();

  int Mode() const { return mode_; }
  const CDatum& Periode() const { return periode_; }
  // Switches the view; false (nothing done) when it is already shown.
  bool SetMode(int mode);
  // Up-down step: positive one month or year back, negative forward, 0 nothing.
  void Step(int delta);
  // Title, revenue and payments anew.
  void Refresh();

  std::string Title() const;
  // The chart's print title: the title with "<b>Statistik" replaced by its name.
  std::string PrintTitle(int chart) const;
  const std::vector<StatistikBar>& Bars(int chart) const { return bars_[chart]; }
  std::int64_t Total(int chart) const { return totals_[chart]; }
  int BarCount() const;
  // The bucket of a date in the period; -1 outside.
  int Bucket(const CDatum& date) const;
  std::string BarLabel(int bar) const;

 private:
  void FillRevenue();
  void FillPayments();
  void SetBuckets(int chart, const std::vector<std::int64_t>& buckets);

  CDatum periode_;
  int mode_ = kJahr;
  std::vector<StatistikBar> bars_[3];
  std::int64_t totals_[3] = {0, 0, 0};
};
