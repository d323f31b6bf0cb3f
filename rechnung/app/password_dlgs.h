// The two password dialogs: entering the program password (193) and setting a
// new one (194). Both show their entries masked.
#pragma once

#include <string>

#include "ui/bg_dialog.h"

enum PasswordDialogId : int {
  IDD_PIN = 193,
  IDD_PASSWORT_EDIT = 194,
  IDI_KEY = 132,
  IDC_PASSWORT = 1204,
  IDC_PASSWORT_WIEDERHOLUNG = 1205,
};

// Ends with OK only for the right password; a wrong one shows message 227 and
// the dialog stays open, as often as the user tries.
class CPinDlg : public CBgDlg {
 public:
  explicit CPinDlg(plat::ui::Window* parent);
  std::string m_strPin;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;
  void OnOK() override;
};

// Ends with OK when both entries are equal without regard to case (two empty
// entries remove the password); the new password is then in m_strPasswort.
class CPasswortEditDlg : public CBgDlg {
 public:
  explicit CPasswortEditDlg(plat::ui::Window* parent);
  std::string m_strPasswort;
  std::string m_strWiederholung;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;
  void OnOK() override;
};
