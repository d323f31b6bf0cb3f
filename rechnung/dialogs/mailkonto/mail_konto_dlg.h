// The dialog "E-Mail-Konto" (template 230) bound to the mail-account model,
// its template, and the launcher through which the mass mail and the settings
// open it.
#pragma once

#include <functional>
#include <string>

#include "dialogs/mailkonto/mail_konto.h"
#include "ui/bg_dialog.h"

namespace plat::ui {
class Module;
}

enum MailKontoId : int {
  IDD_MAIL_KONTO = 230,
  IDC_MK_ABSENDER = 1301,
  IDC_MK_SERVER = 1302,
  IDC_MK_TLS = 1303,
  IDC_MK_PORT = 1304,
  IDC_MK_BENUTZER = 1305,
  IDC_MK_KENNWORT = 1306,
};

class CMailKontoDlg : public CBgDlg {
 public:
  // How a refused field is told; the default is the markup message box.
  using MessagePort = std::function<int(const std::string& html, unsigned flags)>;
  CMailKontoDlg(CMailKontoModel& model, plat::ui::Window* parent, MessagePort message = {});
  bool OnNotify(plat::ui::Notification& n) override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;
  // Checks the fields; a refused one keeps the focus and the dialog stays.
  void OnOK() override;

 private:
  CMailKontoModel& model_;
  MessagePort message_;
};

// Runs the dialog and stores the account after OK; true when it was stored.
bool EditMailKonto(plat::ui::Window* parent);

void AddMailKontoResources(plat::ui::Module& module);
