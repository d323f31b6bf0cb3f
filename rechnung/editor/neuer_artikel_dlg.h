// A plain dialog for the number, name, price, VAT class and opening stock of a
// new article, shown by the article picker until the article view's sheet
// takes its place behind EditNeuerArtikel.
#pragma once

#include "ui/bg_dialog.h"

class CArtikel;

// Fills a new article in the article dialog; 1 for OK.
int EditNeuerArtikel(CArtikel& artikel, plat::ui::Window* parent);

class CNeuerArtikelDlg : public CBgDlg {
 public:
  CNeuerArtikelDlg(CArtikel& artikel, plat::ui::Window* parent);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;

 private:
  CArtikel& artikel_;
};
