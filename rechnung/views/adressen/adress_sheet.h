// The address sheet: four pages (address 134, bank 140, groups 135, memo 155)
// over CAdressSheetModel, the bank search (141) and the group edit dialog (139).
#pragma once

#include <string>

#include "ui/bg_dialog.h"
#include "ui/bg_sheet.h"
#include "views/adressen/adress_sheet_model.h"

class CAdresse;
namespace plat::ui {
class Window;
}

enum AdressSheetId : int {
  IDS_ADRESSE_EINGEBEN = 129,
  IDD_ADRESS_PAGE = 134,
  IDD_BANK_PAGE = 140,
  IDD_GRUPPEN_PAGE = 135,
  IDD_MEMO_PAGE = 155,
  IDD_BANK_SUCHEN = 141,
  IDD_GRUPPE_AENDERN = 139,
  IDC_AP_NUMMER = 1007,
  IDC_AP_NAME = 1008,
  IDC_AP_ANREDE = 1009,
  IDC_AP_NAME2 = 1010,
  IDC_AP_ANREDE2 = 1011,
  IDC_AP_LAND = 1012,
  IDC_AP_STRASSE = 1014,
  IDC_AP_STADT = 1015,
  IDC_AP_TELEFON1 = 1021,
  IDC_AP_TELEFON2 = 1022,
  IDC_AP_HANDY = 1023,
  IDC_AP_FAX = 1025,
  IDC_AP_MAIL = 1026,
  IDC_AP_HOMEPAGE = 1027,
  IDC_BP_BLZ = 1033,
  IDC_BP_BANK = 1034,
  IDC_BP_KONTO = 1035,
  IDC_BP_INHABER = 1036,
  IDC_BP_SUCHEN = 1037,
  IDC_GP_GRUPPEN = 1023,
  IDC_GP_FELD1 = 1027,  // 1027 .. 1029
  IDC_GP_LABEL1 = 1044,  // labels of the free fields, 1044 .. 1046
  IDC_MP_MEMO = 1110,
  IDC_BS_NAME = 1008,
  IDC_BS_ORT = 1009,
  IDC_BS_LISTE = 1023,
  IDC_BS_ZURUECK = 1043,
  IDC_GE_NAME = 1008,
  IDC_GE_SYMBOL = 1035,
};

// The sheet on the address at the start page (0-3): 1 for OK (the address holds
// the edited values and "knr" is written), 0 on cancel (the address unchanged).
int EditAdresse(CAdresse& adresse, plat::ui::Window* parent, int start_page);

class CBankSuchenDlg : public CBgDlg {
 public:
  explicit CBankSuchenDlg(plat::ui::Window* parent);
  const BankTreffer& Choice() const { return choice_; }
  CBankSuche& Suche() { return suche_; }
  bool OnCommand(int id) override;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  bool OnNotify(plat::ui::Notification& n) override;

 private:
  void ShowState();

  CBankSuche suche_;
  BankTreffer choice_;
};

class CGruppenEditDlg : public CBgDlg {
 public:
  CGruppenEditDlg(std::string& name, int& picture, plat::ui::Window* parent);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  std::string& name_;
  int& picture_;
};
