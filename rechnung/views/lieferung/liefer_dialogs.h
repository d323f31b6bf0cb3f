// The delivery dialogs: the new delivery for a customer (197) over its model,
// the edit dialog of a delivery (198), and their launchers.
#pragma once

#include "ui/bg_dialog.h"
#include "views/lieferung/lieferung_neu_model.h"

class CLieferung;
class CListFooterCtrl;
class CMarkupListCtrl;

// The new-delivery dialog for the customer in the delivery's Nummer; OK copies
// note, cards and date into the delivery and gives 1 (the caller appends it).
int EditNewLieferung(CLieferung& lieferung, plat::ui::Window* parent);
// The edit dialog on the delivery's note, cards and date; 1 after OK (the caller saves).
int EditLieferung(CLieferung& lieferung, plat::ui::Window* parent);

class CLieferungNeuDlg : public CBgDlg {
 public:
  CLieferungNeuDlg(CLieferungNeuModel& model, plat::ui::Window* parent);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;
  bool OnCommand(int id) override;
  bool OnNotify(plat::ui::Notification& n) override;

 private:
  void ShowFigures();

  CLieferungNeuModel& model_;
  CMarkupListCtrl* list_ = nullptr;
  CListFooterCtrl* footer_ = nullptr;
};

class CLieferEditDlg : public CBgDlg {
 public:
  CLieferEditDlg(CLieferung& lieferung, plat::ui::Window* parent);

 protected:
  void DoDataExchange(plat::ui::DataExchange& dx) override;

 private:
  CLieferung& lieferung_;
};
