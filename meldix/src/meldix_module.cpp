// The message dialog's template in dialog units, in Z order, and its picture strip.
#include "meldix_module.h"

#include "meldix_art.h"

namespace meldix {
namespace {

using plat::ui::ControlKind;

// Builds the dialog template and the picture strip into one module on the first call of
// MeldixModule and returns that same object from then on. The positions and captions are only
// starting values, since the dialog rewrites its buttons and grows its text control when it opens.
plat::ui::DialogTemplate MessageTemplate() {
  plat::ui::DialogTemplate t{kDialogMessage, "Info", 274, 63, "MS Sans Serif", 8, 0, {}};
  t.controls = {
      {ControlKind::kOwnerDrawButton, kIdText, "<html>", 15, 12, 244, 19, 0, 0, 0},
      {ControlKind::kStaticFrame, kIdFrame, "", 7, 7, 260, 32, 0, 0, 0},
      {ControlKind::kPushButton, kIdButton1, "OK", 60, 42, 50, 14, plat::ui::kStyleTabStop, 0, 0},
      {ControlKind::kPushButton, kIdButton2, "&Abbrechen", 112, 42, 50, 14, plat::ui::kStyleTabStop, 0, 0},
      {ControlKind::kPushButton, kIdButton3, "Abbrechen", 164, 42, 50, 14, plat::ui::kStyleTabStop, 0, 0},
  };
  return t;
}

plat::ui::Module Build() {
  plat::ui::Module m("meldix");
  m.AddDialog(MessageTemplate());
  m.AddBitmap(kBitmapPictures, meldix_art_message_pictures_png());
  return m;
}

}  // namespace

const plat::ui::Module& MeldixModule() {
  // Initialised once even with several threads; the reference stays valid until static objects are
  // destroyed.
  static const plat::ui::Module module = Build();
  return module;
}

}  // namespace meldix
