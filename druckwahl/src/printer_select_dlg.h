// The dialog "Drucken": printer, orientation with a picture of the page, font
// size with auto-shrink and copies; on "&Drucken" it makes the printer context
// and hands it out through the caller's block.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "druckwahl/print_dialog_params.h"
#include "platform/ui/dialog.h"
#include "printer_port.h"

class CFrameButton;

class CPrinterSelectDlg : public plat::ui::Dialog {
 public:
  // The block must outlive the dialog; it is changed only as described in the header of the block.
  CPrinterSelectDlg(PrintDialogParams* params, druckwahl::IPrinterPort& printers);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;
  void OnOK() override;
  bool OnNotify(plat::ui::Notification& n) override;

 private:
  void LoadPrinters();
  void ShowPictures();
  // Makes the context for the chosen printer; false after telling the user why not.
  bool OpenPrinter();

  int printer_index_ = -1;
  int orientation_ = 0;
  int font_size_index_ = -1;
  int auto_shrink_ = 0;
  std::int32_t copies_ = 1;
  std::vector<std::string> printers_;
  int default_printer_ = 0;
  PrintDialogParams* params_;
  druckwahl::IPrinterPort& port_;
  CFrameButton* printer_frame_ = nullptr;
  CFrameButton* settings_frame_ = nullptr;
};
