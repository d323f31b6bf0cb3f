// The article sheet (caption "Artikel"): the page of the article's data and
// stock (145) and the page of the two special prices (210), and its launcher.
#pragma once

#include "ui/bg_dialog.h"

class CArtikel;
class CArtikelSheetModel;

// Runs the sheet on the article in memory: true after OK with the values
// copied into it. Neither saves the article nor logs its stock.
bool EditArtikelProperties(CArtikel& artikel, plat::ui::Window* parent);

class CArtikelNamePage : public CBgPropertyPage {
 public:
  explicit CArtikelNamePage(CArtikelSheetModel& model);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;
  bool OnCommand(int id) override;
  bool OnNotify(plat::ui::Notification& n) override;

 private:
  CArtikelSheetModel& model_;
};

class CArtikelPreisPage : public CBgPropertyPage {
 public:
  explicit CArtikelPreisPage(CArtikelSheetModel& model);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;
  bool OnCommand(int id) override;
  bool OnNotify(plat::ui::Notification& n) override;

 private:
  void UpdateEnabling();
  CArtikelSheetModel& model_;
};
