// The notice shown instead of the cash-on-delivery hand-over when the product
// that prints the forms is not installed.
#pragma once

#include "ui/bg_dialog.h"

class CHtmlTextCtrl;
namespace plat::ui {
class Module;
}

enum NachnahmeWerbungId : int {
  IDD_NACHNAHME_WERBUNG = 214,
  IDB_NACHNAHME_WERBUNG = 215,
  IDC_NACHNAHME_TEXT = 1228,
};

// The notice in the rich-text markup, ending with the product's information page.
inline constexpr const char kPorvelloNotice[] =
    "<strong>Porvello nicht gefunden</strong><br><br>Um Nachnahme-Formulare zu bedrucken, muss der Veltrano "
    "Porvello installiert sein. Weitere Informationen zum Porvello finden Sie im Internet unter<br><br>"
    "https://www.example.com/porvello";

class CNachnahmeWerbungDlg : public CBgDlg {
 public:
  explicit CNachnahmeWerbungDlg(plat::ui::Window* parent);

  // After initialisation: the control showing the notice.
  CHtmlTextCtrl* TextControl() const { return text_ctrl_; }

 protected:
  bool OnInitDialog() override;

 private:
  CHtmlTextCtrl* text_ctrl_ = nullptr;
};

// Adds the notice's template and its picture to the module.
void AddNachnahmeWerbungResources(plat::ui::Module& module);
