// Pasting a text through the clipboard.
#include "ui/clipboard_paste.h"

#include "platform/ui/controls.h"
#include "platform/ui/std_dialogs.h"

namespace ui {

bool PasteThroughClipboard(plat::ui::Edit* edit, const std::string& text) {
  if (!edit || !plat::ui::SetClipboardText(text)) return false;
  edit->ReplaceSelection(plat::ui::ClipboardText());
  return true;
}

}  // namespace ui
