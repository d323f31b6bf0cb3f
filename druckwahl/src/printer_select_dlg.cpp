// Initialisation, data exchange, events and the "&Drucken" step of the dialog "Drucken".
#include "printer_select_dlg.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "druckwahl_module.h"
#include "font_sizes.h"
#include "frame_button.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/controls.h"
#include "platform/ui/main_window.h"
#include "platform/ui/std_dialogs.h"
#include "printer_list.h"

namespace {

using namespace druckwahl;

// Printers take between 1 and 999 copies.
constexpr int kMaxCopies = 999;

// The message text with the error code (unsigned decimal) in place of "%lu".
std::string DriverErrorText(std::uint32_t code) {
  std::string text = DruckwahlModule().LoadString(kStringDriverError);
  // The largest 32-bit code, 4294967295, has ten digits, so 16 bytes suffice. to_chars writes no
  // terminating zero, hence the length taken from end.
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, code).ptr;
  if (const std::size_t at = text.find("%lu"); at != std::string::npos) text.replace(at, 3, std::string_view(digits, static_cast<std::size_t>(end - digits)));
  return text;
}

}  // namespace

CPrinterSelectDlg::CPrinterSelectDlg(PrintDialogParams* params, IPrinterPort& printers)
    : plat::ui::Dialog(DruckwahlModule(), kDialogPrint, plat::ui::CurrentMainWindow()), params_(params), port_(printers) {}

// Fills the lists and members first; UpdateData(false) then carries the members into the controls,
// and ShowPictures follows orientation_. A selection can only be set once its list has entries.
bool CPrinterSelectDlg::OnInitDialog() {
  auto_shrink_ = params_->auto_shrink;
  // A count of 0 or less also hides the field, but it still takes part in the data exchange and so
  // needs a valid number: -4 becomes 1.
  copies_ = std::max(params_->copies, 1);
  auto* sizes = Child<plat::ui::ComboBox>(kIdFontSizeList);
  for (int points : kFontSizes) sizes->AddItem(std::to_string(points));
  font_size_index_ = FontSizeIndex(params_->font_size);
  printer_frame_ = Replace(kIdPrinterFrame, std::make_unique<CFrameButton>());
  settings_frame_ = Replace(kIdSettingsFrame, std::make_unique<CFrameButton>());
  // Hiding does not take the controls out of the exchange: a hidden size of 13 is preselected as
  // 10, and OnOK writes 10 back.
  if (params_->show_font_size == 0) {
    for (int id : {kIdFontSizeLabel, kIdFontSizeList, kIdAutoShrink}) FindChild(id)->Show(false);
  }
  if (params_->copies <= 0) {
    for (int id : {kIdCopies, kIdCopiesLabel}) FindChild(id)->Show(false);
  }
  LoadPrinters();
  orientation_ = params_->orientation;
  UpdateData(false);
  ShowPictures();
  return true;
}

void CPrinterSelectDlg::LoadPrinters() {
  PrinterList list = OfferedPrinters(port_.Names(), port_.DefaultName());
  printers_ = std::move(list.names);
  default_printer_ = list.default_index;
  // Without printers printer_index_ keeps its -1, by which OnOK knows that there is nothing to
  // print on.
  if (printers_.empty()) return;
  auto* combo = Child<plat::ui::ComboBox>(kIdPrinterList);
  combo->Clear();
  for (const std::string& name : printers_) combo->AddItem(name);
  printer_index_ = default_printer_;
}

// Serves both directions: UpdateData(true) reads the controls into the members, UpdateData(false)
// writes the members to the controls.
void CPrinterSelectDlg::DoDataExchange(plat::ui::DataExchange& dx) {
  dx.ComboIndex(kIdPrinterList, printer_index_);
  dx.Radio(kIdPortrait, orientation_);
  dx.ComboIndex(kIdFontSizeList, font_size_index_);
  dx.Check(kIdAutoShrink, auto_shrink_);
  dx.Int(kIdCopies, copies_);
}

void CPrinterSelectDlg::ShowPictures() {
  FindChild(kIdPortraitPicture)->Show(orientation_ == 0);
  FindChild(kIdLandscapePicture)->Show(orientation_ == 1);
}

bool CPrinterSelectDlg::OnNotify(plat::ui::Notification& n) {
  if (n.code == plat::ui::Notify::kSelChange && n.id == kIdPrinterList) {
    // Members are written back only after a successful read, so that a failed one does not
    // overwrite what the user typed.
    if (UpdateData(true) && printer_index_ >= 0) {
      UpdateData(false);
      ShowPictures();
    }
    return true;
  }
  if (n.code == plat::ui::Notify::kClicked && (n.id == kIdPortrait || n.id == kIdLandscape)) {
    UpdateData(true);
    ShowPictures();
    return true;
  }
  return plat::ui::Dialog::OnNotify(n);
}

// A failed exchange leaves the dialog open. Font size and auto-shrink go into the block before the
// context is tried, so they come back even when that fails; orientation and copies are passed to
// the printer only.
void CPrinterSelectDlg::OnOK() {
  if (!UpdateData(true)) return;
  // Ends before the block is touched, and guards the index that OpenPrinter uses unchecked.
  if (printer_index_ < 0 || printer_index_ >= static_cast<int>(printers_.size())) {
    EndDialog(plat::kIdCancel);
    return;
  }
  if (font_size_index_ >= 0) params_->font_size = kFontSizes[static_cast<std::size_t>(font_size_index_)];
  params_->auto_shrink = auto_shrink_;
  EndDialog(OpenPrinter() ? plat::kIdOk : plat::kIdCancel);
}

bool CPrinterSelectDlg::OpenPrinter() {
  std::uint32_t error = 0;
  // The field accepts larger numbers than printers do: 5000 becomes 999.
  const int copies = std::clamp<int>(copies_, 1, kMaxCopies);
  const std::int32_t dc = port_.CreateContext(printers_[static_cast<std::size_t>(printer_index_)],
                                              orientation_ != 0, copies, &error);
  if (dc != 0) {
    params_->printer_dc = dc;
    return true;
  }
  plat::ui::MessageBox(this, DriverErrorText(error), "Drucken", plat::kMbOk);
  return false;
}
