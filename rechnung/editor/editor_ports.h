// How the document editor and its small dialogs reach the user: messages, the
// dialogs themselves and printing. The defaults show the rich-text message box
// and the editor's own dialogs; the sheet of a new article belongs to the
// article view and is filled by the program at start-up. Tests replace single
// ports to drive the models.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class CArtikel;
class CArtikelAuswahl;
class CBruttoEingabe;
class CRechnung;
class CRechnungEditModel;
class CRechnungItemModel;
namespace plat::ui {
class Window;
}

struct EditorPorts {
  // A rich-text message with message-box flags; the pressed button's result.
  std::function<int(const std::string& text, unsigned flags)> message;
  // The document editor (dialog 151) over its model; 1 for OK.
  std::function<int(CRechnungEditModel& model, plat::ui::Window* parent)> edit_document;
  // The article line dialog (149); 1 for OK.
  std::function<int(CRechnungItemModel& model, plat::ui::Window* parent)> edit_item;
  // The text line dialog (165) on the text; 1 for OK.
  std::function<int(std::string& text, plat::ui::Window* parent)> edit_text;
  // The article picker (148) over several matches; 1 for OK with a chosen article.
  std::function<int(CArtikelAuswahl& auswahl, plat::ui::Window* parent)> choose_artikel;
  // The sheet that fills a new article; 1 for OK. Empty until the program fills
  // it; then no new article can be made.
  std::function<int(CArtikel& artikel, plat::ui::Window* parent)> edit_artikel;
  // The gross-price entry (182); 1 for OK.
  std::function<int(CBruttoEingabe& eingabe, plat::ui::Window* parent)> brutto_eingabe;
  // Prints the document as it is, without customer, not as a delivery note.
  std::function<int(CRechnung& rechnung)> print;
};

EditorPorts DefaultEditorPorts();
EditorPorts& GetEditorPorts();
void SetEditorPorts(EditorPorts ports);

// The message of a string number through the message port.
int EditorMessage(int string_id, unsigned flags);
