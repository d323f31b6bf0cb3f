// The library's one export: shows the dialog "Drucken" over the caller's block.
#include "druckwahl/print_dialog_params.h"
#include "printer_port.h"
#include "printer_select_dlg.h"

extern "C" __attribute__((visibility("default"))) int PrintDialog(PrintDialogParams* params) {
  CPrinterSelectDlg dlg(params, druckwahl::PlatformPrinters());
  dlg.DoModal();
  return 1;
}
