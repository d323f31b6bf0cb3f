// Inserting a text into an edit field the way a user's paste does: through the
// clipboard, at the caret, replacing a selection.
#pragma once

#include <string>

namespace plat::ui {
class Edit;
}

namespace ui {

// Puts the text on the clipboard as plain text (it stays there) and pastes the
// clipboard into the edit at its caret. Nothing is inserted, and false is
// returned, when there is no edit or the clipboard could not take the text.
bool PasteThroughClipboard(plat::ui::Edit* edit, const std::string& text);

}  // namespace ui
