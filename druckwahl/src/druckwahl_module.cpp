// The dialog template of "Drucken" in dialog units, in Z order, with its pictures and strings.
#include "druckwahl_module.h"

#include "druckwahl_art.h"

namespace druckwahl {
namespace {

using plat::ui::ControlKind;
using plat::ui::ControlTemplate;

// Builds the resource module of the dialog from fixed tables. Build registers the template, the
// two page pictures and the driver message under the ids of druckwahl_module.h, and
// CPrinterSelectDlg finds its controls by those same ids, so an id must change in both places
// together. Control fills one row of the template; style and image default to 0, so a row names
// them only where it needs them.
ControlTemplate Control(ControlKind kind, int id, const char* caption, int x, int y, int cx, int cy,
                        std::uint32_t style = 0, int image = 0) {
  return {kind, id, caption, x, y, cx, cy, style, image, 0};
}

plat::ui::DialogTemplate PrintTemplate() {
  plat::ui::DialogTemplate t{kDialogPrint, "Drucken", 258, 167, "MS Sans Serif", 8, 0, {}};
  // Order counts here: the two radio buttons follow each other and only the first has kStyleGroup,
  // so they form one group whose index is 0 for Hochformat and 1 for Querformat. The pictures
  // start with portrait shown and landscape hidden, until ShowPictures sets both.
  t.controls = {
      Control(ControlKind::kOwnerDrawButton, kIdPrinterFrame, "Drucker", 7, 7, 188, 45),
      Control(ControlKind::kComboBox, kIdPrinterList, "", 19, 20, 167, 75,
              plat::ui::kComboDropDownList | plat::ui::kStyleVScroll | plat::ui::kStyleTabStop),
      Control(ControlKind::kOwnerDrawButton, kIdSettingsFrame, "Einstellungen", 7, 55, 188, 105),
      Control(ControlKind::kAutoRadioButton, kIdPortrait, "Hochformat", 19, 73, 53, 10,
              plat::ui::kStyleGroup | plat::ui::kStyleTabStop),
      Control(ControlKind::kAutoRadioButton, kIdLandscape, "Querformat", 19, 87, 51, 10),
      Control(ControlKind::kPicture, kIdPortraitPicture, "", 85, 71, 21, 30, 0, kBitmapPortrait),
      Control(ControlKind::kPicture, kIdLandscapePicture, "", 85, 76, 32, 20, plat::ui::kStyleHidden, kBitmapLandscape),
      Control(ControlKind::kStaticText, kIdFontSizeLabel, "Schriftgrösse:", 19, 109, 44, 8),
      Control(ControlKind::kComboBox, kIdFontSizeList, "", 85, 107, 48, 68,
              plat::ui::kComboDropDownList | plat::ui::kStyleVScroll | plat::ui::kStyleTabStop | plat::ui::kStyleGroup),
      Control(ControlKind::kAutoCheckBox, kIdAutoShrink, "Schrift bei Bedarf automatisch verkleinern", 19, 123, 147, 10,
              plat::ui::kStyleTabStop),
      Control(ControlKind::kStaticText, kIdCopiesLabel, "Exemplare:", 19, 142, 36, 8),
      Control(ControlKind::kEdit, kIdCopies, "", 85, 140, 48, 14,
              plat::ui::kEditDigits | plat::ui::kEditAutoHScroll | plat::ui::kStyleBorder | plat::ui::kStyleTabStop),
      Control(ControlKind::kDefPushButton, 1, "&Drucken", 201, 11, 50, 14, plat::ui::kStyleTabStop),
      Control(ControlKind::kPushButton, 2, "Abbrechen", 201, 28, 50, 14, plat::ui::kStyleTabStop),
  };
  return t;
}

plat::ui::Module Build() {
  plat::ui::Module m("druckwahl");
  m.AddDialog(PrintTemplate());
  // The bitmap ids 1001 and 1002 equal the ids of the radio buttons but are used apart from them,
  // as the image of the two picture controls.
  m.AddBitmap(kBitmapPortrait, druckwahl_art_page_portrait_png());
  m.AddBitmap(kBitmapLandscape, druckwahl_art_page_landscape_png());
  // DriverErrorText searches for "%lu" literally; without these three characters the message would
  // appear without its code.
  m.AddString(kStringDriverError, "Fehler beim Öffnen des Druckertreibers. (%lu)");
  return m;
}

}  // namespace

const plat::ui::Module& DruckwahlModule() {
  static const plat::ui::Module module = Build();
  return module;
}

}  // namespace druckwahl
