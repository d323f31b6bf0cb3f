// The sheet "Zahlungen" of a document: the payments page (169) and the dunning
// page (176) over the sheet's model.
#pragma once

#include "ui/bg_dialog.h"

class CMarkupListCtrl;
class CListFooterCtrl;
class CZahlungenSheet;
struct CMahnungWerte;

// Runs the sheet modally on the start page; 1 when it was confirmed.
int RunZahlungenSheet(CZahlungenSheet& sheet, plat::ui::Window* parent, int start_page);

class CZahlungListPage : public CBgPropertyPage {
 public:
  explicit CZahlungListPage(CZahlungenSheet& sheet);
  CMarkupListCtrl* List() const { return list_; }

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  bool OnNotify(plat::ui::Notification& n) override;
  bool OnMessage(unsigned msg, std::intptr_t wparam, std::intptr_t lparam, std::intptr_t& result) override;

 private:
  void ShowRows();
  void UpdateButtons();
  int Selected() const;

  CZahlungenSheet& sheet_;
  CMarkupListCtrl* list_ = nullptr;
  CListFooterCtrl* footer_ = nullptr;
};

class CMahnungPage : public CBgPropertyPage {
 public:
  explicit CMahnungPage(CMahnungWerte& werte);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;
  bool OnNotify(plat::ui::Notification& n) override;

 private:
  void UpdateEnabling();

  CMahnungWerte& werte_;
};
